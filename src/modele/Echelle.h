// The value scale of a figure's fields: the colour scale the maps share,
// and the round levels of contour lines.
#ifndef FONCNUM_MODELE_ECHELLE_H
#define FONCNUM_MODELE_ECHELLE_H

#include <vector>

#include "modele/Champs.h"
#include "modele/Limites.h"

namespace modele {

// The colours of the scale, from its least value to its greatest.
inline constexpr int kCouleursParEchelle = 128;

// The least and greatest finite values of all the fields, widened when
// they are equal; [0, 1] when no value is finite.
void etendueCommune(const std::vector<const std::vector<double>*>& valeurs,
                    double& min, double& max, const Limites& limites);

// What colours a map: the least and greatest values of its scale, and
// whether they are drawn in the diverging colour map.
struct EchelleDeCouleurs {
    double min = 0;
    double max = 1;
    bool divergente = false;
};

// The scale of each field of the figure, in order: for the maps sharing
// the figure's scale, etendueCommune of all of them; for a map of its own
// scale, or any other field, etendueCommune of its values. A scale that
// spans both signs becomes, when the figure asks for diverging maps and
// Scilab can draw it, [-m, m] with m the greater of -min and max, drawn in
// the diverging map.
std::vector<EchelleDeCouleurs> echelles(const FigureChamps& f,
                                        const Limites& limites);

// About ten contour levels at round values (1, 2 or 5 times a power of
// ten apart, the step nearest to a tenth of the range) strictly inside
// [min, max], increasing; for a range too narrow for round values (a few
// ulps), up to nine values evenly spaced in it, or none when no double
// lies strictly inside. At most 20 levels, and none when min or max is not
// finite or min >= max, whatever the doubles.
std::vector<double> niveaux(double min, double max);

}  // namespace modele

#endif
