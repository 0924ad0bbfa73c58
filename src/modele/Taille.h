// A picture's size in pixels: the drawing area of the figure's window, and
// of the PNG the render command writes.
#ifndef FONCNUM_MODELE_TAILLE_H
#define FONCNUM_MODELE_TAILLE_H

namespace modele {

// Each side from 1 to kCoteMax pixels: 10,000 x 10,000 draws in a few
// seconds, 16,385 x 16,385 aborts the graphical Scilab.
inline constexpr int kCoteMax = 10000;

// Scilab's own size (610 x 460) unless choisie.
struct Taille {
    bool choisie = false;
    int largeur = 0;
    int hauteur = 0;
};

// Whether Scilab can draw a picture of that size.
inline bool tailleAcceptable(const Taille& t) {
    return !t.choisie || (t.largeur >= 1 && t.largeur <= kCoteMax &&
                          t.hauteur >= 1 && t.hauteur <= kCoteMax);
}

}  // namespace modele

#endif
