// A function known by its values on a grid, and its Scilab exports.
#include <foncnum/FoncNum1D.h>

#include <cstddef>
#include <utility>

#include "exports/Exports.h"
#include "messages/messages.h"

// Pairs a grid with one value per point and passes both to the exports. The grid is kept by
// pointer and not owned, so it must outlive this object. The constructor from a function samples
// the grid, then delegates to the one that checks the count.
FoncNum1D::FoncNum1D(const Grille1D* g, std::vector<double> valeurs) {
    if (static_cast<std::size_t>(g->getNbPoints()) != valeurs.size()) {
        messages::donneesIncompatibles();
    }
    grille = g;
    vals = std::move(valeurs);
}

FoncNum1D::FoncNum1D(const Grille1D* g, FonctionReelle fn)
    : FoncNum1D(g, echantillonner(*g, fn)) {}

FoncNum1D::~FoncNum1D() = default;

std::vector<double> FoncNum1D::getVals() const { return vals; }

bool FoncNum1D::exportScilab(const std::string& nomFichier) const {
    return exports::troisLignes(*grille, vals, nomFichier);
}

bool FoncNum1D::exportScilabBin(const std::string& nomScript) const {
    return exports::chargeurEtBinaire(*grille, vals, nomScript);
}
