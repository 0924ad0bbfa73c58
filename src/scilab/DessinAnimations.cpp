// The Scilab of an animation: its curves, its fixed frame, its play.
#include "scilab/DessinAnimations.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "modele/Bornes.h"
#include "modele/CoinDeLegende.h"
#include "modele/Echelle.h"
#include "modele/Palette.h"
#include "modele/Tracable.h"
#include "scilab/Limites.h"
#include "scilab/Mathematiques.h"
#include "scilab/Panneau.h"
#include "scilab/Polices.h"

namespace scilab {
namespace {

// An animation's fields hold their times in y, their states in z.
constexpr Role kTemps = Role::y;
constexpr Role kEtats = Role::z;

// The frame that holds every state of every field: x's extent, and the
// values' widened by 5 % of their span on each side, as a figure's, unless
// that takes it past what Scilab draws.
modele::Bornes cadre(const modele::FigureAnimation& f) {
    modele::Bornes b{0, 1, 0, 1};
    std::vector<const std::vector<double>*> xs, zs;
    for (const modele::Champ& c : f.champs) {
        xs.push_back(&c.x);
        zs.push_back(&c.z);
    }
    modele::etendueCommune(xs, b.xmin, b.xmax, limites());
    modele::etendueCommune(zs, b.ymin, b.ymax, limites());
    modele::elargirSiTracable(b.ymin, b.ymax, limites());
    return b;
}

// Each field's first state as a curve _p1, _p2..., its states as _z1,
// _z2..., infinities as gaps.
void courbes(EcrivainScilab& e, const modele::FigureAnimation& f,
             const Inventaire& inventaire) {
    for (std::size_t k = 0; k < f.champs.size(); ++k) {
        const std::string z = "_z" + std::to_string(k + 1);
        e.ligne(z + "=" + inventaire.lu(k, kEtats) + ";");
        e.ligne(z + "(isinf(" + z + "))=%nan;");
        e.ligne("plot2d(" + inventaire.lu(k, Role::x) + "," + z + "(:,1));");
        const std::string p = "_p" + std::to_string(k + 1);
        e.ligne(p + "=gce().children(1);");
        // As a figure's curves: its palette, 2 pixels.
        e.ligne(p + ".foreground=" +
                panneau::couleur(modele::couleurDeCourbe(k)) + ";");
        e.ligne(p + ".thickness=" +
                polices::epaisseur(
                    2, modele::police(f.taille, f.police, limites())) +
                ";");
    }
}

// The legend's corner over every state played, as a figure of all of them
// would choose it.
Legende coin(const modele::FigureAnimation& f, const modele::Bornes& b) {
    modele::FigureCourbes toutes;
    const std::vector<std::size_t> etats =
        modele::etatsJoues(f.champs.front().y.size(), f.duree);
    for (const modele::Champ& c : f.champs) {
        const std::size_t nx = c.x.size();
        for (const std::size_t j : etats) {
            modele::Courbe courbe;
            courbe.x = c.x;
            courbe.y.assign(
                c.z.begin() + static_cast<std::ptrdiff_t>(nx * j),
                c.z.begin() + static_cast<std::ptrdiff_t>(nx * (j + 1)));
            toutes.courbes.push_back(std::move(courbe));
        }
    }
    const modele::CourbesTracees tracees =
        modele::courbesTracees(toutes, limites());
    return modele::coinDeLegende(toutes, tracees, &b);
}

// The axes fixed on the frame, their ticks and labels, and the legend when
// a field has one.
void axes(EcrivainScilab& e, const modele::FigureAnimation& f,
          const modele::Bornes& b) {
    const modele::Police police = modele::police(f.taille, f.police, limites());
    // Before the legend, whose font the axes' would reset.
    polices::axes(e, "_a", police);
    panneau::cadrer(e, b);
    panneau::graduerLineaire(e, b);
    panneau::textes(e, "", f.axeX, f.axeY);
    bool legendes = false;
    for (const modele::Champ& c : f.champs) legendes |= !c.legende.empty();
    if (!legendes) return;
    const std::size_t n = f.champs.size();
    std::string courbes;
    for (std::size_t k = 0; k < n; ++k) {
        courbes += (k ? ";_p" : "_p") + std::to_string(k + 1);
        e.affecterTexte("_l" + std::to_string(k + 1),
                        texteAffiche(f.champs[k].legende));
    }
    std::string textes;
    for (std::size_t k = 0; k < n; ++k) {
        textes += (k ? ";_l" : "_l") + std::to_string(k + 1);
    }
    const std::string legende = "legend([" + courbes + "],[" + textes + "],\"" +
                                panneau::positionDeLegende(coin(f, b)) + "\");";
    if (police.parDefaut) {
        e.ligne(legende);
    } else {
        e.ligne("_g=" + legende);
        polices::legende(e, "_g", police);
    }
}

// The states played (modele::etatsJoues), each frame held for its share of
// the duration, the time in the title; the last state stays.
void jouer(EcrivainScilab& e, const modele::FigureAnimation& f,
           const Inventaire& inventaire) {
    e.affecterTexte("_titre", f.titre.empty() ? "t = " : f.titre + ", t = ");
    const std::vector<std::size_t> etats =
        modele::etatsJoues(f.champs.front().y.size(), f.duree);
    std::string liste;
    for (std::size_t j : etats) liste += " " + std::to_string(j + 1);
    e.ligne("_i=[" + liste + " ];");
    // In milliseconds.
    e.ligne("_ms=" +
            EcrivainScilab::exact(std::round(
                1000 * f.duree / static_cast<double>(etats.size()))) +
            ";");
    e.ligne("for _j=_i");
    e.entrer();
    for (std::size_t k = 0; k < f.champs.size(); ++k) {
        const std::string p = "_p" + std::to_string(k + 1);
        e.ligne(p + ".data(:,2)=_z" + std::to_string(k + 1) + "(:,_j);");
    }
    e.ligne("_a.title.text=_titre+msprintf(\"%g\"," + inventaire.lu(0, kTemps) +
            "(_j));");
    e.ligne("sleep(_ms);");
    e.sortir();
    e.ligne("end");
}

}  // namespace

void dessiner(EcrivainScilab& e, const modele::FigureAnimation& f,
              const Inventaire& inventaire) {
    const modele::Bornes b = cadre(f);
    e.ligne("if getscilabmode()<>\"NWNI\" then");
    e.entrer();
    e.ligne("_fig=scf();");
    panneau::taille(e, "_fig", f.taille);
    if (!f.titre.empty()) {
        e.affecterPropriete("_fig.figure_name", panneau::nomDeFenetre(f.titre));
    }
    e.ligne("_a=gca();");
    if (modele::etendueTracable(b.xmin, b.xmax, limites()) &&
        modele::etendueTracable(b.ymin, b.ymax, limites())) {
        courbes(e, f, inventaire);
        axes(e, f, b);
        jouer(e, f, inventaire);
    } else {
        e.ligne(
            panneau::horsDePortee("l'animation n'est pas jou\xC3\xA9"
                                  "e"));
    }
    e.sortir();
    e.ligne("end");
}

}  // namespace scilab
