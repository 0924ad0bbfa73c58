// An animation: what the user sets, kept in its model until export.
#include <foncnum/Animation1D.h>

#include <utility>

#include "exports/Exports.h"
#include "modele/Animations.h"

// Collects the settings and fields of an animation in a model, then hands that model to the export
// functions. The setters and ajouter write through modifiable() and check none of their arguments
// here; the two exports only read, through contenu.lire(), and return the export function's
// result. Setters may come in any order before an export, and a repeated one replaces the earlier
// value.
struct Animation1D::Contenu {
    modele::FigureAnimation animation;
};

namespace {

// Read in place of the model when contenu.lire() gives null, so an export always has a model to
// pass on.
const modele::FigureAnimation kVide;

}  // namespace

Animation1D::Animation1D() = default;

Animation1D::Animation1D(const Animation1D& autre) = default;

Animation1D& Animation1D::operator=(const Animation1D& autre) = default;

Animation1D::Animation1D(Animation1D&& autre) noexcept = default;

Animation1D& Animation1D::operator=(Animation1D&& autre) noexcept = default;

Animation1D::~Animation1D() = default;

Animation1D::Contenu& Animation1D::modifiable() { return contenu.modifiable(); }

void Animation1D::titre(std::string texte) {
    modifiable().animation.titre = std::move(texte);
}

void Animation1D::etiquettes(std::string axeX, std::string axeY) {
    modifiable().animation.axeX = std::move(axeX);
    modifiable().animation.axeY = std::move(axeY);
}

void Animation1D::duree(double secondes) {
    modifiable().animation.duree = secondes;
}

void Animation1D::taille(int largeur, int hauteur) {
    modifiable().animation.taille = {true, largeur, hauteur};
}

void Animation1D::police(int points) { modifiable().animation.police = points; }

void Animation1D::dessin(bool afficher) {
    modifiable().animation.dessin = afficher;
}

void Animation1D::ajouter(const FoncNum2D& u, std::string nom,
                          std::string legende) {
    // The field is built whole before modifiable() is called, so a copy that runs out of memory
    // leaves the animation as it was. Nodes and values are copied: u need not outlive the call.
    modele::Champ c;
    c.nom = std::move(nom);
    c.legende = std::move(legende);
    c.x = u.pointsX;
    c.y = u.pointsY;
    c.z = u.vals;
    modifiable().animation.champs.push_back(std::move(c));
}

bool Animation1D::exportScilab(const std::string& nomFichier) const {
    return exports::script(contenu.lire() ? contenu.lire()->animation : kVide,
                           nomFichier);
}

bool Animation1D::exportScilabBin(const std::string& nomScript) const {
    return exports::scriptEtBinaire(
        contenu.lire() ? contenu.lire()->animation : kVide, nomScript);
}
