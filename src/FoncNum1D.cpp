// A function known by its values on a grid, and its Scilab exports.
#include <foncnum/FoncNum1D.h>

#include <cstddef>
#include <utility>

#include "exports/Exports.h"
#include "messages/messages.h"

FoncNum1D::FoncNum1D(const Grille1D* grille, std::vector<double> vals) {
    if (static_cast<std::size_t>(grille->getNbPoints()) != vals.size()) {
        messages::donneesIncompatibles();
    }
    this->grille = grille;
    this->vals = std::move(vals);
}

FoncNum1D::FoncNum1D(const Grille1D* grille, FonctionReelle fn)
    : FoncNum1D(grille, echantillonner(*grille, fn)) {}

FoncNum1D::~FoncNum1D() = default;

std::vector<double> FoncNum1D::getVals() const { return vals; }

bool FoncNum1D::exportScilab(const std::string& nomFichier) const {
    return exports::troisLignes(*grille, vals, nomFichier);
}

bool FoncNum1D::exportScilabBin(const std::string& nomScript) const {
    return exports::chargeurEtBinaire(*grille, vals, nomScript);
}
