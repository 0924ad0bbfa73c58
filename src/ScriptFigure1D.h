// The script of a figure of curves: what it draws, the names it refuses,
// and its text and data, written to any stream.
#ifndef FONCNUM_SCRIPTFIGURE1D_H
#define FONCNUM_SCRIPTFIGURE1D_H

#include <foncnum/Figure1D.h>

#include <ostream>
#include <string>
#include <vector>

#include "MarqueDonnees.h"
#include "ScriptFigure.h"

namespace scripts {

// One curve of a figure: a Scilab variable nom, a struct of fields x and y.
struct Courbe {
    std::string nom;
    std::string legende;
    bool marqueurs = false;  // a marker at each point instead of a line
    bool deDonnees = false;  // given as x and y: at least one point needed
    std::vector<double> x;
    std::vector<double> y;
};

// What a figure script draws. Texts are UTF-8, as Scilab 6 reads them.
struct Figure {
    std::vector<Courbe> courbes;
    std::string titre;
    std::string axeX;
    std::string axeY;
    bool logX = false;
    bool logY = false;
    bool avecCadre = false;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    Legende legende = Legende::automatique;
    bool dessin = true;
};

// The figure script. One function reads the data, a second one draws (in a
// new figure; nothing in scilab-cli, which has no graphics, nor without
// dessin) and builds the structs; only then are the curves' names assigned,
// and the two functions removed. So the caller's workspace gains those
// structs and nothing else. Each double is written exactly.
void figure(std::ostream& sortie, const Figure& figure);

// For each curve in order, its x then its y, then the mark, as
// scripts::donnees writes them.
void donneesFigure(std::ostream& sortie, const Figure& figure,
                   const MarqueDonnees& marque);

// The same script, reading the doubles from nomDonnees beside itself, and
// checking them as scripts::chargeur does, before any variable changes.
void chargeurFigure(std::ostream& sortie, const Figure& figure,
                    const MarqueDonnees& marque, const std::string& nomDonnees);

}  // namespace scripts

#endif
