// The thickness of a figure's lines and markers, from its number of
// points.
#include "modele/Epaisseur.h"

namespace modele {

namespace {

bool longues(const FigureCourbes& f) {
    std::size_t points = 0;
    for (const Courbe& c : f.courbes) points += c.x.size();
    return points > kPointsEnTraitEpais;
}

}  // namespace

int epaisseur(const FigureCourbes& f) { return longues(f) ? 1 : 2; }

bool marqueursFins(const FigureCourbes& f) { return longues(f); }

}  // namespace modele
