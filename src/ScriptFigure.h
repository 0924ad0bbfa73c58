// What the figure scripts share: the two functions and the calls around
// them, their helpers' names, and the names no struct may take.
#ifndef FONCNUM_SCRIPTFIGURE_H
#define FONCNUM_SCRIPTFIGURE_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "EcrivainScilab.h"

namespace scripts {

// Names no curve or field may take: Scilab's keywords, the names it
// protects (in scilab-cli and in the graphical Scilab), and the functions
// the script calls before the structs' names are cleared for them.
const std::vector<std::string>& nomsReserves();

// _x1, _y1...: the helpers of the script's functions start with "_", which
// no struct's name can, so they never hide one.
std::string auxiliaire(const char* nom, std::size_t k);

// v in the shortest text that reads back as itself.
std::string nombreExact(double v);

// The lines that set cible (a property: _a.title.text) to texte, through
// the helper _t, whatever the text's length and bytes.
void affecterAuTexte(EcrivainScilab& e, const std::string& cible,
                     const std::string& texte);

// One function, %foncnum_donnees, whose body lireDonnees writes and which
// returns the list of the helpers vecteurs; a second, %foncnum_figure(_d),
// whose drawing dessiner writes and which returns the list of structs;
// then the calls: the data read first (a loader may stop there, having
// changed nothing), the structs' names cleared (a struct left by an earlier
// run would hide a function the drawing calls), the drawing, and the
// structs assigned last, under noms. The caller's workspace gains those
// structs and nothing else.
void squeletteFigure(EcrivainScilab& e, const std::vector<std::string>& noms,
                     const std::vector<std::string>& vecteurs,
                     const std::vector<std::string>& structs,
                     const std::function<void()>& lireDonnees,
                     const std::function<void()>& dessiner);

}  // namespace scripts

#endif
