// What a figure of curves shows: its curves and texts, its axes, its frame
// and the legend's corner, as the user set them. Knows nothing of Scilab.
#ifndef FONCNUM_MODELE_COURBES_H
#define FONCNUM_MODELE_COURBES_H

#include <foncnum/Figure1D.h>

#include <string>
#include <vector>

#include "modele/Taille.h"

namespace modele {

// Least and greatest x and y of a figure's axes.
struct Bornes {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// One curve: the name of its struct, its legend's text, its points.
struct Courbe {
    std::string nom;
    std::string legende;
    bool marqueurs = false;   // a marker at each point
    bool ligne = true;        // a line through the points
    bool sansGrille = false;  // given as x and y: at least one point needed
    std::vector<double> x;
    std::vector<double> y;
};

// A style given for the curve of that name.
struct StyleNomme {
    std::string nom;
    Style style;
};

// Texts are UTF-8, as Scilab 6 reads them.
struct FigureCourbes;

// The style the figure gives the curve of that name: the last one given,
// or the default.
Style styleDe(const FigureCourbes& f, const std::string& nom);

struct FigureCourbes {
    std::vector<Courbe> courbes;
    // In the order given: the last for a name holds.
    std::vector<StyleNomme> styles;
    std::string titre;
    std::string axeX;
    std::string axeY;
    bool logX = false;
    bool logY = false;
    bool avecCadre = false;
    Bornes cadre;  // the user's frame, when avecCadre
    Legende coinLegende = Legende::automatique;
    Taille taille;
    int police = 0;  // points; 0, the picture's rule
    bool dessin = true;
};

inline Style styleDe(const FigureCourbes& f, const std::string& nom) {
    Style style;
    for (const StyleNomme& s : f.styles) {
        if (s.nom == nom) style = s.style;
    }
    return style;
}

}  // namespace modele

#endif
