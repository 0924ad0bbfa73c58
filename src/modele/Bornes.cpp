// The bounds of a figure of curves: the drawn extent, margins.
#include "modele/Bornes.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>

namespace modele {
namespace {

double reel(double u, bool log) { return log ? std::pow(10.0, u) : u; }

}  // namespace

void elargir(double& min, double& max, const Limites& limites) {
    double marge = 0.05 * (max - min);
    if (std::isinf(marge)) {
        marge = 0.05 * max - 0.05 * min;  // a span beyond DBL_MAX
    }
    if (!(marge > 0)) {
        marge = min == 0 ? 0.5 : 0.05 * std::fabs(min);
    }
    // No span below the least that can be drawn.
    if (!(marge >= limites.plusPetiteEtendue)) {
        marge = limites.plusPetiteEtendue;
    }
    // Never past the finite doubles, which Scilab's bounds must be.
    const double plusGrand = std::numeric_limits<double>::max();
    min = std::fmax(min - marge, -plusGrand);
    max = std::fmin(max + marge, plusGrand);
}

bool elargirSiTracable(double& min, double& max, const Limites& limites,
                       bool log) {
    double bas = min, haut = max;
    elargir(bas, haut, limites);
    if (min < max &&
        !etendueTracable(reel(bas, log), reel(haut, log), limites)) {
        return false;
    }
    min = bas;
    max = haut;
    return true;
}

bool bornesTracees(const FigureCourbes& f, Bornes& b, const Limites& limites) {
    return bornesTracees(f, courbesTracees(f, limites), b, limites);
}

bool bornesTracees(const FigureCourbes& f, const CourbesTracees& tracees,
                   Bornes& b, const Limites& limites) {
    if (f.avecCadre) {
        b = f.cadre;
        return true;
    }
    bool marqueurs = false;
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        marqueurs |= tracees.tracees[k] && f.courbes[k].marqueurs;
    }
    if (!tracees.avecPoints) {
        return false;
    }
    // The data's extent, not Scilab's next ticks: x widened for markers, or
    // for a single value; the values always, so that no curve lies on the
    // frame.
    Bornes e = tracees.etendue;
    if (marqueurs || !(e.xmin < e.xmax)) elargir(e.xmin, e.xmax, limites);
    elargirSiTracable(e.ymin, e.ymax, limites, f.logY);
    b = {reel(e.xmin, f.logX), reel(e.xmax, f.logX), reel(e.ymin, f.logY),
         reel(e.ymax, f.logY)};
    return std::isfinite(b.xmin) && std::isfinite(b.xmax) &&
           std::isfinite(b.ymin) && std::isfinite(b.ymax) && b.xmin < b.xmax &&
           b.ymin < b.ymax;
}

}  // namespace modele
