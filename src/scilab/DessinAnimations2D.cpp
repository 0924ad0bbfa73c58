// The Scilab of fields in motion: each panel drawn once, then only its
// cells' colours changed, state after state.
#include "scilab/DessinAnimations2D.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "modele/Carte.h"
#include "modele/Disposition.h"
#include "modele/Echelle.h"
#include "modele/Police.h"
#include "scilab/DessinChamps.h"
#include "scilab/Limites.h"
#include "scilab/Panneau.h"
#include "scilab/Polices.h"

namespace scilab {
namespace {

// Field k's states, a hypermatrix of one slice per state.
std::string etats(std::size_t k) { return "_e" + std::to_string(k + 1); }
// Its cells, or its surface's facets, once drawn.
std::string cellules(std::size_t k) { return "_m" + std::to_string(k + 1); }

// _z, state j (a Scilab expression) of field k, infinities made holes.
void etat(EcrivainScilab& e, std::size_t k, const std::string& j) {
    e.ligne("_z=" + etats(k) + "(:,:," + j + ");");
    e.ligne("_z(isinf(_z))=%nan;");
}

// Field k's first state as a map (its colour bar, ticks) or a surface,
// and its texts; false, after a warning, when Scilab cannot draw it.
bool premierEtat(EcrivainScilab& e, const modele::FigureAnimation2D& f,
                 const Inventaire& inventaire, std::size_t k,
                 const modele::Disposition& d,
                 const modele::EchelleDeCouleurs& echelle, int couleurs,
                 const modele::Police& police) {
    const modele::FigureChamps& champs = f.champs;
    const modele::Champ& c = champs.champs[k];
    panneau::sousPanneau(e, d, k + 1);
    polices::axes(e, "_a", police);
    panneau::sousLeTitre(e);
    e.ligne("_x=" + inventaire.lu(k, Role::x) + ";");
    e.ligne("_y=" + inventaire.lu(k, Role::y) + ";");
    e.ligne(etats(k) + "=" + inventaire.lu(k, Role::z) + ";");
    etat(e, k, "1");
    if (!panneauTracable(c, echelle)) {
        champNonDessine(e, champs, c);
        return false;
    }
    if (c.rendu == Rendu2D::surface) {
        surface(e, c, echelle);
        e.ligne(cellules(k) + "=_a.children(1);");
        panneau::textes(e, c.legende, champs.axeX, champs.axeY, champs.axeZ);
        return true;
    }
    if (modele::memesUnites(champs, c)) e.ligne("_a.isoview=\"on\";");
    carte(e, c, echelle, couleurs);
    e.ligne(cellules(k) + "=_a.children(1);");
    barreDeCouleurs(e, echelle, police);
    const modele::Bornes b = modele::cellules(c);
    panneau::graduerLineaire(e, b);
    panneau::textes(e, c.legende, champs.axeX, champs.axeY, champs.axeZ);
    return true;
}

// The states played (modele::etatsJoues), each frame held for its share of
// the duration: each map's cells coloured anew, the time in the title.
void jouer(EcrivainScilab& e, const modele::FigureAnimation2D& f,
           const Inventaire& inventaire,
           const std::vector<modele::EchelleDeCouleurs>& echelles,
           const std::vector<bool>& dessines, int couleurs) {
    const modele::FigureChamps& champs = f.champs;
    e.affecterTexte("_titre",
                    champs.titre.empty() ? "t = " : champs.titre + ", t = ");
    const std::vector<std::size_t> joues =
        modele::etatsJoues(f.temps.front().size(), f.duree);
    std::string liste;
    for (std::size_t j : joues) liste += " " + std::to_string(j + 1);
    e.ligne("_ie=[" + liste + " ];");
    // In milliseconds.
    e.ligne("_ms=" +
            EcrivainScilab::exact(std::round(
                1000 * f.duree / static_cast<double>(joues.size()))) +
            ";");
    e.ligne("for _je=_ie");
    e.entrer();
    for (std::size_t k = 0; k < champs.champs.size(); ++k) {
        if (!dessines[k]) continue;
        etat(e, k, "_je");
        const modele::Champ& c = champs.champs[k];
        if (c.rendu == Rendu2D::surface) {
            e.ligne("_x=" + inventaire.lu(k, Role::x) + ";");
            e.ligne("_y=" + inventaire.lu(k, Role::y) + ";");
            facettesDeSurface(e, c, echelles[k]);
            e.ligne(cellules(k) + ".data.z=_fz;");
            e.ligne(cellules(k) + ".data.color=_fc;");
        } else {
            couleursDeCarte(e, echelles[k], couleurs);
            e.ligne(cellules(k) + ".data=" + donneesDeCarte(e, c) + ";");
        }
    }
    e.ligne("_tt.text=_titre+msprintf(\"%g\"," + inventaire.lu(0, Role::t) +
            "(_je));");
    e.ligne("sleep(_ms);");
    e.sortir();
    e.ligne("end");
}

}  // namespace

void dessiner(EcrivainScilab& e, const modele::FigureAnimation2D& f,
              const Inventaire& inventaire) {
    const modele::FigureChamps& champs = f.champs;
    // One scale over every state: each field's z holds them all.
    const std::vector<modele::EchelleDeCouleurs> echelles =
        modele::echelles(champs, limites());
    PlanDeCouleurs plan;
    if (divergentes(echelles)) plan.rampes = 2 * modele::kCouleursParEchelle;
    const modele::Police police =
        modele::police(champs.taille, champs.police, limites());
    const modele::Disposition d =
        modele::disposition(champs.champs.size(), champs.taille, limites());
    e.ligne("if getscilabmode()<>\"NWNI\" then");
    e.entrer();
    fenetre(e, champs.taille, champs.titre, plan, true);
    panneau::essayer(e);
    std::vector<bool> dessines;
    for (std::size_t k = 0; k < champs.champs.size(); ++k) {
        dessines.push_back(premierEtat(e, f, inventaire, k, d, echelles[k],
                                       plan.couleurs(), police));
    }
    // The time's place, above the panels.
    panneau::titreAuDessus(e, champs.titre, police);
    e.ligne("_tt=_e;");
    jouer(e, f, inventaire, echelles, dessines, plan.couleurs());
    panneau::rattraper(e,
                       "l'animation n'a pas pu \xC3\xAAtre jou\xC3\xA9"
                       "e");
    e.sortir();
    e.ligne("end");
}

}  // namespace scilab
