// A figure of curves: what the user sets, kept in its model until export.
#include <foncnum/Figure1D.h>

#include <string>
#include <utility>
#include <vector>

#include "ContenusDesFigures.h"
#include "exports/Exports.h"
#include "modele/Courbes.h"

namespace {

// Setters write into one modele::FigureCourbes, reached through modifiable(), and the ajouter
// overloads append curves to it in call order. Values are stored as given, with no check at this
// stage. Both exports read the model back through contenu.lire() and pass it to exports; when
// lire() gives null, they pass this empty model instead, so both cases take the same path.
const modele::FigureCourbes kVide;

}  // namespace

Figure1D::Figure1D() = default;

Figure1D::Figure1D(const Figure1D& autre) = default;

Figure1D& Figure1D::operator=(const Figure1D& autre) = default;

Figure1D::Figure1D(Figure1D&& autre) noexcept = default;

Figure1D& Figure1D::operator=(Figure1D&& autre) noexcept = default;

Figure1D::~Figure1D() = default;

Figure1D::Contenu& Figure1D::modifiable() { return contenu.modifiable(); }

void Figure1D::titre(std::string texte) {
    modifiable().figure.titre = std::move(texte);
}

void Figure1D::etiquettes(std::string axeX, std::string axeY) {
    modifiable().figure.axeX = std::move(axeX);
    modifiable().figure.axeY = std::move(axeY);
}

void Figure1D::echelleLog(bool axeX, bool axeY) {
    modifiable().figure.logX = axeX;
    modifiable().figure.logY = axeY;
}

void Figure1D::cadre(double xmin, double xmax, double ymin, double ymax) {
    // The flag tells a chosen frame from none. No setter here lowers it again, so a second call
    // just replaces the four bounds.
    modifiable().figure.avecCadre = true;
    modifiable().figure.cadre = {xmin, xmax, ymin, ymax};
}

void Figure1D::legende(Legende position) {
    modifiable().figure.coinLegende = position;
}

void Figure1D::dessin(bool afficher) { modifiable().figure.dessin = afficher; }

void Figure1D::taille(int largeur, int hauteur) {
    modifiable().figure.taille = {true, largeur, hauteur};
}

void Figure1D::police(int points) { modifiable().figure.police = points; }

// Styles go in a list of their own, not matched against the curves here: a style may come before
// its curve, and repeats for one name are kept in call order.
void Figure1D::style(const std::string& nom, Style style) {
    modifiable().figure.styles.push_back({nom, std::move(style)});
}

void Figure1D::ajouter(const FoncNum1D& courbe, std::string nom,
                       std::string legende, Trace trace) {
    modele::Courbe c;
    c.nom = std::move(nom);
    c.legende = std::move(legende);
    // Two independent tests: Trace::points gives markers without a line, Trace::ligne a line
    // without markers, and a value that is neither gives both.
    c.marqueurs = trace != Trace::ligne;
    c.ligne = trace != Trace::points;
    c.x = courbe.grille->getPoints();
    c.y = courbe.getVals();
    modifiable().figure.courbes.push_back(std::move(c));
}

void Figure1D::ajouter(std::vector<double> x, std::vector<double> y,
                       std::string nom, std::string legende, Trace trace) {
    modele::Courbe c;
    c.nom = std::move(nom);
    c.legende = std::move(legende);
    c.marqueurs = trace != Trace::ligne;
    c.ligne = trace != Trace::points;
    // Marks a curve given as bare vectors; the overload that takes a FoncNum1D leaves this flag at
    // its default.
    c.sansGrille = true;
    c.x = std::move(x);
    c.y = std::move(y);
    modifiable().figure.courbes.push_back(std::move(c));
}

bool Figure1D::exportScilab(const std::string& nomFichier) const {
    return exports::script(contenu.lire() ? contenu.lire()->figure : kVide,
                           nomFichier);
}

bool Figure1D::exportScilabBin(const std::string& nomScript) const {
    return exports::scriptEtBinaire(
        contenu.lire() ? contenu.lire()->figure : kVide, nomScript);
}
