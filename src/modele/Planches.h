// What a window of several figures shows: figures of curves and of fields,
// each keeping its own rules, their panels in one grid under one title.
// Knows nothing of Scilab.
#ifndef FONCNUM_MODELE_PLANCHES_H
#define FONCNUM_MODELE_PLANCHES_H

#include <cstddef>
#include <string>
#include <vector>

#include "modele/Champs.h"
#include "modele/Courbes.h"
#include "modele/Taille.h"

namespace modele {

// One figure of the window, held by the figure that was added: a figure
// of curves (one panel) or of fields (its panels). Its own size, font and
// dessin are the window's.
struct PartieDePlanche {
    const FigureCourbes* courbes = nullptr;
    const FigureChamps* champs = nullptr;
};

struct FigurePlanche {
    std::vector<PartieDePlanche> parties;  // in the order added
    std::string titre;
    Taille taille;
    int police = 0;  // points; 0, the picture's rule
    bool dessin = true;
};

// The panels a part takes: one for curves, one per field.
inline std::size_t panneaux(const PartieDePlanche& p) {
    return p.champs ? p.champs->champs.size() : 1;
}

inline std::size_t panneaux(const FigurePlanche& f) {
    std::size_t n = 0;
    for (const PartieDePlanche& p : f.parties) n += panneaux(p);
    return n;
}

}  // namespace modele

#endif
