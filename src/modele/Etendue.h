// Where the axes place a curve's points (log10 on a log axis), and the
// extent of the points drawn.
#ifndef FONCNUM_MODELE_ETENDUE_H
#define FONCNUM_MODELE_ETENDUE_H

#include "modele/Courbes.h"

namespace modele {

// A point as the axes place it (log10 on a log axis); false when it is not
// drawn (not finite, or not positive on a log axis).
bool placer(const FigureCourbes& f, double x, double y, double& u, double& v);

// b widened to hold autre.
void etendre(Bornes& b, const Bornes& autre);

// The extent of the drawn points of one curve, in the axes' scale; false
// when none is.
bool etendueDe(const FigureCourbes& f, const Courbe& c, Bornes& b);

}  // namespace modele

#endif
