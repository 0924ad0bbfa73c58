// The bytes of a .bin file, written through the Scilab writer's buffer.
#include "scilab/Binaire.h"

#include "scilab/EcrivainScilab.h"

namespace scilab {

void ecrireBinaire(std::ostream& sortie,
                   const std::vector<const std::vector<double>*>& tableaux,
                   const fichiers::MarqueDonnees& marque) {
    EcrivainScilab e(sortie);
    for (const std::vector<double>* valeurs : tableaux) {
        e.binaire(valeurs->data(), valeurs->size());
    }
    e.ecrire(marque.octets());
    e.vider();
}

}  // namespace scilab
