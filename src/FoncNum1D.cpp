#include "FoncNum1D.h"

#include <cstddef>
#include <fstream>
#include <utility>

#include "EcrivainScilab.h"
#include "messages.h"

FoncNum1D::FoncNum1D(const Grille1D* grille, std::vector<double> vals) {
    if (static_cast<std::size_t>(grille->getNbPoints()) != vals.size()) {
        messages::donneesIncompatibles();
    }
    this->grille = grille;
    this->vals = std::move(vals);
}

FoncNum1D::FoncNum1D(const Grille1D* grille, FonctionReelle fn)
    : grille(grille) {
    const int n = grille->getNbPoints();
    vals.resize(static_cast<std::size_t>(n));
    const std::vector<double> points = grille->getPoints();
    for (std::size_t i = 0; i < vals.size(); ++i) {
        vals[i] = fn(points[i]);
    }
}

FoncNum1D::~FoncNum1D() = default;

std::vector<double> FoncNum1D::getVals() const { return vals; }

bool FoncNum1D::exportScilab(std::string nomFichier) const {
    std::ofstream fichier(nomFichier);
    if (!fichier) {
        messages::erreurOuverture();
        return false;
    }
    const std::vector<double> points = grille->getPoints();
    EcrivainScilab ecrivain(fichier);
    ecrivain.texte("  x=[");
    for (double x : points) {
        ecrivain.espaceNombre(x);
    }
    ecrivain.texte(" ];\n  y=[");
    for (double y : vals) {
        ecrivain.espaceNombre(y);
    }
    ecrivain.texte(" ];\n  plot2d(x,y);\n");
    ecrivain.vider();
    fichier.close();
    if (!fichier) {
        messages::erreurEcriture();
        return false;
    }
    messages::fichierFini();
    return true;
}
