// How thick a figure's lines and markers are drawn: 2-pixel lines and
// circles, or 1-pixel lines and dots for long curves, which Scilab takes
// minutes to draw thick.
#ifndef FONCNUM_MODELE_EPAISSEUR_H
#define FONCNUM_MODELE_EPAISSEUR_H

#include <cstddef>

#include "modele/Courbes.h"

namespace modele {

// Beyond this many points in all the figure's curves, lines are 1 pixel
// thick: a polyline of 10^5 points takes 16 s at 2 pixels and 2 s at 1.
inline constexpr std::size_t kPointsEnTraitEpais = 10000;

// Up to this many points in all, lines are anti-aliased: 10^6 points take
// a quarter longer to draw so, 10^5 as long.
inline constexpr std::size_t kPointsLisses = 100000;

// How a figure's curves are drawn, from their number of points together.
struct Trait {
    // 2, or 1 past kPointsEnTraitEpais.
    int epaisseur = 2;
    // Markers as dots rather than circles, past the same count: 10^6
    // circles take Scilab 7 s more to draw than 10^6 dots.
    bool marqueursFins = false;
    // Anti-aliased, up to kPointsLisses.
    bool lisse = true;
};
Trait trait(const FigureCourbes& f);

}  // namespace modele

#endif
