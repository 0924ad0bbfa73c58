// What a figure of curves in space shows: its curves (x(t), y(t), z(t)),
// its texts, its view. Knows nothing of Scilab.
#ifndef FONCNUM_MODELE_COURBES3D_H
#define FONCNUM_MODELE_COURBES3D_H

#include <string>
#include <vector>

#include "modele/Taille.h"

namespace modele {

struct Courbe3D {
    std::string nom;
    std::string legende;
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> z;
};

struct FigureCourbes3D {
    std::vector<Courbe3D> courbes;
    std::string titre;
    std::string axeX;
    std::string axeY;
    std::string axeZ;
    // The view, in degrees, when chosen: the elevation's complement alpha
    // and the azimuth theta, as the language's 3-D axes take them.
    bool vueChoisie = false;
    double alpha = 0;
    double theta = 0;
    Taille taille;
    int police = 0;  // points; 0, the picture's rule
    bool dessin = true;
};

}  // namespace modele

#endif
