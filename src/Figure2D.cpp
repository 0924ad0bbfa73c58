// A figure of fields of two variables: its checks, and its two exports.
#include <foncnum/Figure2D.h>

#include <utility>

#include "FichiersSortie.h"
#include "MarqueDonnees.h"
#include "RefusFigure.h"
#include "ScriptFigure2D.h"
#include "messages.h"

struct Figure2D::Contenu : scripts::Figure2D {};

namespace {

// Reports the first reason not to write the figure; true when there is none.
bool exportable(const scripts::Figure2D& f) {
    if (f.champs.empty()) {
        messages::figureSansChamp();
        return false;
    }
    std::vector<std::string> noms;
    std::vector<std::pair<const std::string*, const std::string*>> legendes;
    for (const scripts::Champ& c : f.champs) {
        noms.push_back(c.nom);
        legendes.emplace_back(&c.nom, &c.legende);
    }
    if (!refus::nomsAcceptables(noms)) {
        return false;
    }
    for (const scripts::Champ& c : f.champs) {
        if (c.x.size() < 2 || c.y.size() < 2) {
            messages::champTropPetit(c.nom, c.x.size(), c.y.size());
            return false;
        }
    }
    return refus::textesAcceptables(
        f.titre, {{'x', &f.axeX}, {'y', &f.axeY}, {'z', &f.axeZ}}, legendes);
}

}  // namespace

Figure2D::Figure2D() : contenu(std::make_unique<Contenu>()) {}

Figure2D::Figure2D(const Figure2D& autre)
    : contenu(std::make_unique<Contenu>(*autre.contenu)) {}

Figure2D& Figure2D::operator=(const Figure2D& autre) {
    *contenu = *autre.contenu;
    return *this;
}

Figure2D::Figure2D(Figure2D&& autre) : contenu(std::make_unique<Contenu>()) {
    contenu.swap(autre.contenu);
}

Figure2D& Figure2D::operator=(Figure2D&& autre) {
    if (this != &autre) {
        contenu.swap(autre.contenu);
        *autre.contenu = Contenu();
    }
    return *this;
}

Figure2D::~Figure2D() = default;

void Figure2D::titre(std::string texte) { contenu->titre = std::move(texte); }

void Figure2D::etiquettes(std::string axeX, std::string axeY,
                          std::string axeZ) {
    contenu->axeX = std::move(axeX);
    contenu->axeY = std::move(axeY);
    contenu->axeZ = std::move(axeZ);
}

void Figure2D::dessin(bool afficher) { contenu->dessin = afficher; }

void Figure2D::ajouter(const FoncNum2D& champ, std::string nom,
                       std::string legende, Rendu2D rendu) {
    scripts::Champ c;
    c.nom = std::move(nom);
    c.legende = std::move(legende);
    c.rendu = rendu;
    c.x = champ.grilleX->getPoints();
    c.y = champ.grilleY->getPoints();
    c.z = champ.vals;
    contenu->champs.push_back(std::move(c));
}

bool Figure2D::exportScilab(const std::string& nomFichier) const {
    return exportable(*contenu) &&
           fichiers::exporter(nomFichier, [&](std::ostream& sortie) {
               scripts::figure2D(sortie, *contenu);
           });
}

bool Figure2D::exportScilabBin(const std::string& nomScript) const {
    if (!exportable(*contenu)) {
        return false;
    }
    const fichiers::NomsBinaires noms = fichiers::nomsBinaires(nomScript);
    const MarqueDonnees marque =
        MarqueDonnees::nouvelle(noms.scriptSansDossier);
    return fichiers::exporterAvecDonnees(
        noms,
        [&](std::ostream& sortie) {
            scripts::donneesFigure2D(sortie, *contenu, marque);
        },
        [&](std::ostream& sortie) {
            scripts::chargeurFigure2D(sortie, *contenu, marque,
                                      noms.donneesSansDossier);
        });
}
