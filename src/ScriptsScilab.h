// Text and data of the Scilab exports, written to any stream: nothing here
// knows of files.
#ifndef FONCNUM_SCRIPTSSCILAB_H
#define FONCNUM_SCRIPTSSCILAB_H

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "MarqueDonnees.h"

namespace scripts {

// The three-line script: "  x=[ ... ];", "  y=[ ... ];", "  plot2d(x,y);",
// each number as the stream's default formatting of a double writes it.
void texte(std::ostream& sortie, const std::vector<double>& x,
           const std::vector<double>& y);

// x then y, each double as 8 bytes, IEEE 754 little-endian on every host,
// then the mark that ties them to their script.
void donnees(std::ostream& sortie, const std::vector<double>& x,
             const std::vector<double>& y, const MarqueDonnees& marque);

// The script named marque.script that reads n points then n values from
// nomDonnees (a name without directory), beside the script itself wherever
// it is run from and whatever it is called now, and plots them. It defines
// x and y only, once the file's size and mark are found to be those it was
// written with; otherwise it stops with an error naming the data file, and
// changes no variable.
void chargeur(std::ostream& sortie, const MarqueDonnees& marque,
              const std::string& nomDonnees, std::size_t n);

// One curve of a figure: a Scilab variable nom, a struct of fields x and y.
struct Courbe {
    std::string nom;
    std::string legende;
    bool points = false;  // markers instead of a line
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
};

// Names that the figure scripts call or use as keywords: no curve may take
// one, or the script would call its own struct.
const std::vector<std::string>& nomsReserves();

// The figure script: one function named after the first curve, returning
// every curve's struct, called once; so the caller's workspace gains those
// structs and nothing else. Each double is written exactly. It draws in a
// new figure, except in scilab-cli, which has no graphics.
void figure(std::ostream& sortie, const Figure& figure);

// For each curve in order, its x then its y, then the mark, as donnees
// writes them.
void donneesFigure(std::ostream& sortie, const Figure& figure,
                   const MarqueDonnees& marque);

// The same script, reading the structs from nomDonnees beside itself, and
// checking them as chargeur does.
void chargeurFigure(std::ostream& sortie, const Figure& figure,
                    const MarqueDonnees& marque, const std::string& nomDonnees);

}  // namespace scripts

#endif
