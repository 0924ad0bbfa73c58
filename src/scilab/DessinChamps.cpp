// The Scilab of a figure of fields: its arrays, its panels, its structs.
#include "scilab/DessinChamps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "modele/Bornes.h"
#include "modele/Carte.h"
#include "modele/Disposition.h"
#include "modele/Echelle.h"
#include "modele/Epaisseur.h"
#include "modele/Graduations.h"
#include "modele/Palette.h"
#include "modele/Tracable.h"
#include "scilab/Limites.h"
#include "scilab/Mathematiques.h"
#include "scilab/Noms.h"
#include "scilab/Panneau.h"
#include "scilab/Polices.h"

namespace scilab {
namespace {

std::string liste(const std::vector<double>& valeurs) {
    std::string texte;
    for (double v : valeurs) {
        texte += " " + EcrivainScilab::exact(v);
    }
    return texte;
}

// [r,g,b], components from 0 to 1.
std::string teinte(const modele::Teinte& t) {
    return "[" + EcrivainScilab::exact(t.r) + "," + EcrivainScilab::exact(t.g) +
           "," + EcrivainScilab::exact(t.b) + "]";
}

// As a list of indices, from 1.
std::string indices(const std::vector<std::size_t>& liste) {
    std::string texte;
    for (std::size_t i : liste) texte += " " + std::to_string(i + 1);
    return "[" + texte + " ]";
}

// _c, the band (from 1, of kCouleursParEchelle) of each value of _z on its
// scale. NaN stays NaN. On a logarithmic scale, the band of its logarithm,
// _zl, which is NaN where the value is not positive: Scilab takes the
// logarithms, whose last bit differs between C libraries.
void bandes(EcrivainScilab& e, const modele::EchelleDeCouleurs& echelle) {
    const std::string n = std::to_string(modele::kCouleursParEchelle);
    if (echelle.logarithmique) {
        const std::string min = EcrivainScilab::exact(echelle.min),
                          max = EcrivainScilab::exact(echelle.max);
        e.ligne("_zl=_z;");
        e.ligne("_zl(_zl<=0)=%nan;");
        e.ligne("_zl=log10(_zl);");
        e.ligne("_c=floor((_zl-log10(" + min + "))/((log10(" + max +
                ")-log10(" + min + "))/" + n + "))+1;");
        e.ligne("_c(_c>" + n + ")=" + n + ";");
        e.ligne("_c(_c<1)=1;");
        return;
    }
    // Halves, so that no span overflows.
    // A band's width divides, which cannot overflow as its inverse can.
    e.ligne("_c=floor((_z/2-(" + EcrivainScilab::exact(echelle.min / 2) +
            "))/" +
            EcrivainScilab::exact((echelle.max / 2 - echelle.min / 2) /
                                  modele::kCouleursParEchelle) +
            ")+1;");
    e.ligne("_c(_c>" + n + ")=" + n + ";");
    e.ligne("_c(_c<1)=1;");
}

// The colour map's first colours are the sequential map's, then, in a
// figure that has diverging maps, the diverging map's.
int premiereCouleur(const modele::EchelleDeCouleurs& echelle) {
    return echelle.divergente ? modele::kCouleursParEchelle + 1 : 1;
}

}  // namespace

// What Matplot draws the colours _c of c's values by, the samples'
// indices written first: row 1 at the top, columns from the left; one
// cell per value of a uniform grid, otherwise the value of each sample's
// node.
std::string donneesDeCarte(EcrivainScilab& e, const modele::Champ& c) {
    std::string colonnes = c.x[1] < c.x[0] ? "$:-1:1" : ":";
    if (!modele::uniforme(c.x)) {
        e.vecteurExact("_ix", modele::echantillons(c.x));
        colonnes = "_ix";
    }
    std::string rangs = c.y[1] < c.y[0] ? ":" : "$:-1:1";
    if (!modele::uniforme(c.y)) {
        std::vector<double> iy = modele::echantillons(c.y);
        std::reverse(iy.begin(), iy.end());
        e.vecteurExact("_iy", iy);
        rangs = "_iy";
    }
    return "_c(" + colonnes + "," + rangs + ")'";
}

namespace {

// The cells of _c: one per value.
void dessinerCellules(EcrivainScilab& e, const modele::Champ& c) {
    const std::string donnees = donneesDeCarte(e, c);
    const modele::Bornes b = modele::cellules(c);
    const std::string xmin = EcrivainScilab::exact(b.xmin),
                      xmax = EcrivainScilab::exact(b.xmax),
                      ymin = EcrivainScilab::exact(b.ymin),
                      ymax = EcrivainScilab::exact(b.ymax);
    e.ligne("Matplot1(" + donnees + ",[" + xmin + "," + ymin + "," + xmax +
            "," + ymax + "]);");
    panneau::cadrer(e, b);
    e.ligne("_a.axes_visible=\"on\";");
    e.ligne("_a.box=\"on\";");
}

}  // namespace

void couleursDeCarte(EcrivainScilab& e,
                     const modele::EchelleDeCouleurs& echelle, int couleurs) {
    bandes(e, echelle);
    const int premiere = premiereCouleur(echelle);
    if (premiere != 1) {
        e.ligne("_c=_c+" + std::to_string(premiere - 1) + ";");
    }
    // The background's colour, past the map's and black.
    e.ligne(std::string("_c(isnan(") + (echelle.logarithmique ? "_zl" : "_z") +
            "))=" + std::to_string(couleurs + 2) + ";");
}

// One cell per value, coloured by its band of the scale: a few seconds at
// 1000 x 1000, where an interpolated map takes half a minute. NaN (and
// infinities, made NaN) take the background's colour: holes.
void carte(EcrivainScilab& e, const modele::Champ& c,
           const modele::EchelleDeCouleurs& echelle, int couleurs) {
    couleursDeCarte(e, echelle, couleurs);
    dessinerCellules(e, c);
}

namespace {

// Filled regions: _c, each value's band between the levels (1 below the
// first, a value equal to a level in the band below it), coloured from
// premiere; NaN a hole. dsearch finds the bands at 1000 x 1000 in a blink.
void dessinerZones(EcrivainScilab& e, const modele::Champ& c,
                   const std::vector<double>& valeurs, int premiere,
                   int couleurs) {
    e.ligne("_c=dsearch(_z,[-%inf" + liste(valeurs) + " %inf]);");
    e.ligne("_c(_c>0)=_c(_c>0)+" + std::to_string(premiere - 1) + ";");
    e.ligne("_c(isnan(_z)|_c==0)=" + std::to_string(couleurs + 2) + ";");
    dessinerCellules(e, c);
}

// The levels as contour2d takes them: a lone value is read as a count of
// levels, so it is given twice, and drawn once; and how many that makes.
std::string niveauxDeScilab(const std::vector<double>& valeurs) {
    return "[" + liste(valeurs) +
           (valeurs.size() == 1 ? liste(valeurs) : std::string()) + " ]";
}

std::size_t nombreDeNiveaux(const std::vector<double>& valeurs) {
    return valeurs.size() == 1 ? 2 : valeurs.size();
}

// Lines at the levels in one colour, their labels deleted, each epaisseur
// wide (Scilab's when empty): a map's white halos, filled regions' bounds.
void lignesSansEtiquettes(EcrivainScilab& e, const std::vector<double>& valeurs,
                          int couleur, const std::string& epaisseur) {
    e.ligne("_n=size(_a.children,\"*\");");
    e.ligne("contour2d(_x,_y,_z," + niveauxDeScilab(valeurs) +
            ",style=" + std::to_string(couleur) + "*ones(1," +
            std::to_string(nombreDeNiveaux(valeurs)) + "));");
    e.lignes(R"SCI(
for _h=_a.children(1:$-_n)'
  for _p=_h.children'
    if _p.type=="Text" then
      delete(_p);
)SCI");
    if (!epaisseur.empty()) {
        e.ligne("    else");
        e.ligne("      _p.thickness=" + epaisseur + ";");
    }
    e.lignes(R"SCI(
    end
  end
end
)SCI");
}

// The levels' lines over filled regions, black and unlabelled: the bands'
// bounds drawn smooth, over the cells' steps.
void dessinerBords(EcrivainScilab& e, const std::vector<double>& valeurs,
                   int couleurs, const modele::Police& police) {
    if (valeurs.empty()) return;
    lignesSansEtiquettes(
        e, valeurs, couleurs + 1,
        police.parDefaut ? std::string() : polices::epaisseur(1, police));
}

// A colour bar of one colour per band, from premiere: bands of equal
// height, their bounds labelled with the levels as Scilab's %g writes them.
void dessinerBarreDeZones(EcrivainScilab& e, const std::vector<double>& valeurs,
                          int premiere, const modele::Police& police) {
    const std::size_t bandes = valeurs.size() + 1;
    e.ligne("colorbar(0," + std::to_string(bandes) + ",[" +
            std::to_string(premiere) + "," +
            std::to_string(premiere + static_cast<int>(bandes) - 1) + "]);");
    e.ligne("_cb=gcf().children(1);");
    polices::axes(e, "_cb", police);
    if (valeurs.empty()) {
        e.ligne(
            "_cb.y_ticks=tlist([\"ticks\",\"locations\",\"labels\"],[],[]);");
        return;
    }
    e.ligne("_cb.y_ticks=tlist([\"ticks\",\"locations\",\"labels\"],(1:" +
            std::to_string(valeurs.size()) + ")',msprintf(\"%g\\n\",[" +
            liste(valeurs) + " ]'));");
}

}  // namespace

// The colour bar of a map's scale, an axes of its own, its ticks the
// model's.
void barreDeCouleurs(EcrivainScilab& e,
                     const modele::EchelleDeCouleurs& echelle,
                     const modele::Police& police) {
    const int premiere = premiereCouleur(echelle);
    const std::string couleurs =
        ",[" + std::to_string(premiere) + "," +
        std::to_string(premiere + modele::kCouleursParEchelle - 1) + "]);";
    const std::string min = EcrivainScilab::exact(echelle.min),
                      max = EcrivainScilab::exact(echelle.max);
    if (echelle.logarithmique) {
        e.ligne("colorbar(log10(" + min + "),log10(" + max + ")" + couleurs);
    } else {
        e.ligne("colorbar(" + min + "," + max + couleurs);
    }
    // The bar is the figure's newest axes; the map's stays the current one.
    e.ligne("_cb=gcf().children(1);");
    polices::axes(e, "_cb", police);
    if (echelle.logarithmique) {
        panneau::graduer(e, "_cb.y_ticks",
                         modele::graduationsLog(echelle.min, echelle.max),
                         "log10");
    } else {
        panneau::graduer(
            e, "_cb.y_ticks",
            modele::graduationsLineaires(echelle.min, echelle.max, false));
    }
}

namespace {

// Each label of the lines just drawn placed on a piece of its level's
// lines not yet labelled (so one label at most per piece), at points spread
// along it, and left out when every place overlaps a label kept (by a
// quarter of its height) or holds a point of another level's lines; the
// others on a box of the colour blanc.
void placerEtiquettes(EcrivainScilab& e, const std::string& blanc) {
    e.lignes(R"SCI(
_b=zeros(0,4);
_sommets=zeros(0,3);
_niveau=0;
for _h=_a.children(1:$-_n)'
  _niveau=_niveau+1;
  for _g=_h.children'
    if _g.type=="Polyline" then
      _sommets=[_sommets;_g.data(:,1:2),_niveau*ones(size(_g.data,1),1)];
    end
  end
end
_niveau=0;
for _h=_a.children(1:$-_n)'
  _niveau=_niveau+1;
  _autres=_sommets(_sommets(:,3)<>_niveau,1:2);
  _morceaux=list();
  for _g=_h.children'
    if _g.type=="Polyline" then
      _morceaux($+1)=_g.data(:,1:2);
    end
  end
  _pris=zeros(1,size(_morceaux));
  for _p=_h.children'
    if _p.type<>"Text" then
      continue;
    end
    _o=_p.data;
    _libre=%f;
    for _im=1:size(_morceaux)
      if _pris(_im) then
        continue;
      end
      _v=_morceaux(_im);
      _places=_v(max(1,round(size(_v,1)*[8,4,12,2,6,10,14,1,3,5,7,9,11,13,15]/16)),:);
      for _k=1:size(_places,1)
        _p.data=[_places(_k,:),_o(3:$)];
        _r=stringbox(_p);
        _q=[min(_r(1,:)),min(_r(2,:)),max(_r(1,:)),max(_r(2,:))];
        _q=_q+[-1,-1,1,1]*(_q(4)-_q(2))/4;
        if ~or(_b(:,1)<_q(3)&_b(:,3)>_q(1)&_b(:,2)<_q(4)&_b(:,4)>_q(2)) & ~or(_autres(:,1)>_q(1)&_autres(:,1)<_q(3)&_autres(:,2)>_q(2)&_autres(:,2)<_q(4)) then
          _libre=%t;
          _pris(_im)=1;
          break;
        end
      end
      if _libre then
        break;
      end
    end
    if _libre then
      _b=[_b;_q];
      _p.box="on";
)SCI");
    e.ligne("      _p.foreground=" + blanc + ";");
    e.ligne("      _p.background=" + blanc + ";");
    e.lignes(R"SCI(
      _p.fill_mode="on";
    else
      delete(_p);
    end
  end
end
)SCI");
}

// Contour lines at round levels of the field's own range, their labels
// placed (placerEtiquettes). Over a map, each line is drawn black over a white
// one three pixels wide, so that it shows on every colour.
void dessinerNiveaux(EcrivainScilab& e, const std::vector<double>& valeurs,
                     int couleurs, bool halo, const modele::Police& police) {
    if (valeurs.empty()) return;
    const std::string noir = std::to_string(couleurs + 1);
    const std::string blanc = std::to_string(couleurs + 2);
    // Each line a compound of its polyline and its label, put first among
    // the axes' children.
    if (halo) {
        lignesSansEtiquettes(e, valeurs, couleurs + 2,
                             polices::epaisseur(3, police));
    }
    e.ligne("_n=size(_a.children,\"*\");");
    e.ligne("contour2d(_x,_y,_z," + niveauxDeScilab(valeurs) +
            (halo ? ",style=" + noir + "*ones(1," +
                        std::to_string(nombreDeNiveaux(valeurs)) + ")"
                  : std::string()) +
            ");");
    if (!police.parDefaut) {
        // The labels' size before their places, which depend on it.
        e.lignes(R"SCI(
for _h=_a.children(1:$-_n)'
  for _p=_h.children'
    if _p.type=="Text" then
)SCI");
        e.ligne("      _p.font_size=" + polices::taille(police.base) + ";");
        e.lignes(R"SCI(
    end
  end
end
)SCI");
    }
    placerEtiquettes(e, blanc);
}

}  // namespace

// A regular subset of the rows and columns, the first and last among them;
// without mesh lines once they would blacken it. Its facets are coloured by
// its bands of its scale's map: plot3d1 would spread the surface over the
// whole colour map, the other scales' colours, black and white included.
// _i and _j, the rows and columns drawn; the facets _fx, _fy, _fz of _z
// there, coloured _fc by its bands; whether mesh lines are drawn.
bool facettesDeSurface(EcrivainScilab& e, const modele::Champ& c,
                       const modele::EchelleDeCouleurs& echelle) {
    const std::vector<std::size_t> i =
        modele::rangsTraces(c.x.size(), limites());
    const std::vector<std::size_t> j =
        modele::rangsTraces(c.y.size(), limites());
    e.ligne("_i=" + indices(i) + ";");
    e.ligne("_j=" + indices(j) + ";");
    const bool maillage =
        i.size() <= modele::kRangsMailles && j.size() <= modele::kRangsMailles;
    bandes(e, echelle);
    const int premiere = premiereCouleur(echelle);
    if (premiere != 1) {
        e.ligne("_c=_c+" + std::to_string(premiere - 1) + ";");
    }
    e.ligne("_c(isnan(_c))=" + std::to_string(premiere) + ";");
    e.ligne("[_fx,_fy,_fz]=genfac3d(_x(_i),_y(_j),_z(_i,_j));");
    e.ligne("[_fx,_fy,_fc]=genfac3d(_x(_i),_y(_j),_c(_i,_j));");
    return maillage;
}

namespace {

void dessinerSurface(EcrivainScilab& e, const modele::Champ& c,
                     const modele::EchelleDeCouleurs& echelle) {
    const bool maillage = facettesDeSurface(e, c, echelle);
    // Drawn once complete: Scilab's renderer, drawing such a surface while
    // it is being made, was seen to crash (1 run in about 50, under load).
    e.ligne("drawlater();");
    e.ligne("try");
    e.ligne("  plot3d(_fx,_fy,list(_fz,_fc));");
    if (!maillage) e.ligne("  gce().color_mode=-2;");
    e.ligne("catch");
    e.ligne("  drawnow();");
    e.ligne("  error(lasterror());");
    e.ligne("end");
    e.ligne("drawnow();");
}

// The field's whole domain, not only where its lines are; set before them,
// which keep it, so that their labels are placed at the final scale.
void cadrerSurLesNoeuds(EcrivainScilab& e, const modele::Champ& c) {
    const modele::Bornes b = modele::noeuds(c);
    panneau::cadrer(e, b);
}

// Room above and below the surface, as a figure's values have, unless
// that takes the span past what Scilab draws; the model's ticks on its
// three axes.
void cadrerLaSurface(EcrivainScilab& e, const modele::Champ& c) {
    double bas, haut;
    modele::etendueCommune({&c.z}, bas, haut, limites());
    if (!modele::elargirSiTracable(bas, haut, limites())) return;
    const modele::Bornes b = modele::noeuds(c);
    panneau::graduerLineaire(e, b);
    panneau::graduer(e, "_a.z_ticks",
                     modele::graduationsLineaires(bas, haut, false));
    e.ligne("_a.data_bounds=[" + EcrivainScilab::exact(b.xmin) + "," +
            EcrivainScilab::exact(b.ymin) + "," + EcrivainScilab::exact(bas) +
            ";" + EcrivainScilab::exact(b.xmax) + "," +
            EcrivainScilab::exact(b.ymax) + "," + EcrivainScilab::exact(haut) +
            "];");
}

// Whether the finite values are all the same, ±DBL_MAX.
bool valeurSeuleExtreme(const std::vector<double>& z) {
    const double extreme = std::numeric_limits<double>::max();
    bool vue = false;
    double seule = 0;
    for (double v : z) {
        if (!std::isfinite(v)) continue;
        if (std::fabs(v) != extreme || (vue && v != seule)) return false;
        vue = true;
        seule = v;
    }
    return vue;
}

}  // namespace

// Whether Scilab can draw the field's panel: its grids, and the scale it
// is coloured by.
bool panneauTracable(const modele::Champ& c,
                     const modele::EchelleDeCouleurs& echelle) {
    const modele::Bornes b = modele::noeuds(c);
    if (!modele::etendueTracable(b.xmin, b.xmax, limites()) ||
        !modele::etendueTracable(b.ymin, b.ymax, limites())) {
        return false;
    }
    // Scilab widens a surface of one value itself: at the largest double,
    // past the doubles, and it aborts (a map or lines of it draw).
    if (c.rendu == Rendu2D::surface && valeurSeuleExtreme(c.z)) return false;
    return c.rendu == Rendu2D::niveaux ||
           modele::etendueTracable(echelle.min, echelle.max, limites());
}

void champNonDessine(EcrivainScilab& e, const modele::FigureChamps& f,
                     const modele::Champ& c) {
    e.ligne(panneau::horsDePortee("le champ " + c.nom +
                                  " n'est pas dessin\xC3\xA9"));
    panneau::textes(e, c.legende, f.axeX, f.axeY, f.axeZ);
}

namespace {

// The catch of field c's panel.
void rattraperLeChamp(EcrivainScilab& e, const modele::Champ& c) {
    panneau::rattraper(
        e, "le champ " + c.nom + " n'a pas pu \xC3\xAAtre dessin\xC3\xA9");
}

// The curves over field k's panel, in its frame (frameflag=0), each in the
// figure's palette by its place among the curves over the figure's panels:
// 2 pixels, 1 once those curves hold more points than thick lines draw
// quickly; infinite points left out, NaN a break; their legend, when one
// has a text, in the panel's upper right corner.
void courbesSurLePanneau(EcrivainScilab& e, const modele::FigureChamps& f,
                         const Inventaire& inventaire, std::size_t k,
                         const modele::Police& police) {
    std::size_t points = 0;
    for (const modele::CourbeSurPanneau& s : f.courbes) {
        points += s.courbe.x.size();
    }
    const std::string epaisseur =
        polices::trait(modele::epaisseurCommune(points, limites()), police);
    std::vector<std::string> textes;
    bool legendes = false;
    for (std::size_t m = 0; m < f.courbes.size(); ++m) {
        if (f.courbes[m].panneau != f.champs[k].nom) continue;
        const std::size_t element = f.champs.size() + m;
        e.ligne("_cx=" + inventaire.lu(element, Role::x) + ";");
        e.ligne("_cy=" + inventaire.lu(element, Role::y) + ";");
        e.ligne("_m=~(isinf(_cx)|isinf(_cy));");
        e.ligne("plot2d(_cx(_m),_cy(_m),frameflag=0);");
        const std::string h = "_hc(" + std::to_string(textes.size() + 1) + ")";
        e.ligne(h + "=gce().children(1);");
        e.ligne(h + ".foreground=" +
                panneau::couleur(modele::couleurDeCourbe(m)) + ";");
        e.ligne(h + ".thickness=" + epaisseur + ";");
        textes.push_back(f.courbes[m].courbe.legende);
        legendes |= !textes.back().empty();
    }
    if (legendes) {
        panneau::legende(e, "_hc", textes, "in_upper_right", police);
    }
}

// The arrows _fu, _fv at _x(_i), _y(_j) but those of _m, each coloured by
// its norm's band of the scale [0, its greatest norm], from its node, the
// longest drawn as long as the smallest spacing of the drawn nodes, as
// champ draws them; the components over the greatest norm first, so that
// no square overflows.
void flechesParNorme(EcrivainScilab& e,
                     const modele::EchelleDeCouleurs& echelle) {
    const std::string max = EcrivainScilab::exact(echelle.max);
    const std::string n = std::to_string(modele::kCouleursParEchelle);
    e.ligne("_nu=_fu/" + max + ";");
    e.ligne("_nv=_fv/" + max + ";");
    e.ligne("_nm=sqrt(_nu.^2+_nv.^2);");
    e.ligne("_c=min(floor(_nm*" + n + ")+1," + n + ");");
    e.lignes(R"SCI(
_k=find(~_m&_nm>0);
if _k<>[] then
  _s=min([abs(diff(_x(_i))),abs(diff(_y(_j)))])/max(_nm(_k));
  [_gx,_gy]=ndgrid(_x(_i),_y(_j));
  _gx=matrix(_gx(_k),1,-1);
  _gy=matrix(_gy(_k),1,-1);
  _du=matrix(_s*_nu(_k),1,-1);
  _dv=matrix(_s*_nv(_k),1,-1);
  xarrows([_gx;_gx+_du],[_gy;_gy+_dv],-1,matrix(_c(_k),1,-1));
  gce().clip_state="clipgrf";
end
)SCI");
}

// Arrows with heads at evenly chosen rows and columns of the nodes
// (modele::rangsRepartis), the longest as long as their spacing (champ's
// own scale), black or coloured by their norm; an arrow with a component
// not finite is drawn as none.
void dessinerFleches(EcrivainScilab& e, const modele::FigureChamps& f,
                     const Inventaire& inventaire, std::size_t k,
                     const modele::EchelleDeCouleurs& echelle,
                     const modele::Police& police) {
    const modele::Champ& c = f.champs[k];
    e.ligne("_u=" + inventaire.lu(k, Role::u) + ";");
    e.ligne("_v=" + inventaire.lu(k, Role::v) + ";");
    const modele::Bornes b = modele::bornesDesFleches(c, limites());
    if (!modele::etendueTracable(b.xmin, b.xmax, limites()) ||
        !modele::etendueTracable(b.ymin, b.ymax, limites())) {
        champNonDessine(e, f, c);
        return;
    }
    panneau::essayer(e);
    if (modele::memesUnites(f, c)) e.ligne("_a.isoview=\"on\";");
    e.ligne(
        "_i=" +
        indices(modele::rangsRepartis(c.x.size(), limites().flechesParCote)) +
        ";");
    e.ligne(
        "_j=" +
        indices(modele::rangsRepartis(c.y.size(), limites().flechesParCote)) +
        ";");
    e.lignes(R"SCI(
_fu=_u(_i,_j);
_fv=_v(_i,_j);
_m=isnan(_fu)|isnan(_fv)|isinf(_fu)|isinf(_fv);
_fu(_m)=0;
_fv(_m)=0;
)SCI");
    const bool colorees =
        modele::parNorme(f, c) &&
        modele::etendueTracable(echelle.min, echelle.max, limites());
    if (colorees) {
        flechesParNorme(e, echelle);
    } else {
        e.ligne("champ(_x(_i),_y(_j),_fu,_fv);");
        if (!police.parDefaut) {
            e.ligne("gce().thickness=" + polices::epaisseur(1, police) + ";");
        }
    }
    panneau::cadrer(e, b);
    e.ligne("_a.axes_visible=\"on\";");
    e.ligne("_a.box=\"on\";");
    panneau::graduerLineaire(e, b);
    courbesSurLePanneau(e, f, inventaire, k, police);
    if (colorees) barreDeCouleurs(e, echelle, police);
    panneau::textes(e, c.legende, f.axeX, f.axeY, f.axeZ);
    rattraperLeChamp(e, c);
}

// Field k's panel, the window's panel numero (from 1) of grid d.
void dessinerChamp(EcrivainScilab& e, const modele::FigureChamps& f,
                   const Inventaire& inventaire, std::size_t k,
                   const modele::Disposition& d, std::size_t numero,
                   bool sousUnTitre, const modele::EchelleDeCouleurs& echelle,
                   int couleurs, int premiereZone,
                   const modele::Police& police) {
    const modele::Champ& c = f.champs[k];
    panneau::sousPanneau(e, d, numero);
    polices::axes(e, "_a", police);
    if (sousUnTitre) panneau::sousLeTitre(e);
    e.ligne("_x=" + inventaire.lu(k, Role::x) + ";");
    e.ligne("_y=" + inventaire.lu(k, Role::y) + ";");
    if (c.fleches) {
        dessinerFleches(e, f, inventaire, k, echelle, police);
        return;
    }
    e.ligne("_z=" + inventaire.lu(k, Role::z) + ";");
    // Infinities cannot be drawn: holes, as NaN.
    e.ligne("_z(isinf(_z))=%nan;");
    if (!panneauTracable(c, echelle)) {
        champNonDessine(e, f, c);
        return;
    }
    // A panel that fails to draw leaves the others and the structs.
    panneau::essayer(e);
    // Before the drawing, which places the contour labels for the axes'
    // final scale.
    if (modele::memesUnites(f, c)) e.ligne("_a.isoview=\"on\";");
    switch (c.rendu) {
        case Rendu2D::carte:
            carte(e, c, echelle, couleurs);
            barreDeCouleurs(e, echelle, police);
            break;
        case Rendu2D::carteEtNiveaux:
            carte(e, c, echelle, couleurs);
            dessinerNiveaux(e, modele::niveauxDuChamp(f, c, limites()),
                            couleurs, true, police);
            barreDeCouleurs(e, echelle, police);
            break;
        case Rendu2D::surface:
            surface(e, c, echelle);
            break;
        case Rendu2D::zones: {
            const std::vector<double> valeurs =
                modele::niveauxDuChamp(f, c, limites());
            dessinerZones(e, c, valeurs, premiereZone, couleurs);
            dessinerBords(e, valeurs, couleurs, police);
            dessinerBarreDeZones(e, valeurs, premiereZone, police);
            break;
        }
        case Rendu2D::niveaux:
            cadrerSurLesNoeuds(e, c);
            dessinerNiveaux(e, modele::niveauxDuChamp(f, c, limites()),
                            couleurs, false, police);
            break;
    }
    courbesSurLePanneau(e, f, inventaire, k, police);
    if (c.rendu != Rendu2D::surface) {
        const modele::Bornes b = c.rendu == Rendu2D::niveaux
                                     ? modele::noeuds(c)
                                     : modele::cellules(c);
        panneau::graduerLineaire(e, b);
    }
    panneau::textes(e, c.legende, f.axeX, f.axeY, f.axeZ);
    rattraperLeChamp(e, c);
}

}  // namespace

void surface(EcrivainScilab& e, const modele::Champ& c,
             const modele::EchelleDeCouleurs& echelle) {
    dessinerSurface(e, c, echelle);
    cadrerLaSurface(e, c);
}

int PlanDeCouleurs::couleurs() const {
    int n = rampes;
    for (const std::size_t z : zones) n += static_cast<int>(z);
    return n;
}

bool divergentes(const std::vector<modele::EchelleDeCouleurs>& echelles) {
    for (const modele::EchelleDeCouleurs& echelle : echelles) {
        if (echelle.divergente) return true;
    }
    return false;
}

std::vector<int> reserverZones(PlanDeCouleurs& plan,
                               const modele::FigureChamps& f) {
    std::vector<int> premieres(f.champs.size(), 0);
    for (std::size_t k = 0; k < f.champs.size(); ++k) {
        if (f.champs[k].rendu != Rendu2D::zones) continue;
        premieres[k] = plan.couleurs() + 1;
        plan.zones.push_back(
            modele::niveauxDuChamp(f, f.champs[k], limites()).size() + 1);
    }
    return premieres;
}

// Perceptually ordered, rising steadily in lightness, never the default
// map of 32 colours; then the diverging map from -1 to 1; each filled
// panel's bands; black and white last. Scilab's own black and white past
// the map would move: a curve's colour is added to the map.
void palette(EcrivainScilab& e, const PlanDeCouleurs& plan) {
    const std::string n = std::to_string(modele::kCouleursParEchelle);
    std::string bandes;
    for (const std::size_t z : plan.zones) {
        bandes += ";parulacolormap(" + std::to_string(z) + ")";
    }
    bandes += ";0,0,0;1,1,1";
    if (plan.rampes == modele::kCouleursParEchelle) {
        e.ligne("_fig.color_map=[parulacolormap(" + n + ")" + bandes + "];");
        return;
    }
    const std::string milieu = EcrivainScilab::exact(modele::kMilieuDivergent);
    e.ligne(
        "_rang=((1:" + n + ")'-" +
        EcrivainScilab::exact((modele::kCouleursParEchelle + 1) / 2.0) + ")/" +
        EcrivainScilab::exact((modele::kCouleursParEchelle - 1) / 2.0) + ";");
    e.ligne("_blanc=ones(" + n + ",1)*" +
            teinte({modele::kMilieuDivergent, modele::kMilieuDivergent,
                    modele::kMilieuDivergent}) +
            ";");
    e.ligne("_fig.color_map=[parulacolormap(" + n + ");_blanc+max(-_rang,0)*(" +
            teinte(modele::kBleuDivergent) + "-" + milieu + ")+max(_rang,0)*(" +
            teinte(modele::kRougeDivergent) + "-" + milieu + ")" + bandes +
            "];");
}

void fenetre(EcrivainScilab& e, const modele::Taille& taille,
             const std::string& titre, const PlanDeCouleurs& plan, bool lisse) {
    e.ligne("_fig=scf();");
    panneau::taille(e, "_fig", taille);
    if (lisse) e.ligne("_fig.anti_aliasing=\"4x\";");
    palette(e, plan);
    if (!titre.empty()) {
        e.affecterPropriete("_fig.figure_name", panneau::nomDeFenetre(titre));
    }
}

void panneauxDeChamps(EcrivainScilab& e, const modele::FigureChamps& f,
                      const Inventaire& inventaire, std::size_t premier,
                      const modele::Disposition& d, bool sousUnTitre,
                      const std::vector<modele::EchelleDeCouleurs>& echelles,
                      const PlanDeCouleurs& plan,
                      const std::vector<int>& premieres,
                      const modele::Police& police) {
    for (std::size_t k = 0; k < f.champs.size(); ++k) {
        dessinerChamp(e, f, inventaire, k, d, premier + k + 1, sousUnTitre,
                      echelles[k], plan.couleurs(), premieres[k], police);
    }
}

void dessiner(EcrivainScilab& e, const modele::FigureChamps& f,
              const Inventaire& inventaire) {
    const std::vector<modele::EchelleDeCouleurs> echelles =
        modele::echelles(f, limites());
    PlanDeCouleurs plan;
    if (divergentes(echelles)) plan.rampes = 2 * modele::kCouleursParEchelle;
    const std::vector<int> premieres = reserverZones(plan, f);
    e.ligne("if getscilabmode()<>\"NWNI\" then");
    e.entrer();
    // Smooth lines and text: nothing against the cost of a map's cells.
    fenetre(e, f.taille, f.titre, plan, true);
    const modele::Police police = modele::police(f.taille, f.police, limites());
    panneauxDeChamps(e, f, inventaire, 0,
                     modele::disposition(f.champs.size(), f.taille, limites()),
                     !f.titre.empty(), echelles, plan, premieres, police);
    if (!f.titre.empty()) panneau::titreAuDessus(e, f.titre, police);
    e.sortir();
    e.ligne("end");
}

}  // namespace scilab
