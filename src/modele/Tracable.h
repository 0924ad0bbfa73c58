// What Scilab can draw: an axis whose span is finite and not below the
// least normal double. Beyond, the graphical Scilab stops ("data bounds
// values must be finite") or aborts (Java heap space), losing the data.
#ifndef FONCNUM_MODELE_TRACABLE_H
#define FONCNUM_MODELE_TRACABLE_H

#include <vector>

#include "modele/Courbes.h"

namespace modele {

// True when min and max are finite and max - min is finite and either 0
// (Scilab widens a single value) or at least DBL_MIN: a curve over
// [-1e308, 1e308], or one whose values span a few subnormal ulps, aborts
// the graphical Scilab.
bool etendueTracable(double min, double max);

// The curves a figure draws, and the extent of what they draw.
struct CourbesTracees {
    // For each curve in order, whether it is drawn: a curve is left out
    // when its drawn points (in the axes' scale), alone or with those of
    // the curves drawn before it, span more on either linear axis than
    // Scilab can draw.
    std::vector<bool> tracees;
    // The extent of the drawn curves' drawn points, in the axes' scale;
    // meaningful only when avecPoints.
    Bornes etendue;
    bool avecPoints = false;
};
CourbesTracees courbesTracees(const FigureCourbes& f);

}  // namespace modele

#endif
