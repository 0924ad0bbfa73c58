// The bytes of a .bin file, through a buffer.
#include "ecriture/Binaire.h"

#include "ecriture/Tampon.h"

namespace ecriture {

void ecrireBinaire(std::ostream& sortie,
                   const std::vector<const std::vector<double>*>& tableaux,
                   const fichiers::MarqueDonnees& marque) {
    Tampon t(sortie);
    for (const std::vector<double>* valeurs : tableaux) {
        t.doubles(valeurs->data(), valeurs->size());
    }
    t.ecrire(marque.octets());
    t.vider();
}

}  // namespace ecriture
