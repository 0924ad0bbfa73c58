// Scilab's limits, as measured (Limites.h).
#include "scilab/Limites.h"

#include <algorithm>
#include <cfloat>

#include "fichiers/NomsFichiers.h"
#include "scilab/Noms.h"

namespace scilab {
namespace {

bool lettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool identifiant(const std::string& nom) {
    if (nom.empty() || !lettre(nom[0])) {
        return false;
    }
    return std::all_of(nom.begin(), nom.end(), [](char c) {
        return lettre(c) || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

const modele::Limites& limites() {
    static const modele::Limites kScilab = {
        identifiant, fichiers::utf8, kLongueurMaxDesNoms, 10000, 610, 460, 10,
        // Rendered by the render command: 10^5 points of 2-pixel lines
        // draw in 1.2 times a 10-point figure, 2*10^5 in 4.5 times, 4*10^5
        // in 75 times.
        DBL_MIN, 60, 30, 5000, 100000, 10000, 100000,
        // Measured in scilab-cli 6.1.1: a figure of 2*10^6 values loads in
        // 1.9 s and 1.7 GB, 4*10^6 in 6.5 s and 3.3 GB; the three-line
        // script of 2*10^5 points (4*10^5 values) takes 10 s.
        2000000, 400000};
    return kScilab;
}

}  // namespace scilab
