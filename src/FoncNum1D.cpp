// A function known by its values on a grid, and its Scilab exports.
#include <foncnum/FoncNum1D.h>

#include <cstddef>
#include <utility>

#include "FichiersSortie.h"
#include "ScriptsScilab.h"
#include "messages.h"

FoncNum1D::FoncNum1D(const Grille1D* grille, std::vector<double> vals) {
    if (static_cast<std::size_t>(grille->getNbPoints()) != vals.size()) {
        messages::donneesIncompatibles();
    }
    this->grille = grille;
    this->vals = std::move(vals);
}

FoncNum1D::~FoncNum1D() = default;

std::vector<double> FoncNum1D::getVals() const { return vals; }

bool FoncNum1D::exportScilab(std::string nomFichier) const {
    const bool ecrit = fichiers::ecrire(
        nomFichier, fichiers::Mode::texte, [&](std::ostream& sortie) {
            // Copied only once the file is open.
            scripts::texte(sortie, grille->getPoints(), vals);
        });
    if (ecrit) {
        messages::fichierFini();
    }
    return ecrit;
}

bool FoncNum1D::exportScilabBin(std::string nomScript) const {
    const std::string nomDonnees = fichiers::nomDeDonnees(nomScript);
    const std::vector<double> points = grille->getPoints();
    // The data first: a script never names data that is not there.
    if (!fichiers::ecrire(nomDonnees, fichiers::Mode::binaire,
                          [&](std::ostream& sortie) {
                              scripts::donnees(sortie, points, vals);
                          })) {
        return false;
    }
    const bool ecrit = fichiers::ecrire(
        nomScript, fichiers::Mode::texte, [&](std::ostream& sortie) {
            scripts::chargeur(sortie, fichiers::nomSansDossier(nomScript),
                              fichiers::nomSansDossier(nomDonnees),
                              points.size());
        });
    if (ecrit) {
        messages::fichierFini();
    }
    return ecrit;
}
