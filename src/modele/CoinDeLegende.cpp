// The legend's corner: the drawn points counted in each corner's quarter.
#include "modele/CoinDeLegende.h"

#include <cmath>
#include <cstddef>

#include "modele/Bornes.h"

namespace modele {
namespace {

double echelle(double v, bool log) { return log ? std::log10(v) : v; }

}  // namespace

Legende coinDeLegende(const FigureCourbes& f) {
    const CourbesTracees tracees = courbesTracees(f);
    Bornes b;
    return coinDeLegende(f, tracees,
                         bornesTracees(f, tracees, b) ? &b : nullptr);
}

Legende coinDeLegende(const FigureCourbes& f, const CourbesTracees& tracees,
                      const Bornes* bornes) {
    if (f.coinLegende != Legende::automatique) {
        return f.coinLegende;
    }
    Bornes b;
    if (bornes) {
        b = {echelle(bornes->xmin, f.logX), echelle(bornes->xmax, f.logX),
             echelle(bornes->ymin, f.logY), echelle(bornes->ymax, f.logY)};
    } else if (tracees.avecPoints) {
        b = tracees.etendue;
    } else {
        return Legende::hautDroite;
    }
    const double largeur = 0.4 * (b.xmax - b.xmin);
    const double hauteur = 0.4 * (b.ymax - b.ymin);
    // Upper right, upper left, lower right, lower left.
    const Legende coins[] = {Legende::hautDroite, Legende::hautGauche,
                             Legende::basDroite, Legende::basGauche};
    std::size_t compte[4] = {0, 0, 0, 0};
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        if (!tracees.tracees[k]) continue;
        const Courbe& c = f.courbes[k];
        for (std::size_t i = 0; i < c.x.size() && i < c.y.size(); ++i) {
            double u, v;
            if (!placer(f, c.x[i], c.y[i], u, v) || u < b.xmin || u > b.xmax ||
                v < b.ymin || v > b.ymax) {
                continue;
            }
            const bool droite = u >= b.xmax - largeur;
            const bool gauche = u <= b.xmin + largeur;
            const bool haut = v >= b.ymax - hauteur;
            const bool bas = v <= b.ymin + hauteur;
            compte[0] += droite && haut;
            compte[1] += gauche && haut;
            compte[2] += droite && bas;
            compte[3] += gauche && bas;
        }
    }
    std::size_t meilleur = 0;
    for (std::size_t k = 1; k < 4; ++k) {
        if (compte[k] < compte[meilleur]) meilleur = k;
    }
    return coins[meilleur];
}

}  // namespace modele
