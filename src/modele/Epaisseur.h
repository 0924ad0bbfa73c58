// How thick a figure's lines and markers are drawn: 2-pixel lines, the
// longest thinned to 1 pixel while the thick ones hold more points than
// the language draws quickly (they take minutes past it); circles, or dots
// for many points.
#ifndef FONCNUM_MODELE_EPAISSEUR_H
#define FONCNUM_MODELE_EPAISSEUR_H

#include <cstddef>
#include <vector>

#include "modele/Courbes.h"
#include "modele/Limites.h"

namespace modele {

// How a figure's curves are drawn, from their number of points together.
struct Trait {
    // For each curve: 2, or 1 for the longest lines (of the curves whose
    // style sets no width) until the 2-pixel lines hold at most
    // limites.pointsEnTraitEpais points in all.
    std::vector<int> epaisseurs;
    // Markers as dots rather than circles, past
    // limites.pointsEnMarqueursRonds points in all: 10^6 circles take
    // Scilab 7 s more to draw than 10^6 dots.
    bool marqueursFins = false;
    // Anti-aliased, up to limites.pointsLisses.
    bool lisse = true;
};
Trait trait(const FigureCourbes& f, const Limites& limites);

// The order a figure's curves are drawn in, so that a curve drawn after
// another never hides it whole where they meet: lines from the widest to
// the thinnest (their style's width, or t's), since a thin line over a
// wide one leaves both seen; then the curves of markers only, over the
// lines; last, those whose style puts them on top. The order added among
// equals.
std::vector<std::size_t> ordreDeTrace(const FigureCourbes& f, const Trait& t);

// The width of curves drawn together that hold that many points in all
// (the curves over a figure's panels, curves in space): 2, or 1 for all
// past limites.pointsEnTraitEpais.
int epaisseurCommune(std::size_t points, const Limites& limites);

}  // namespace modele

#endif
