// A window of several figures: the figures the user added, kept as they
// were, read into one model at export.
#include <foncnum/Planche.h>

#include <utility>
#include <vector>

#include "ContenusDesFigures.h"
#include "exports/Exports.h"
#include "modele/Planches.h"

namespace {

// A figure added: one of curves or one of fields.
struct Ajoutee {
    bool deChamps = false;
    Figure1D courbes;
    Figure2D champs;
};

const modele::FigureCourbes kCourbesVides;
const modele::FigureChamps kChampsVides;

}  // namespace

struct Planche::Contenu {
    std::vector<Ajoutee> figures;
    modele::FigurePlanche planche;  // its texts and size; parts at export

    // The window's model, its parts pointing into the figures it holds.
    modele::FigurePlanche modele() const;
};

Planche::Planche() = default;

Planche::Planche(const Planche& autre) = default;

Planche& Planche::operator=(const Planche& autre) = default;

Planche::Planche(Planche&& autre) noexcept = default;

Planche& Planche::operator=(Planche&& autre) noexcept = default;

Planche::~Planche() = default;

Planche::Contenu& Planche::modifiable() { return contenu.modifiable(); }

void Planche::titre(std::string texte) {
    modifiable().planche.titre = std::move(texte);
}

void Planche::taille(int largeur, int hauteur) {
    modifiable().planche.taille = {true, largeur, hauteur};
}

void Planche::police(int points) { modifiable().planche.police = points; }

void Planche::dessin(bool afficher) { modifiable().planche.dessin = afficher; }

void Planche::ajouter(const Figure1D& figure) {
    Ajoutee a;
    a.courbes = figure;
    modifiable().figures.push_back(std::move(a));
}

void Planche::ajouter(const Figure2D& figure) {
    Ajoutee a;
    a.deChamps = true;
    a.champs = figure;
    modifiable().figures.push_back(std::move(a));
}

modele::FigurePlanche Planche::Contenu::modele() const {
    modele::FigurePlanche f = planche;
    for (const Ajoutee& a : figures) {
        modele::PartieDePlanche p;
        if (a.deChamps) {
            const Figure2D::Contenu* lu = a.champs.contenu.lire();
            p.champs = lu ? &lu->figure : &kChampsVides;
        } else {
            const Figure1D::Contenu* lu = a.courbes.contenu.lire();
            p.courbes = lu ? &lu->figure : &kCourbesVides;
        }
        f.parties.push_back(p);
    }
    return f;
}

namespace {

const modele::FigurePlanche kVide;

}  // namespace

bool Planche::exportScilab(const std::string& nomFichier) const {
    return exports::script(contenu.lire() ? contenu.lire()->modele() : kVide,
                           nomFichier);
}

bool Planche::exportScilabBin(const std::string& nomScript) const {
    return exports::scriptEtBinaire(
        contenu.lire() ? contenu.lire()->modele() : kVide, nomScript);
}
