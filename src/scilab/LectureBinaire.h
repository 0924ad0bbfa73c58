// The lines with which a script reads its .bin file: found beside the
// script, opened, its arrays read, its size, mark and checksum checked.
#ifndef FONCNUM_SCILAB_LECTUREBINAIRE_H
#define FONCNUM_SCILAB_LECTUREBINAIRE_H

#include <cstddef>
#include <string>

#include "fichiers/MarqueDonnees.h"
#include "scilab/EcrivainScilab.h"

namespace scilab::lecture {

// Within a function: sets _chemin to the .bin file nomBinaire (a name
// without directory) beside the running script, wherever it is run from
// and whatever it is called now, and opens it as _fd; stops with an error
// naming the file when it cannot.
void ouvrir(EcrivainScilab& e, const fichiers::MarqueDonnees& marque,
            const std::string& nomBinaire);
// Reads a rangs x colonnes array from _fd into the variable: a row as it
// comes, a matrix shaped first.
void lire(EcrivainScilab& e, const std::string& variable, std::size_t rangs,
          std::size_t colonnes);
// Reads the mark, then the doubles again as words for their checksum,
// closes _fd, and stops with an error naming the file unless the file's
// size (nDoubles doubles and the mark), mark and checksum are those
// written; no variable of the caller has changed by then.
void verifier(EcrivainScilab& e, const fichiers::MarqueDonnees& marque,
              std::size_t nDoubles);

}  // namespace scilab::lecture

#endif
