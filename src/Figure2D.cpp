// A figure of fields: what the user sets, kept in its model until export.
#include <foncnum/Figure2D.h>

#include <utility>

#include "ContenusDesFigures.h"
#include "exports/Exports.h"
#include "modele/Champs.h"

namespace {

// Fields, arrows, curves laid over a panel and per-name settings all gather in one
// modele::FigureChamps, written through modifiable(). Settings that concern one field carry its
// name and go in separate lists, with no lookup at this stage, so they may be given before the
// field they name. The exports pass the model from contenu.lire() to exports, or this empty one
// when lire() gives null.
const modele::FigureChamps kVide;

}  // namespace

Figure2D::Figure2D() = default;

Figure2D::Figure2D(const Figure2D& autre) = default;

Figure2D& Figure2D::operator=(const Figure2D& autre) = default;

Figure2D::Figure2D(Figure2D&& autre) noexcept = default;

Figure2D& Figure2D::operator=(Figure2D&& autre) noexcept = default;

Figure2D::~Figure2D() = default;

Figure2D::Contenu& Figure2D::modifiable() { return contenu.modifiable(); }

void Figure2D::titre(std::string texte) {
    modifiable().figure.titre = std::move(texte);
}

void Figure2D::etiquettes(std::string axeX, std::string axeY,
                          std::string axeZ) {
    modifiable().figure.axeX = std::move(axeX);
    modifiable().figure.axeY = std::move(axeY);
    modifiable().figure.axeZ = std::move(axeZ);
}

void Figure2D::dessin(bool afficher) { modifiable().figure.dessin = afficher; }

void Figure2D::taille(int largeur, int hauteur) {
    modifiable().figure.taille = {true, largeur, hauteur};
}

void Figure2D::police(int points) { modifiable().figure.police = points; }

void Figure2D::memeEchelle(bool oui) {
    // Passing false records an explicit non; it does not put the field back to what it was before
    // the first call.
    modifiable().figure.memesUnites =
        oui ? modele::MemesUnites::oui : modele::MemesUnites::non;
}

void Figure2D::niveaux(const std::string& nom, std::vector<double> valeurs) {
    // Shares one list with nombreDeNiveaux: here the values are filled in and the count is 0,
    // there the values are empty and the count is set. For example, nombreDeNiveaux("T", 12)
    // appends {"T", {}, 12}. A later call for the same name adds an entry and replaces none.
    modifiable().figure.niveaux.push_back({nom, std::move(valeurs), 0});
}

void Figure2D::nombreDeNiveaux(const std::string& nom, int nombre) {
    modifiable().figure.niveaux.push_back({nom, {}, nombre});
}

void Figure2D::divergente(bool oui) {
    modifiable().figure.divergence =
        oui ? modele::Divergence::forcee : modele::Divergence::interdite;
}

void Figure2D::ajouter(const FoncNum2D& champ, std::string nom,
                       std::string legende, Rendu2D rendu, Echelle2D echelle) {
    modele::Champ c;
    c.echelle = echelle;
    c.nom = std::move(nom);
    c.legende = std::move(legende);
    c.rendu = rendu;
    c.x = champ.pointsX;
    c.y = champ.pointsY;
    c.z = champ.vals;
    modifiable().figure.champs.push_back(std::move(c));
}

void Figure2D::ajouterFleches(const FoncNum2D& u, const FoncNum2D& v,
                              std::string nom, std::string legende) {
    modele::Champ c;
    c.nom = std::move(nom);
    c.legende = std::move(legende);
    c.fleches = true;
    // The arrows stand on the nodes of u; from v just the values are kept, in c.v beside those of
    // u in c.z.
    c.x = u.pointsX;
    c.y = u.pointsY;
    c.z = u.vals;
    c.v = v.vals;
    // The nodes of v are not stored, so whether they match must be settled now. The comparison is
    // exact: a coordinate that differs by one rounding makes it false.
    c.memesNoeuds = v.pointsX == u.pointsX && v.pointsY == u.pointsY;
    modifiable().figure.champs.push_back(std::move(c));
}

void Figure2D::couleursParNorme(const std::string& nom) {
    modifiable().figure.flechesParNorme.push_back(nom);
}

void Figure2D::ajouterCourbe(const std::string& panneau, std::vector<double> x,
                             std::vector<double> y, std::string nom,
                             std::string legende) {
    modele::CourbeSurPanneau c;
    // The panel is kept by name and the curve goes in figure.courbes, apart from figure.champs, so
    // the order of the two additions is free here.
    c.panneau = panneau;
    c.courbe.nom = std::move(nom);
    c.courbe.legende = std::move(legende);
    c.courbe.sansGrille = true;
    c.courbe.x = std::move(x);
    c.courbe.y = std::move(y);
    modifiable().figure.courbes.push_back(std::move(c));
}

bool Figure2D::exportScilab(const std::string& nomFichier) const {
    return exports::script(contenu.lire() ? contenu.lire()->figure : kVide,
                           nomFichier);
}

bool Figure2D::exportScilabBin(const std::string& nomScript) const {
    return exports::scriptEtBinaire(
        contenu.lire() ? contenu.lire()->figure : kVide, nomScript);
}
