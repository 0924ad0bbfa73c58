// Where a figure's legend and bounds go, computed from its curves.
#ifndef FONCNUM_MISEENPAGE_H
#define FONCNUM_MISEENPAGE_H

#include <foncnum/Figure1D.h>

#include <vector>

#include "ScriptFigure1D.h"

namespace miseEnPage {

struct Bornes {
    double xmin, xmax, ymin, ymax;
};

// The bounds to set: the figure's own frame when it has one; otherwise,
// when a curve has markers, the drawn points' extent widened by 5 % on each
// side (in the axes' scale, log or linear) so that no marker is cut. False
// when Scilab's automatic bounds serve.
bool bornes(const scripts::Figure& f, Bornes& b);

// The legend's place: as asked, or for automatique the inside corner whose
// quarter of the axes (40 % of each side) holds the fewest drawn points,
// counted in the axes' scale; upper right first on a tie. The axes are
// cadre, as bornes gave it, or the drawn points' extent when cadre is null.
Legende placeDeLaLegende(const scripts::Figure& f, const Bornes* cadre);
// The same, with the bounds that bornes gives.
Legende placeDeLaLegende(const scripts::Figure& f);

// The colour scale that the maps of one figure share: the least and
// greatest finite values of all their fields, widened when they are equal.
// [0, 1] when no value is finite.
void echelleCommune(const std::vector<const std::vector<double>*>& valeurs,
                    double& min, double& max);

// About ten contour levels at round values (1, 2 or 5 times a power of
// ten apart, the step nearest to a tenth of the range) strictly inside
// [min, max].
std::vector<double> niveaux(double min, double max);

}  // namespace miseEnPage

#endif
