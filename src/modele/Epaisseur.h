// How thick a figure's lines and markers are drawn: 2-pixel lines and
// circles, or 1-pixel lines and dots for long curves (past the count the
// language's limits give), which take minutes to draw thick.
#ifndef FONCNUM_MODELE_EPAISSEUR_H
#define FONCNUM_MODELE_EPAISSEUR_H

#include <cstddef>

#include "modele/Courbes.h"
#include "modele/Limites.h"

namespace modele {

// How a figure's curves are drawn, from their number of points together.
struct Trait {
    // 2, or 1 past limites.pointsEnTraitEpais.
    int epaisseur = 2;
    // Markers as dots rather than circles, past the same count: 10^6
    // circles take Scilab 7 s more to draw than 10^6 dots.
    bool marqueursFins = false;
    // Anti-aliased, up to limites.pointsLisses.
    bool lisse = true;
};
Trait trait(const FigureCourbes& f, const Limites& limites);

}  // namespace modele

#endif
