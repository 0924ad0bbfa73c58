// Which spans Scilab can draw, and which curves a figure draws.
#include "modele/Tracable.h"

#include <cfloat>
#include <cmath>
#include <cstddef>

#include "modele/Bornes.h"

namespace modele {
namespace {

void etendre(Bornes& b, const Bornes& autre) {
    b.xmin = std::fmin(b.xmin, autre.xmin);
    b.xmax = std::fmax(b.xmax, autre.xmax);
    b.ymin = std::fmin(b.ymin, autre.ymin);
    b.ymax = std::fmax(b.ymax, autre.ymax);
}

}  // namespace

bool etendueTracable(double min, double max) {
    if (!std::isfinite(min) || !std::isfinite(max)) return false;
    const double etendue = max - min;
    return std::isfinite(etendue) && (etendue == 0 || etendue >= DBL_MIN);
}

std::vector<bool> courbesTracees(const FigureCourbes& f) {
    std::vector<bool> tracees(f.courbes.size(), false);
    Bornes tout;
    bool une = false;
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        Bornes b;
        if (!etendueDe(f, f.courbes[k], b)) {
            tracees[k] = true;  // nothing drawn, nothing to fear
            continue;
        }
        Bornes avec = b;
        if (une) etendre(avec, tout);
        // Log axes are drawn in log10, always a finite, normal span.
        if ((f.logX || etendueTracable(avec.xmin, avec.xmax)) &&
            (f.logY || etendueTracable(avec.ymin, avec.ymax))) {
            tracees[k] = true;
            tout = avec;
            une = true;
        }
    }
    return tracees;
}

}  // namespace modele
