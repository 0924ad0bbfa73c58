// What a figure of curves in space shows: its curves (x(t), y(t), z(t)),
// its texts, its view. Knows nothing of Scilab.
#ifndef FONCNUM_MODELE_COURBES3D_H
#define FONCNUM_MODELE_COURBES3D_H

#include <cstddef>
#include <string>
#include <vector>

#include "modele/Limites.h"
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

// How many of a curve's n points are drawn when the figure's curves hold
// total: all up to limites.pointsEn3D in all (Scilab draws 10^5 points of
// 3-D lines in 50 s), otherwise its share of those, 2 at least.
inline std::size_t pointsTraces(std::size_t n, std::size_t total,
                                const Limites& limites) {
    if (total <= limites.pointsEn3D || n <= 2) return n;
    const std::size_t part = limites.pointsEn3D * n / total;
    return part < 2 ? 2 : part;
}

}  // namespace modele

#endif
