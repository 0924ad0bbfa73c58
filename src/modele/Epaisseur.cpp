// The thickness of a figure's lines, from its number of points.
#include "modele/Epaisseur.h"

namespace modele {

int epaisseur(const FigureCourbes& f) {
    std::size_t points = 0;
    for (const Courbe& c : f.courbes) points += c.x.size();
    return points > kPointsEnTraitEpais ? 1 : 2;
}

}  // namespace modele
