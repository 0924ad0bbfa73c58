// The scripts of one sampled function, written to any stream: nothing here
// knows of files.
#ifndef FONCNUM_SCILAB_SCRIPTFONCTION_H
#define FONCNUM_SCILAB_SCRIPTFONCTION_H

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "fichiers/MarqueDonnees.h"

namespace scilab {

// The three-line script: "  x=[ ... ];", "  y=[ ... ];", "  plot2d(x,y);",
// each number as the stream's default formatting of a double writes it.
void troisLignes(std::ostream& sortie, const std::vector<double>& x,
                 const std::vector<double>& y);

// The script named marque.script that reads n points then n values from
// the .bin file nomBinaire (a name without directory), beside the script
// itself wherever it is run from and whatever it is called now, and plots
// them. It defines x and y only, once the file's size and mark are found
// to be those it was written with; otherwise it stops with an error naming
// the file, and changes no variable. Its .bin file is ecrireBinaire's of x
// then y.
void chargeur(std::ostream& sortie, const fichiers::MarqueDonnees& marque,
              const std::string& nomBinaire, std::size_t n);

}  // namespace scilab

#endif
