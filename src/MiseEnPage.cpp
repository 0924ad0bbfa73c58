// Where a figure's legend and bounds go: extents and corners in the axes'
// scale.
#include "MiseEnPage.h"

#include <cmath>
#include <cstddef>

namespace miseEnPage {
namespace {

// A point as the axes place it, false when it is not drawn (not finite, or
// not positive on a log axis).
bool place(const scripts::Figure& f, double x, double y, double& u, double& v) {
    // The comparisons with 0 count for log axes only, where zero and negative values have no
    // logarithm; a linear axis takes them.
    if (!std::isfinite(x) || !std::isfinite(y) || (f.logX && !(x > 0)) ||
        (f.logY && !(y > 0))) {
        return false;
    }
    u = f.logX ? std::log10(x) : x;
    v = f.logY ? std::log10(y) : y;
    return true;
}

// The extent of the drawn points, in the axes' scale; false when none is.
bool etendue(const scripts::Figure& f, Bornes& b) {
    bool une = false;
    for (const scripts::Courbe& c : f.courbes) {
        // Points are pairs, so the walk ends with the shorter of the two lists.
        for (std::size_t i = 0; i < c.x.size() && i < c.y.size(); ++i) {
            double u, v;
            if (!place(f, c.x[i], c.y[i], u, v)) continue;
            // The first drawn point starts all four bounds; b is therefore left unset when the
            // function returns false.
            if (!une) {
                b = {u, u, v, v};
                une = true;
            }
            b.xmin = std::fmin(b.xmin, u);
            b.xmax = std::fmax(b.xmax, u);
            b.ymin = std::fmin(b.ymin, v);
            b.ymax = std::fmax(b.ymax, v);
        }
    }
    return une;
}

void elargir(double& min, double& max) {
    // 0 to 10 becomes -0.5 to 10.5. Equal ends have no width to take 5 % of, so the margin comes
    // from the value: 20 gives 19 to 21, and 0 gives -0.5 to 0.5.
    double marge = 0.05 * (max - min);
    if (!(marge > 0)) {
        marge = min == 0 ? 0.5 : 0.05 * std::fabs(min);
    }
    min -= marge;
    max += marge;
}

double reel(double u, bool log) { return log ? std::pow(10.0, u) : u; }

double echelle(double v, bool log) { return log ? std::log10(v) : v; }

}  // namespace

bool bornes(const scripts::Figure& f, Bornes& b) {
    if (f.avecCadre) {
        b = {f.xmin, f.xmax, f.ymin, f.ymax};
        return true;
    }
    // One curve with markers is enough, and the extent then covers the points of all curves, those
    // without markers included.
    bool marqueurs = false;
    for (const scripts::Courbe& c : f.courbes) marqueurs |= c.marqueurs;
    Bornes e;
    if (!marqueurs || !etendue(f, e)) {
        return false;
    }
    // Widening is done in the axes' scale, then undone by reel: on a log axis 1 to 100 is 0 to 2,
    // widened to -0.1 to 2.1, which gives about 0.79 to 126.
    elargir(e.xmin, e.xmax);
    elargir(e.ymin, e.ymax);
    b = {reel(e.xmin, f.logX), reel(e.xmax, f.logX), reel(e.ymin, f.logY),
         reel(e.ymax, f.logY)};
    // A power of ten can overflow to infinity or fall to zero. b has already been written by then,
    // so its values count only when the result is true.
    return std::isfinite(b.xmin) && std::isfinite(b.xmax) &&
           std::isfinite(b.ymin) && std::isfinite(b.ymax) && b.xmin < b.xmax &&
           b.ymin < b.ymax;
}

Legende placeDeLaLegende(const scripts::Figure& f) {
    Bornes b;
    return placeDeLaLegende(f, bornes(f, b) ? &b : nullptr);
}

Legende placeDeLaLegende(const scripts::Figure& f, const Bornes* cadre) {
    if (f.legende != Legende::automatique) {
        return f.legende;
    }
    Bornes b;
    // cadre is in real values while the points are counted in the axes' scale: on a log axis 1 to
    // 1000 becomes 0 to 3.
    if (cadre) {
        b = {echelle(cadre->xmin, f.logX), echelle(cadre->xmax, f.logX),
             echelle(cadre->ymin, f.logY), echelle(cadre->ymax, f.logY)};
    } else if (!etendue(f, b)) {
        return Legende::hautDroite;
    }
    // For an axis from 0 to 10 the width is 4: left is up to 4, right is from 6, and a point at 5
    // counts for no corner.
    const double largeur = 0.4 * (b.xmax - b.xmin);
    const double hauteur = 0.4 * (b.ymax - b.ymin);
    // Upper right, upper left, lower right, lower left.
    const Legende coins[] = {Legende::hautDroite, Legende::hautGauche,
                             Legende::basDroite, Legende::basGauche};
    std::size_t compte[4] = {0, 0, 0, 0};
    for (const scripts::Courbe& c : f.courbes) {
        for (std::size_t i = 0; i < c.x.size() && i < c.y.size(); ++i) {
            double u, v;
            // A point outside the frame is not seen, so it cannot be hidden by the legend.
            if (!place(f, c.x[i], c.y[i], u, v) || u < b.xmin || u > b.xmax ||
                v < b.ymin || v > b.ymax) {
                continue;
            }
            const bool droite = u >= b.xmax - largeur;
            const bool gauche = u <= b.xmin + largeur;
            const bool haut = v >= b.ymax - hauteur;
            const bool bas = v <= b.ymin + hauteur;
            // The indices follow the order of coins. When an extent has no width, a point is both
            // left and right and counts for both corners.
            compte[0] += droite && haut;
            compte[1] += gauche && haut;
            compte[2] += droite && bas;
            compte[3] += gauche && bas;
        }
    }
    std::size_t meilleur = 0;
    for (std::size_t k = 1; k < 4; ++k) {
        // The strict comparison keeps the earlier corner on a tie: counts of 3, 1, 1, 2 choose
        // index 1, the upper left.
        if (compte[k] < compte[meilleur]) meilleur = k;
    }
    return coins[meilleur];
}

void echelleCommune(const std::vector<const std::vector<double>*>& valeurs,
                    double& min, double& max) {
    bool une = false;
    for (const std::vector<double>* v : valeurs) {
        for (double z : *v) {
            if (!std::isfinite(z)) continue;
            // The scale starts from the first finite value met in any field, so what min and max
            // held on entry plays no part.
            if (!une) {
                min = max = z;
                une = true;
            }
            min = std::fmin(min, z);
            max = std::fmax(max, z);
        }
    }
    if (!une) {
        min = 0;
        max = 1;
    } else if (!(min < max)) {
        // A constant field would give a scale of no width: all values at 20 give 19 to 21.
        elargir(min, max);
    }
}

std::vector<double> niveaux(double min, double max) {
    std::vector<double> liste;
    const double etendue = max - min;
    // Written as a negation so that NaN is refused together with empty and reversed ranges.
    if (!(etendue > 0) || !std::isfinite(etendue)) return liste;
    const double brut = etendue / 10;
    const double puissance = std::pow(10.0, std::floor(std::log10(brut)));
    // The round step nearest to a tenth of the range, in ratio.
    double pas = puissance;
    // Distances are compared as logarithms, so that half and double are equally far. For 0 to 30,
    // brut is 3 and puissance 1: 2 is off by a factor of 1.5 and 5 by 1.67, so the step is 2.
    for (double facteur : {2.0, 5.0, 10.0}) {
        if (std::fabs(std::log(facteur * puissance / brut)) <
            std::fabs(std::log(pas / brut))) {
            pas = facteur * puissance;
        }
    }
    // Starts at the first multiple above min, so min itself is left out: min = 4 with a step of 2
    // starts at 6. Multiplying k each time keeps rounding errors from adding up.
    for (double k = std::floor(min / pas) + 1; k * pas < max; ++k) {
        liste.push_back(k * pas);
    }
    return liste;
}

}  // namespace miseEnPage
