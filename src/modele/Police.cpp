// The sizes of a picture's texts and lines (Police.h).
#include "modele/Police.h"

#include <algorithm>

namespace modele {

Police police(const Taille& t, int pointsChoisis, const Limites& limites) {
    double echelle = 1;
    if (t.choisie) {
        // With a default picture of 600 by 400, a chosen 1200 by 500 gives ratios 2 and 1.25, so
        // the scale is 1.25.
        echelle = std::max(1.0, std::min(static_cast<double>(t.largeur) /
                                             limites.largeurParDefaut,
                                         static_cast<double>(t.hauteur) /
                                             limites.hauteurParDefaut));
    }
    Police p;
    // A chosen picture no larger than the default on either one of its sides has scale exactly 1
    // and also keeps the language's sizes.
    if (pointsChoisis == 0 && echelle == 1) return p;
    p.parDefaut = false;
    p.base =
        pointsChoisis > 0 ? pointsChoisis : limites.pointsParDefaut * echelle;
    p.axes = 1.3 * p.base;
    p.titre = 1.5 * p.base;
    p.lignes = echelle;
    return p;
}

}  // namespace modele
