// A picture's size in pixels: the drawing area of the figure's window, and
// of the PNG the render command writes.
#ifndef FONCNUM_MODELE_TAILLE_H
#define FONCNUM_MODELE_TAILLE_H

#include "modele/Limites.h"

namespace modele {

// The language's own size (Limites) unless choisie.
struct Taille {
    bool choisie = false;
    int largeur = 0;
    int hauteur = 0;
};

// Whether a picture of that size can be drawn: each side from 1 to
// limites.coteMax pixels.
inline bool tailleAcceptable(const Taille& t, const Limites& limites) {
    return !t.choisie || (t.largeur >= 1 && t.largeur <= limites.coteMax &&
                          t.hauteur >= 1 && t.hauteur <= limites.coteMax);
}

}  // namespace modele

#endif
