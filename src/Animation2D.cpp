// Fields of two variables in motion: what the user sets, kept in its model
// until export.
#include <foncnum/Animation2D.h>

#include <utility>

#include "exports/Exports.h"
#include "modele/Animations.h"

// Gathers fields that change over time into one model, joining each field's successive states into
// a single array, and passes it to the export functions. Title, labels, size, font and dessin go
// into the nested champs, the same FigureChamps model that Figure2D holds, while the duration and
// the times sit beside it. The exports only read, and use an empty model when contenu.lire() gives
// null.
struct Animation2D::Contenu {
    modele::FigureAnimation2D animation;
};

namespace {

const modele::FigureAnimation2D kVide;

}  // namespace

Animation2D::Animation2D() = default;

Animation2D::Animation2D(const Animation2D& autre) = default;

Animation2D& Animation2D::operator=(const Animation2D& autre) = default;

Animation2D::Animation2D(Animation2D&& autre) noexcept = default;

Animation2D& Animation2D::operator=(Animation2D&& autre) noexcept = default;

Animation2D::~Animation2D() = default;

Animation2D::Contenu& Animation2D::modifiable() { return contenu.modifiable(); }

void Animation2D::titre(std::string texte) {
    modifiable().animation.champs.titre = std::move(texte);
}

void Animation2D::etiquettes(std::string axeX, std::string axeY,
                             std::string axeZ) {
    modele::FigureChamps& champs = modifiable().animation.champs;
    champs.axeX = std::move(axeX);
    champs.axeY = std::move(axeY);
    champs.axeZ = std::move(axeZ);
}

void Animation2D::duree(double secondes) {
    modifiable().animation.duree = secondes;
}

void Animation2D::dessin(bool afficher) {
    modifiable().animation.champs.dessin = afficher;
}

void Animation2D::taille(int largeur, int hauteur) {
    modifiable().animation.champs.taille = {true, largeur, hauteur};
}

void Animation2D::police(int points) {
    modifiable().animation.champs.police = points;
}

void Animation2D::ajouter(std::vector<FoncNum2D> etats,
                          std::vector<double> temps, std::string nom,
                          std::string legende, Rendu2D rendu) {
    modele::Champ c;
    c.nom = std::move(nom);
    c.legende = std::move(legende);
    c.rendu = rendu;
    // With no state there are no nodes to take, yet the field is still added with its times.
    if (!etats.empty()) {
        c.x = etats.front().pointsX;
        c.y = etats.front().pointsY;
    }
    for (FoncNum2D& u : etats) {
        // Nodes are compared exactly, so a difference of one rounding is a mismatch. The first
        // mismatch leaves memesNoeuds false and z with the earlier states only.
        c.memesNoeuds &= u.pointsX == c.x && u.pointsY == c.y;
        if (!c.memesNoeuds) break;
        // States follow one another, x fastest: with 4 x nodes and 5 y nodes, value (1, 3) of
        // state 2 lands at 1 + 4*(3 + 5*2) = 53.
        c.z.insert(c.z.end(), u.vals.begin(), u.vals.end());
        // Each state's values freed once copied.
        std::vector<double>().swap(u.vals);
    }
    modele::FigureAnimation2D& a = modifiable().animation;
    a.champs.champs.push_back(std::move(c));
    // temps[k] belongs to champs.champs[k], so the two lists must grow together.
    a.temps.push_back(std::move(temps));
}

bool Animation2D::exportScilab(const std::string& nomFichier) const {
    return exports::script(contenu.lire() ? contenu.lire()->animation : kVide,
                           nomFichier);
}

bool Animation2D::exportScilabBin(const std::string& nomScript) const {
    return exports::scriptEtBinaire(
        contenu.lire() ? contenu.lire()->animation : kVide, nomScript);
}
