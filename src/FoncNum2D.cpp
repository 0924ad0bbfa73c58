// A function of two variables known by its values on a product of grids.
#include <foncnum/FoncNum2D.h>

#include <utility>

#include "messages/messages.h"

namespace {

std::vector<double> enUnVecteur(
    const Grille1D& gx, const Grille1D& gy,
    const std::vector<std::vector<double>>& lignes) {
    const auto nx = static_cast<std::size_t>(gx.getNbPoints());
    if (lignes.size() != static_cast<std::size_t>(gy.getNbPoints())) {
        messages::donneesIncompatibles();
    }
    // Every row checked first: the rows given hold nx*ny values, so that
    // count fits in memory.
    for (const std::vector<double>& ligne : lignes) {
        if (ligne.size() != nx) {
            messages::donneesIncompatibles();
        }
    }
    std::vector<double> vals;
    vals.reserve(nx * lignes.size());
    for (const std::vector<double>& ligne : lignes) {
        vals.insert(vals.end(), ligne.begin(), ligne.end());
    }
    return vals;
}

}  // namespace

std::size_t FoncNum2D::nombreDeValeurs(const Grille1D& gx, const Grille1D& gy) {
    const auto nx = static_cast<std::size_t>(gx.getNbPoints());
    const auto ny = static_cast<std::size_t>(gy.getNbPoints());
    // nx*ny wraps on a 32-bit system (65,536 x 65,537 gives 65,536).
    if (nx != 0 && ny > std::vector<double>().max_size() / nx) {
        messages::nombreDePointsInvalide();
    }
    return nx * ny;
}

FoncNum2D::FoncNum2D(const Grille1D* gx, const Grille1D* gy,
                     std::vector<double> valeurs)
    : grilleX(gx), grilleY(gy) {
    if (nombreDeValeurs(*gx, *gy) != valeurs.size()) {
        messages::donneesIncompatibles();
    }
    vals = std::move(valeurs);
}

FoncNum2D::FoncNum2D(const Grille1D* gx, const Grille1D* gy,
                     const std::vector<std::vector<double>>& lignes)
    : FoncNum2D(gx, gy, enUnVecteur(*gx, *gy, lignes)) {}

FoncNum2D::FoncNum2D(const Grille1D* gx, const Grille1D* gy, FonctionReelle2 fn)
    : FoncNum2D(gx, gy, echantillonner(*gx, *gy, fn)) {}

FoncNum2D::~FoncNum2D() = default;

std::vector<double> FoncNum2D::getVals() const { return vals; }
