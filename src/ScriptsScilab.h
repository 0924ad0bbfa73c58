// Text and data of the one-curve Scilab exports, written to any stream:
// nothing here knows of files.
#ifndef FONCNUM_SCRIPTSSCILAB_H
#define FONCNUM_SCRIPTSSCILAB_H

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "EcrivainScilab.h"
#include "MarqueDonnees.h"

namespace scripts {

// The three-line script: "  x=[ ... ];", "  y=[ ... ];", "  plot2d(x,y);",
// each number as the stream's default formatting of a double writes it.
void troisLignes(std::ostream& sortie, const std::vector<double>& x,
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

// Within a loader's function, the lines that set _d to the data file
// beside the running script, open it as _f, have lireDoubles read the
// nDoubles doubles, then check the file's size and mark, stopping with an
// error naming the file when either is not the one written.
void lireDonneesMarquees(EcrivainScilab& e, const MarqueDonnees& marque,
                         const std::string& nomDonnees, std::size_t nDoubles,
                         const std::function<void()>& lireDoubles);

// The name of a loader's function: no curve can take it (curves start with
// a letter), and the script removes it when done.
inline constexpr char kFonctionAuxiliaire[] = "%foncnum_";

}  // namespace scripts

#endif
