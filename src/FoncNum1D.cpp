// A function known by its values on a grid, and its Scilab exports.
#include <foncnum/FoncNum1D.h>

#include <cstddef>
#include <utility>

#include "FichiersSortie.h"
#include "MarqueDonnees.h"
#include "ScriptsScilab.h"
#include "messages.h"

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
    return fichiers::exporter(nomFichier, [&](std::ostream& sortie) {
        // Copied only once the file is open.
        scripts::troisLignes(sortie, grille->getPoints(), vals);
    });
}

bool FoncNum1D::exportScilabBin(const std::string& nomScript) const {
    const fichiers::NomsBinaires noms = fichiers::nomsBinaires(nomScript);
    const MarqueDonnees marque =
        MarqueDonnees::nouvelle(noms.scriptSansDossier);
    const std::vector<double> points = grille->getPoints();
    return fichiers::exporterAvecDonnees(
        noms,
        [&](std::ostream& sortie) {
            scripts::donnees(sortie, points, vals, marque);
        },
        [&](std::ostream& sortie) {
            scripts::chargeur(sortie, marque, noms.donneesSansDossier,
                              points.size());
        });
}
