// The legend's corner: the drawn points counted in each corner's quarter.
#include "modele/CoinDeLegende.h"

#include <cmath>
#include <cstddef>

#include "modele/Bornes.h"
#include "modele/Etendue.h"

namespace modele {
namespace {

double echelle(double v, bool log) { return log ? std::log10(v) : v; }

struct Boite {
    double xmin, xmax, ymin, ymax;
    bool contient(double u, double v) const {
        return u >= xmin && u <= xmax && v >= ymin && v <= ymax;
    }
    // Whether the segment from (u0, v0) to (u1, v1) meets the box: the
    // part of the segment within each side's band, narrowed side by side.
    bool coupe(double u0, double v0, double u1, double v1) const {
        double debut = 0, fin = 1;
        const double du = u1 - u0, dv = v1 - v0;
        const double p[4] = {-du, du, -dv, dv};
        const double q[4] = {u0 - xmin, xmax - u0, v0 - ymin, ymax - v0};
        for (int k = 0; k < 4; ++k) {
            if (p[k] == 0) {
                if (q[k] < 0) return false;
                continue;
            }
            const double t = q[k] / p[k];
            if (p[k] < 0) {
                if (t > debut) debut = t;
            } else if (t < fin) {
                fin = t;
            }
            if (debut > fin) return false;
        }
        return true;
    }
};

}  // namespace

Legende coinDeLegende(const FigureCourbes& f, const Limites& limites) {
    const CourbesTracees tracees = courbesTracees(f, limites);
    Bornes b;
    return coinDeLegende(f, tracees,
                         bornesTracees(f, tracees, b, limites) ? &b : nullptr);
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
    const double droite = b.xmax - largeur, gauche = b.xmin + largeur,
                 haut = b.ymax - hauteur, bas = b.ymin + hauteur;
    const Boite boites[] = {{droite, b.xmax, haut, b.ymax},
                            {b.xmin, gauche, haut, b.ymax},
                            {droite, b.xmax, b.ymin, bas},
                            {b.xmin, gauche, b.ymin, bas}};
    std::size_t compte[4] = {0, 0, 0, 0};
    std::size_t dessines = 0;  // segments and markers, in all
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        if (!tracees.tracees[k]) continue;
        const Courbe& c = f.courbes[k];
        // The line joins the drawn points in order across the points left
        // out (infinite, or not positive on a log axis), and breaks at NaN.
        bool precedent = false;
        double up = 0, vp = 0;
        for (std::size_t i = 0; i < c.x.size() && i < c.y.size(); ++i) {
            double u, v;
            if (!placer(f, c.x[i], c.y[i], u, v)) {
                if (std::isnan(c.x[i]) || std::isnan(c.y[i])) {
                    precedent = false;
                }
                continue;
            }
            dessines += c.marqueurs + (c.ligne && precedent);
            for (std::size_t j = 0; j < 4; ++j) {
                compte[j] +=
                    (c.marqueurs && boites[j].contient(u, v)) ||
                    (c.ligne && precedent && boites[j].coupe(up, vp, u, v));
            }
            precedent = true;
            up = u;
            vp = v;
        }
    }
    std::size_t meilleur = 0;
    for (std::size_t k = 1; k < 4; ++k) {
        if (compte[k] < compte[meilleur]) meilleur = k;
    }
    // A corner that hides only a few of many is better than the room the
    // legend takes beside the axes.
    const bool peu = 50 * compte[meilleur] <= dessines;
    return compte[meilleur] > 0 && !peu ? Legende::dehors : coins[meilleur];
}

}  // namespace modele
