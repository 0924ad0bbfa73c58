// Every export of the public classes, into one file or a pair: a figure
// checked, its script and .bin file written, the outcome reported.
#ifndef FONCNUM_EXPORTS_EXPORTS_H
#define FONCNUM_EXPORTS_EXPORTS_H

#include <foncnum/Grille1D.h>

#include <string>
#include <vector>

namespace exports {

// Figure is a kind of figure of the model (modele::FigureCourbes,
// modele::FigureChamps, modele::FigureAnimation, modele::FigureAnimation2D,
// modele::FigureCourbes3D, modele::FigurePlanche),
// instantiated in Exports.cpp.

// Refused, with one message and nothing written, when modele::acceptable
// refuses it; otherwise written as fichiers::exporter does.
template <typename Figure>
bool script(const Figure& f, const std::string& nom);

// The same, the doubles in a .bin file beside the script, the pair written
// as fichiers::exporterAvecBinaire does.
template <typename Figure>
bool scriptEtBinaire(const Figure& f, const std::string& nomScript);

// The one-function exports, the grid's points then the values: three
// lines, or a loader and its .bin file.
bool troisLignes(const Grille1D& grille, const std::vector<double>& vals,
                 const std::string& nom);
bool chargeurEtBinaire(const Grille1D& grille, const std::vector<double>& vals,
                       const std::string& nomScript);

}  // namespace exports

#endif
