// The sizes of a picture's texts and lines, following the picture's size:
// a figure drawn larger reads as the same figure scaled up.
#ifndef FONCNUM_MODELE_POLICE_H
#define FONCNUM_MODELE_POLICE_H

#include "modele/Limites.h"
#include "modele/Taille.h"

namespace modele {

// The most points a figure's base font may have.
inline constexpr int kPointsMax = 100;

struct Police {
    // The language's own sizes: nothing to set.
    bool parDefaut = true;
    // In points: tick labels, legends, contour labels, colour bars; the
    // axes' names; the titles.
    double base = 0;
    double axes = 0;
    double titre = 0;
    // What lines drawn thick, and the axes, are widened by.
    double lignes = 1;
};

// For a picture of size t and a base font of pointsChoisis (0: the
// language's base size, scaled): the scale is the picture's size against
// the language's own picture, the lesser of the two sides' ratios, and at
// least 1, since a smaller picture keeps sizes that stay readable. The
// axes' names are 1.3 times the base, titles 1.5 times.
Police police(const Taille& t, int pointsChoisis, const Limites& limites);

// Whether a base font of that many points can be asked: 0 (the picture's
// rule) or 1 to kPointsMax.
inline bool policeAcceptable(int points) {
    return points >= 0 && points <= kPointsMax;
}

}  // namespace modele

#endif
