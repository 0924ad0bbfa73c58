// The corner a figure's legend goes in, from the drawn points.
#ifndef FONCNUM_MODELE_COINDELEGENDE_H
#define FONCNUM_MODELE_COINDELEGENDE_H

#include <foncnum/Figure1D.h>

#include "modele/Courbes.h"
#include "modele/Tracable.h"

namespace modele {

// As asked, or for automatique the inside corner whose quarter of the axes
// (40 % of each side) holds the fewest points that tracees draws, counted
// in the axes' scale; upper right first on a tie. The axes are bornes, as
// bornesTracees gave them, or the drawn points' extent when bornes is null.
Legende coinDeLegende(const FigureCourbes& f, const CourbesTracees& tracees,
                      const Bornes* bornes);
// The same, for the curves that courbesTracees(f) draws, within the bounds
// that bornesTracees gives.
Legende coinDeLegende(const FigureCourbes& f);

}  // namespace modele

#endif
