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
    std::vector<double> vals;
    vals.reserve(nx * lignes.size());
    for (const std::vector<double>& ligne : lignes) {
        if (ligne.size() != nx) {
            messages::donneesIncompatibles();
        }
        vals.insert(vals.end(), ligne.begin(), ligne.end());
    }
    return vals;
}

}  // namespace

FoncNum2D::FoncNum2D(const Grille1D* gx, const Grille1D* gy,
                     std::vector<double> valeurs)
    : grilleX(gx), grilleY(gy) {
    if (static_cast<std::size_t>(gx->getNbPoints()) *
            static_cast<std::size_t>(gy->getNbPoints()) !=
        valeurs.size()) {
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
