// The Scilab of an animation: its curves, its fixed frame, its play.
#include "scilab/DessinAnimations.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "modele/Bornes.h"
#include "modele/Echelle.h"
#include "modele/Tracable.h"
#include "scilab/Limites.h"
#include "scilab/Panneau.h"

namespace scilab {
namespace {

// Colours of the curves, in order: blue, red, green, magenta, cyan.
const int kCouleurs[] = {2, 5, 3, 6, 4};

// An animation's fields hold their times in y, their states in z.
constexpr Role kTemps = Role::y;
constexpr Role kEtats = Role::z;

}  // namespace

void dessiner(EcrivainScilab& e, const modele::FigureAnimation& f,
              const Inventaire& inventaire) {
    // The frame holds every state of every field: x's extent, and the
    // values' (their scale, widened when constant).
    double xmin = 0, xmax = 1, zmin = 0, zmax = 1;
    std::vector<const std::vector<double>*> xs, zs;
    for (const modele::Champ& c : f.champs) {
        xs.push_back(&c.x);
        zs.push_back(&c.z);
    }
    modele::echelleCommune(xs, xmin, xmax, limites());
    modele::echelleCommune(zs, zmin, zmax, limites());
    e.ligne("if getscilabmode()<>\"NWNI\" then");
    e.entrer();
    e.ligne("_fig=scf();");
    if (!f.titre.empty()) {
        e.affecterPropriete("_fig.figure_name", panneau::nomDeFenetre(f.titre));
    }
    e.ligne("_a=gca();");
    if (!modele::etendueTracable(xmin, xmax, limites()) ||
        !modele::etendueTracable(zmin, zmax, limites())) {
        e.ligne(
            panneau::horsDePortee("l'animation n'est pas jou\xC3\xA9"
                                  "e"));
        e.sortir();
        e.ligne("end");
        return;
    }
    const std::size_t n = f.champs.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::string z = "_z" + std::to_string(k + 1);
        e.ligne(z + "=" + inventaire.lu(k, kEtats) + ";");
        // Infinities cannot be drawn: gaps, as NaN.
        e.ligne(z + "(isinf(" + z + "))=%nan;");
        e.ligne("plot2d(" + inventaire.lu(k, Role::x) + "," + z + "(:,1)," +
                std::to_string(kCouleurs[k % 5]) + ");");
        e.ligne("_p" + std::to_string(k + 1) + "=gce().children(1);");
    }
    e.ligne("_a.data_bounds=[" + EcrivainScilab::exact(xmin) + "," +
            EcrivainScilab::exact(zmin) + ";" + EcrivainScilab::exact(xmax) +
            "," + EcrivainScilab::exact(zmax) + "];");
    e.ligne("_a.tight_limits=\"on\";");
    panneau::textes(e, "", f.axeX, f.axeY);
    bool legendes = false;
    for (const modele::Champ& c : f.champs) legendes |= !c.legende.empty();
    if (legendes) {
        std::string courbes;
        for (std::size_t k = 0; k < n; ++k) {
            courbes += (k ? ";_p" : "_p") + std::to_string(k + 1);
            e.affecterTexte("_l" + std::to_string(k + 1), f.champs[k].legende);
        }
        std::string textes;
        for (std::size_t k = 0; k < n; ++k) {
            textes += (k ? ";_l" : "_l") + std::to_string(k + 1);
        }
        e.ligne("legend([" + courbes + "],[" + textes +
                "],\"in_upper_right\");");
    }
    e.affecterTexte("_titre", f.titre.empty() ? "t = " : f.titre + ", t = ");
    const std::vector<std::size_t> etats =
        modele::etatsJoues(f.champs.front().y.size(), f.duree);
    std::string liste;
    for (std::size_t j : etats) liste += " " + std::to_string(j + 1);
    e.ligne("_i=[" + liste + " ];");
    // Each frame held for its share of the duration, in milliseconds.
    e.ligne("_ms=" +
            EcrivainScilab::exact(std::round(
                1000 * f.duree / static_cast<double>(etats.size()))) +
            ";");
    e.ligne("for _j=_i");
    e.entrer();
    for (std::size_t k = 0; k < n; ++k) {
        const std::string p = "_p" + std::to_string(k + 1);
        e.ligne(p + ".data(:,2)=_z" + std::to_string(k + 1) + "(:,_j);");
    }
    e.ligne("_a.title.text=_titre+msprintf(\"%g\"," + inventaire.lu(0, kTemps) +
            "(_j));");
    e.ligne("sleep(_ms);");
    e.sortir();
    e.ligne("end");
    e.sortir();
    e.ligne("end");
}

}  // namespace scilab
