// The thickness of a figure's lines and markers, from its number of
// points.
#include "modele/Epaisseur.h"

namespace modele {

Trait trait(const FigureCourbes& f, const Limites& limites) {
    std::size_t points = 0;
    for (const Courbe& c : f.courbes) points += c.x.size();
    const bool longues = points > limites.pointsEnTraitEpais;
    return {longues ? 1 : 2, longues, points <= limites.pointsLisses};
}

}  // namespace modele
