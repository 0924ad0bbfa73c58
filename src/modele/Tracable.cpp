// Which spans can be drawn, and which curves a figure draws.
#include "modele/Tracable.h"

#include <cmath>
#include <cstddef>

#include "modele/Etendue.h"

namespace modele {

bool etendueTracable(double min, double max, const Limites& limites) {
    if (!std::isfinite(min) || !std::isfinite(max)) return false;
    const double etendue = max - min;
    return std::isfinite(etendue) &&
           (etendue == 0 || etendue >= limites.plusPetiteEtendue);
}

CourbesTracees courbesTracees(const FigureCourbes& f, const Limites& limites) {
    CourbesTracees c;
    c.tracees.assign(f.courbes.size(), false);
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        Bornes avec;
        if (!etendueDe(f, f.courbes[k], avec)) {
            c.tracees[k] = true;  // nothing drawn, nothing to fear
            continue;
        }
        if (c.avecPoints) etendre(avec, c.etendue);
        // Log axes are drawn in log10, always a finite, normal span.
        if ((f.logX || etendueTracable(avec.xmin, avec.xmax, limites)) &&
            (f.logY || etendueTracable(avec.ymin, avec.ymax, limites))) {
            c.tracees[k] = true;
            c.etendue = avec;
            c.avecPoints = true;
        }
    }
    return c;
}

}  // namespace modele
