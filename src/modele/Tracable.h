// What can be drawn: an axis whose span is finite and not below the least
// span the language draws (Limites); beyond, the graphical Scilab stops or
// aborts, losing the data.
#ifndef FONCNUM_MODELE_TRACABLE_H
#define FONCNUM_MODELE_TRACABLE_H

#include <vector>

#include "modele/Courbes.h"
#include "modele/Limites.h"

namespace modele {

// True when min and max are finite and max - min is finite and either 0
// (the drawing widens a single value) or at least
// limites.plusPetiteEtendue.
bool etendueTracable(double min, double max, const Limites& limites);

// The curves a figure draws, and the extent of what they draw.
struct CourbesTracees {
    // For each curve in order, whether it is drawn: a curve is left out
    // when its drawn points (in the axes' scale), alone or with those of
    // the curves drawn before it, span more on either linear axis than
    // can be drawn.
    std::vector<bool> tracees;
    // The extent of the drawn curves' drawn points, in the axes' scale;
    // meaningful only when avecPoints.
    Bornes etendue;
    bool avecPoints = false;
};
CourbesTracees courbesTracees(const FigureCourbes& f, const Limites& limites);

}  // namespace modele

#endif
