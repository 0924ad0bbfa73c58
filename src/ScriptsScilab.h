// Text and data of the Scilab exports, written to any stream: nothing here
// knows of files.
#ifndef FONCNUM_SCRIPTSSCILAB_H
#define FONCNUM_SCRIPTSSCILAB_H

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace scripts {

// The three-line script: "  x=[ ... ];", "  y=[ ... ];", "  plot2d(x,y);",
// each number as the stream's default formatting of a double writes it.
void texte(std::ostream& sortie, const std::vector<double>& x,
           const std::vector<double>& y);

// x then y, each double as 8 bytes, IEEE 754 little-endian on every host.
void donnees(std::ostream& sortie, const std::vector<double>& x,
             const std::vector<double>& y);

// The script that reads n points then n values from nomDonnees (a name
// without directory), beside the script itself, and plots them.
void chargeur(std::ostream& sortie, const std::string& nomScript,
              const std::string& nomDonnees, std::size_t n);

}  // namespace scripts

#endif
