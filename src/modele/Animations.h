// What an animation shows: fields of x and time, or of x, y and time,
// played state by state, and its texts. Knows nothing of Scilab.
#ifndef FONCNUM_MODELE_ANIMATIONS_H
#define FONCNUM_MODELE_ANIMATIONS_H

#include <cstddef>
#include <string>
#include <vector>

#include "modele/Champs.h"
#include "modele/Taille.h"

namespace modele {

// Each field's y holds the times; z[i + nx*j] = u(x_i, t_j).
struct FigureAnimation {
    std::vector<Champ> champs;
    std::string titre;
    std::string axeX;
    std::string axeY;
    double duree = 4;  // seconds, the whole play
    bool dessin = true;
    Taille taille;
    int police = 0;  // points; 0, the picture's rule
};

// Fields u(x, y, t) in motion, each in its panel: champs holds each
// field's nodes, rendering and states one after the other in z (state k's
// value at (x_i, y_j) at z[i + nx*j + nx*ny*k]), memesNoeuds false when a
// state was on other nodes than the first; its times in temps, as given.
// The figure's texts, size, font and dessin are champs'.
struct FigureAnimation2D {
    FigureChamps champs;
    std::vector<std::vector<double>> temps;  // one per field
    double duree = 4;                        // seconds, the whole play
};

// The most frames a second the play shows.
inline constexpr double kImagesParSeconde = 25;

// The states shown, 0-based, in order: every state when the duration
// allows as many frames, otherwise that many spread evenly, the first and
// the last among them.
std::vector<std::size_t> etatsJoues(std::size_t etats, double duree);

}  // namespace modele

#endif
