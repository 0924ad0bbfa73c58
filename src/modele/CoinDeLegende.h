// The corner a figure's legend goes in, from the drawn points.
#ifndef FONCNUM_MODELE_COINDELEGENDE_H
#define FONCNUM_MODELE_COINDELEGENDE_H

#include <foncnum/Figure1D.h>

#include "modele/Courbes.h"
#include "modele/Limites.h"
#include "modele/Tracable.h"

namespace modele {

// As asked, or for automatique the inside corner whose box (40 % of each
// side of the axes) holds the least of what tracees draws, counted in the
// axes' scale: the segments of a curve's line that cross the box, the
// markers in it; upper right first on a tie, and outside the axes
// (dehors) when every box holds more than 2 % of the segments and markers
// drawn in all. The axes are bornes, as
// bornesTracees gave them, or the drawn points' extent when bornes is null.
Legende coinDeLegende(const FigureCourbes& f, const CourbesTracees& tracees,
                      const Bornes* bornes);
// The same, for the curves that courbesTracees(f) draws, within the bounds
// that bornesTracees gives.
Legende coinDeLegende(const FigureCourbes& f, const Limites& limites);

}  // namespace modele

#endif
