// A figure of several sampled functions: its checks, and its two exports.
#include <foncnum/Figure1D.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "FichiersSortie.h"
#include "MarqueDonnees.h"
#include "RefusFigure.h"
#include "ScriptFigure1D.h"
#include "messages.h"

struct Figure1D::Contenu : scripts::Figure {};

namespace {

bool bornes(double min, double max, bool log) {
    return std::isfinite(min) && std::isfinite(max) && min < max &&
           (!log || min > 0);
}

// Reports the first reason not to write the figure; true when there is none.
bool exportable(const scripts::Figure& f) {
    if (f.courbes.empty()) {
        messages::figureVide();
        return false;
    }
    std::vector<std::string> noms;
    std::vector<std::pair<const std::string*, const std::string*>> legendes;
    for (const scripts::Courbe& c : f.courbes) {
        noms.push_back(c.nom);
        legendes.emplace_back(&c.nom, &c.legende);
    }
    if (!refus::nomsAcceptables(noms)) {
        return false;
    }
    for (const scripts::Courbe& c : f.courbes) {
        if (c.x.size() != c.y.size() || (c.deDonnees && c.x.empty())) {
            messages::courbeInvalide(c.nom, c.x.size(), c.y.size());
            return false;
        }
    }
    if (!refus::textesAcceptables(f.titre, {{'x', &f.axeX}, {'y', &f.axeY}},
                                  legendes)) {
        return false;
    }
    if (f.avecCadre &&
        !(bornes(f.xmin, f.xmax, f.logX) && bornes(f.ymin, f.ymax, f.logY))) {
        messages::cadreInvalide();
        return false;
    }
    return true;
}

}  // namespace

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

void Figure1D::titre(std::string texte) { contenu->titre = std::move(texte); }

void Figure1D::etiquettes(std::string axeX, std::string axeY) {
    contenu->axeX = std::move(axeX);
    contenu->axeY = std::move(axeY);
}

void Figure1D::echelleLog(bool axeX, bool axeY) {
    contenu->logX = axeX;
    contenu->logY = axeY;
}

void Figure1D::cadre(double xmin, double xmax, double ymin, double ymax) {
    contenu->avecCadre = true;
    contenu->xmin = xmin;
    contenu->xmax = xmax;
    contenu->ymin = ymin;
    contenu->ymax = ymax;
}

void Figure1D::legende(Legende position) { contenu->legende = position; }

void Figure1D::dessin(bool afficher) { contenu->dessin = afficher; }

void Figure1D::ajouter(const FoncNum1D& courbe, std::string nom,
                       std::string legende, Trace trace) {
    scripts::Courbe c;
    c.nom = std::move(nom);
    c.legende = std::move(legende);
    c.marqueurs = trace == Trace::points;
    c.x = courbe.grille->getPoints();
    c.y = courbe.getVals();
    contenu->courbes.push_back(std::move(c));
}

void Figure1D::ajouter(std::vector<double> x, std::vector<double> y,
                       std::string nom, std::string legende, Trace trace) {
    scripts::Courbe c;
    c.nom = std::move(nom);
    c.legende = std::move(legende);
    c.marqueurs = trace == Trace::points;
    c.deDonnees = true;
    c.x = std::move(x);
    c.y = std::move(y);
    contenu->courbes.push_back(std::move(c));
}

bool Figure1D::exportScilab(const std::string& nomFichier) const {
    return exportable(*contenu) &&
           fichiers::exporter(nomFichier, [&](std::ostream& sortie) {
               scripts::figure(sortie, *contenu);
           });
}

bool Figure1D::exportScilabBin(const std::string& nomScript) const {
    if (!exportable(*contenu)) {
        return false;
    }
    const fichiers::NomsBinaires noms = fichiers::nomsBinaires(nomScript);
    const MarqueDonnees marque =
        MarqueDonnees::nouvelle(noms.scriptSansDossier);
    return fichiers::exporterAvecDonnees(
        noms,
        [&](std::ostream& sortie) {
            scripts::donneesFigure(sortie, *contenu, marque);
        },
        [&](std::ostream& sortie) {
            scripts::chargeurFigure(sortie, *contenu, marque,
                                    noms.donneesSansDossier);
        });
}
