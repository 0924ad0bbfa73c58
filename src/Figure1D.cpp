// A figure of curves: what the user sets, kept in its model until export.
#include <foncnum/Figure1D.h>

#include <string>
#include <utility>
#include <vector>

#include "exports/Exports.h"
#include "modele/Courbes.h"

struct Figure1D::Contenu {
    modele::FigureCourbes figure;
};

Figure1D::Figure1D() : contenu(std::make_unique<Contenu>()) {}

Figure1D::Figure1D(const Figure1D& autre)
    : contenu(std::make_unique<Contenu>(*autre.contenu)) {}

Figure1D& Figure1D::operator=(const Figure1D& autre) {
    *contenu = *autre.contenu;
    return *this;
}

Figure1D::Figure1D(Figure1D&& autre) : contenu(std::make_unique<Contenu>()) {
    contenu.swap(autre.contenu);
}

Figure1D& Figure1D::operator=(Figure1D&& autre) {
    if (this != &autre) {
        contenu.swap(autre.contenu);
        *autre.contenu = Contenu();
    }
    return *this;
}

Figure1D::~Figure1D() = default;

void Figure1D::titre(std::string texte) {
    contenu->figure.titre = std::move(texte);
}

void Figure1D::etiquettes(std::string axeX, std::string axeY) {
    contenu->figure.axeX = std::move(axeX);
    contenu->figure.axeY = std::move(axeY);
}

void Figure1D::echelleLog(bool axeX, bool axeY) {
    contenu->figure.logX = axeX;
    contenu->figure.logY = axeY;
}

void Figure1D::cadre(double xmin, double xmax, double ymin, double ymax) {
    contenu->figure.avecCadre = true;
    contenu->figure.cadre = {xmin, xmax, ymin, ymax};
}

void Figure1D::legende(Legende position) {
    contenu->figure.coinLegende = position;
}

void Figure1D::dessin(bool afficher) { contenu->figure.dessin = afficher; }

void Figure1D::ajouter(const FoncNum1D& courbe, std::string nom,
                       std::string legende, Trace trace) {
    modele::Courbe c;
    c.nom = std::move(nom);
    c.legende = std::move(legende);
    c.marqueurs = trace == Trace::points;
    c.x = courbe.grille->getPoints();
    c.y = courbe.getVals();
    contenu->figure.courbes.push_back(std::move(c));
}

void Figure1D::ajouter(std::vector<double> x, std::vector<double> y,
                       std::string nom, std::string legende, Trace trace) {
    modele::Courbe c;
    c.nom = std::move(nom);
    c.legende = std::move(legende);
    c.marqueurs = trace == Trace::points;
    c.sansGrille = true;
    c.x = std::move(x);
    c.y = std::move(y);
    contenu->figure.courbes.push_back(std::move(c));
}

bool Figure1D::exportScilab(const std::string& nomFichier) const {
    return exports::script(contenu->figure, nomFichier);
}

bool Figure1D::exportScilabBin(const std::string& nomScript) const {
    return exports::scriptEtBinaire(contenu->figure, nomScript);
}
