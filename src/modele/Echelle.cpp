// The value scale of fields: the shared colour scale, round levels.
#include "modele/Echelle.h"

#include <cmath>

#include "modele/Bornes.h"

namespace modele {

void echelleCommune(const std::vector<const std::vector<double>*>& valeurs,
                    double& min, double& max) {
    bool une = false;
    for (const std::vector<double>* v : valeurs) {
        for (double z : *v) {
            if (!std::isfinite(z)) continue;
            if (!une) {
                min = max = z;
                une = true;
            }
            min = std::fmin(min, z);
            max = std::fmax(max, z);
        }
    }
    if (!une) {
        min = 0;
        max = 1;
    } else if (!(min < max)) {
        elargir(min, max);
    }
}

std::vector<double> niveaux(double min, double max) {
    std::vector<double> liste;
    const double etendue = max - min;
    if (!(etendue > 0) || !std::isfinite(etendue)) return liste;
    const double brut = etendue / 10;
    const double puissance = std::pow(10.0, std::floor(std::log10(brut)));
    // The round step nearest to a tenth of the range, in ratio.
    double pas = puissance;
    for (double facteur : {2.0, 5.0, 10.0}) {
        if (std::fabs(std::log(facteur * puissance / brut)) <
            std::fabs(std::log(pas / brut))) {
            pas = facteur * puissance;
        }
    }
    for (double k = std::floor(min / pas) + 1; k * pas < max; ++k) {
        liste.push_back(k * pas);
    }
    return liste;
}

}  // namespace modele
