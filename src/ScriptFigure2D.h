// The script of a figure of fields: what it draws, and its text and data,
// written to any stream.
#ifndef FONCNUM_SCRIPTFIGURE2D_H
#define FONCNUM_SCRIPTFIGURE2D_H

#include <foncnum/Figure2D.h>

#include <ostream>
#include <string>
#include <vector>

#include "MarqueDonnees.h"

namespace scripts {

// One field: a Scilab variable nom, a struct of fields x, y and z.
struct Champ {
    std::string nom;
    std::string legende;
    Rendu2D rendu = Rendu2D::carte;
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> z;  // z[i + nx*j] = u(x_i, y_j)
};

struct Figure2D {
    std::vector<Champ> champs;
    std::string titre;
    std::string axeX;
    std::string axeY;
    std::string axeZ;
    bool dessin = true;
};

// The figure script, on the skeleton of the curves' (ScriptFigure.h). Each
// double is written exactly.
void figure2D(std::ostream& sortie, const Figure2D& figure);

// For each field in order, its x, its y, then its z, then the mark.
void donneesFigure2D(std::ostream& sortie, const Figure2D& figure,
                     const MarqueDonnees& marque);

// The same script, reading the doubles from nomDonnees beside itself.
void chargeurFigure2D(std::ostream& sortie, const Figure2D& figure,
                      const MarqueDonnees& marque,
                      const std::string& nomDonnees);

}  // namespace scripts

#endif
