// The bounds a figure of curves is drawn in: the user's frame, or the drawn
// points' extent widened so that no marker is cut.
#ifndef FONCNUM_MODELE_BORNES_H
#define FONCNUM_MODELE_BORNES_H

#include "modele/Courbes.h"
#include "modele/Etendue.h"
#include "modele/Limites.h"
#include "modele/Tracable.h"

namespace modele {

// [min, max] widened by 5 % of its length on each side, or, when it is a
// single value, by 5 % of that value (0.5 around 0); by
// limites.plusPetiteEtendue at least,
// and never past the finite doubles, so that the result can be drawn.
void elargir(double& min, double& max, const Limites& limites);

// The values' margin: [min, max] (log10 of the values on a log axis)
// widened by elargir, unless the widened span of the values is more than
// can be drawn while [min, max] is a span already; true when widened.
bool elargirSiTracable(double& min, double& max, const Limites& limites,
                       bool log = false);

// The bounds to set: the figure's own frame when it has one; otherwise the
// drawn points' extent (in the axes' scale, log or linear), never rounded
// out to Scilab's next ticks, widened by elargir on each side: always in
// y, in x when a curve has markers or x is a single value. False when no
// point is drawn (Scilab's automatic bounds serve) or the widened bounds
// are not finite. Only the curves that tracees draws count.
bool bornesTracees(const FigureCourbes& f, const CourbesTracees& tracees,
                   Bornes& b, const Limites& limites);
// The same, for the curves that courbesTracees(f) draws.
bool bornesTracees(const FigureCourbes& f, Bornes& b, const Limites& limites);

}  // namespace modele

#endif
