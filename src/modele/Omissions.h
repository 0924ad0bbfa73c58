// What a figure's picture leaves out without a word from the language,
// said at export: each curve's points and each field's values not drawn.
#ifndef FONCNUM_MODELE_OMISSIONS_H
#define FONCNUM_MODELE_OMISSIONS_H

#include "modele/Animations.h"
#include "modele/Champs.h"
#include "modele/Courbes.h"
#include "modele/Courbes3D.h"
#include "modele/Limites.h"
#include "modele/Planches.h"

namespace modele {

// One warning on standard error per curve drawn that leaves points out
// (infinite, or not positive on a log axis; NaN is a break in the line,
// drawn as such), and per field with infinite values or no finite one
// (NaN is a hole, as asked). Nothing for a figure that is not drawn, nor
// for a curve left out whole, which its script names when it runs.
void direOmissions(const FigureCourbes& f, const Limites& limites);
void direOmissions(const FigureChamps& f, const Limites& limites);
// An animation's fields, as a figure's: their infinite values, or none
// finite.
void direOmissions(const FigureAnimation& f, const Limites& limites);
// A window's figures, as each figure's, when the window is drawn.
void direOmissions(const FigurePlanche& f, const Limites& limites);
// Fields in motion: their infinite values over every state, or none
// finite.
void direOmissions(const FigureAnimation2D& f, const Limites& limites);
// Curves in space: their points with an infinite coordinate.
void direOmissions(const FigureCourbes3D& f, const Limites& limites);

}  // namespace modele

#endif
