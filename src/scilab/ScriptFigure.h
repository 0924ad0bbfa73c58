// The script of a figure of any kind, written top to bottom to any stream:
// the reading of its arrays, its drawing, its structs.
#ifndef FONCNUM_SCILAB_SCRIPTFIGURE_H
#define FONCNUM_SCILAB_SCRIPTFIGURE_H

#include <ostream>
#include <string>
#include <vector>

#include "fichiers/MarqueDonnees.h"

namespace scilab {

// Figure is a kind of figure of the model: modele::FigureCourbes,
// modele::FigureChamps, modele::FigureAnimation, modele::FigureAnimation2D,
// modele::FigureCourbes3D or modele::FigurePlanche (each instantiated in
// ScriptFigure.cpp, beside its inventaire and dessiner).

// The script with every double written exactly. One function reads the
// arrays, a second one draws (in a new figure; nothing in scilab-cli, which
// has no graphics, nor without dessin) and builds the structs; only then
// are the structs' names assigned, and the two functions removed. So the
// caller's workspace gains those structs and nothing else.
template <typename Figure>
void scriptFigure(std::ostream& sortie, const Figure& f);

// The same script, reading the doubles from the .bin file nomBinaire
// beside itself, and checking its size and mark before any variable
// changes; otherwise it stops with an error naming the file.
template <typename Figure>
void chargeurFigure(std::ostream& sortie, const Figure& f,
                    const fichiers::MarqueDonnees& marque,
                    const std::string& nomBinaire);

// The arrays of doubles that loader reads, in order: what the mark's
// checksum covers.
template <typename Figure>
std::vector<const std::vector<double>*> donneesFigure(const Figure& f);

}  // namespace scilab

#endif
