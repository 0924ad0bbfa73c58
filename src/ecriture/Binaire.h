// The bytes of a .bin file: arrays of doubles, then the mark.
#ifndef FONCNUM_ECRITURE_BINAIRE_H
#define FONCNUM_ECRITURE_BINAIRE_H

#include <ostream>
#include <vector>

#include "fichiers/MarqueDonnees.h"

namespace ecriture {

// Each array in order, each double as 8 bytes, IEEE 754 little-endian on
// every host, then the mark that ties them to their script.
void ecrireBinaire(std::ostream& sortie,
                   const std::vector<const std::vector<double>*>& tableaux,
                   const fichiers::MarqueDonnees& marque);

}  // namespace ecriture

#endif
