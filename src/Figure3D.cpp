// A figure of curves in space: what the user sets, kept in its model until
// export.
#include <foncnum/Figure3D.h>

#include <utility>

#include "exports/Exports.h"
#include "modele/Courbes3D.h"

// Setters fill this model through modifiable(), ajouter appends curves to it in call order, and
// the exports read it back through contenu.lire(), with kVide in its place when that gives null.
// The struct is defined in this source, ahead of the defaulted constructors, assignments and
// destructor, so that Contenu is a complete type where they are defined.
struct Figure3D::Contenu {
    modele::FigureCourbes3D figure;
};

namespace {

const modele::FigureCourbes3D kVide;

}  // namespace

Figure3D::Figure3D() = default;

Figure3D::Figure3D(const Figure3D& autre) = default;

Figure3D& Figure3D::operator=(const Figure3D& autre) = default;

Figure3D::Figure3D(Figure3D&& autre) noexcept = default;

Figure3D& Figure3D::operator=(Figure3D&& autre) noexcept = default;

Figure3D::~Figure3D() = default;

Figure3D::Contenu& Figure3D::modifiable() { return contenu.modifiable(); }

void Figure3D::titre(std::string texte) {
    modifiable().figure.titre = std::move(texte);
}

void Figure3D::etiquettes(std::string axeX, std::string axeY,
                          std::string axeZ) {
    modifiable().figure.axeX = std::move(axeX);
    modifiable().figure.axeY = std::move(axeY);
    modifiable().figure.axeZ = std::move(axeZ);
}

void Figure3D::vue(double alpha, double theta) {
    // Records that angles were given, whatever their values: vue(0, 0) is a choice too, which
    // alpha and theta alone could not show.
    modifiable().figure.vueChoisie = true;
    modifiable().figure.alpha = alpha;
    modifiable().figure.theta = theta;
}

void Figure3D::taille(int largeur, int hauteur) {
    // The leading true goes in with the two dimensions, so each call replaces the whole size at
    // once.
    modifiable().figure.taille = {true, largeur, hauteur};
}

void Figure3D::police(int points) { modifiable().figure.police = points; }

void Figure3D::dessin(bool afficher) { modifiable().figure.dessin = afficher; }

void Figure3D::ajouter(std::vector<double> x, std::vector<double> y,
                       std::vector<double> z, std::string nom,
                       std::string legende) {
    modele::Courbe3D c;
    c.nom = std::move(nom);
    c.legende = std::move(legende);
    c.x = std::move(x);
    c.y = std::move(y);
    c.z = std::move(z);
    // The curve is built in full before modifiable() is called, then moved in, so its three arrays
    // are not copied again.
    modifiable().figure.courbes.push_back(std::move(c));
}

bool Figure3D::exportScilab(const std::string& nomFichier) const {
    return exports::script(contenu.lire() ? contenu.lire()->figure : kVide,
                           nomFichier);
}

bool Figure3D::exportScilabBin(const std::string& nomScript) const {
    return exports::scriptEtBinaire(
        contenu.lire() ? contenu.lire()->figure : kVide, nomScript);
}
