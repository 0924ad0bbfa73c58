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
    // Coloured by the logarithms of the values, from min to max (both
    // positive).
    bool logarithmique = false;
};

// Below this fraction of the other sign's extreme, a sign's extreme is
// taken for rounding (an error of 10^-16 beside one of 10^-4).
inline constexpr double kSigneNegligeable = 1e-6;

// The scale of each field of the figure, in order: for the maps sharing
// the figure's scale, etendueCommune of all of them; for a map of its own
// scale, or any other field, etendueCommune of its values. The scale of a
// map or surface that spans both signs, neither negligible beside the
// other (kSigneNegligeable), becomes [-m, m] with m the greater of -min and
// max, drawn in the diverging map, when Scilab can draw it; with one sign
// negligible, that bound becomes 0 and the scale stays sequential. A
// figure that forces diverging maps makes every map's and surface's scale
// [-m, m]; one that forbids them keeps every scale as it is. A map on a
// logarithmic scale spans its least and greatest positive finite values
// (ten times the value when they are equal, [1, 10] when it has none) and
// never diverges. Arrows coloured by their norm span [0, the greatest
// norm of their finite arrows] ([0, 1] when it is 0; infinite past
// DBL_MAX), never diverging.
std::vector<EchelleDeCouleurs> echelles(const FigureChamps& f,
                                        const Limites& limites);

// About ten contour levels at round values (1, 2 or 5 times a power of
// ten apart, the step nearest to a tenth of the range) strictly inside
// [min, max], increasing; for a range too narrow for round values (a few
// ulps), up to nine values evenly spaced in it, or none when no double
// lies strictly inside. At most 20 levels, and none when min or max is not
// finite or min >= max, whatever the doubles. With nombre, about that many
// (the step nearest to the range over nombre), at most twice as many.
std::vector<double> niveaux(double min, double max, int nombre = 10);

// The contour levels of a field: those the figure gives it (sorted,
// repeats dropped), or about the count it gives, or niveaux of the field's
// own range (etendueCommune); over a map on a logarithmic scale, its colour
// bar's ticks strictly inside its range (the decades).
std::vector<double> niveauxDuChamp(const FigureChamps& f, const Champ& c,
                                   const Limites& limites);

}  // namespace modele

#endif
