// The Scilab of a figure of fields: its arrays, its panels, its structs.
#include "scilab/DessinChamps.h"

#include <cstddef>
#include <string>
#include <vector>

#include "modele/Echelle.h"
#include "scilab/Noms.h"
#include "scilab/Panneau.h"

namespace scilab {
namespace {

std::string indice(std::size_t k) { return "_d(" + std::to_string(k) + ")"; }

std::string liste(const std::vector<double>& valeurs) {
    std::string texte;
    for (double v : valeurs) {
        texte += " " + EcrivainScilab::exact(v);
    }
    return texte;
}

void dessinerChamp(EcrivainScilab& e, const modele::FigureChamps& f,
                   std::size_t k, double min, double max) {
    const modele::Champ& c = f.champs[k];
    e.ligne("subplot(1," + std::to_string(f.champs.size()) + "," +
            std::to_string(k + 1) + ");");
    e.ligne("_a=gca();");
    e.ligne("_x=" + indice(3 * k + 1) + ";");
    e.ligne("_y=" + indice(3 * k + 2) + ";");
    e.ligne("_z=" + indice(3 * k + 3) + ";");
    // Infinities cannot be drawn: holes, as NaN.
    e.ligne("_z(isinf(_z))=%nan;");
    switch (c.rendu) {
        case Rendu2D::carte: {
            const std::string echelle =
                EcrivainScilab::exact(min) + "," + EcrivainScilab::exact(max);
            e.ligne("Sgrayplot(_x,_y,_z,zminmax=[" + echelle + "]);");
            e.ligne("colorbar(" + echelle + ");");
            break;
        }
        case Rendu2D::surface:
            e.ligne("plot3d1(_x,_y,_z);");
            break;
        case Rendu2D::niveaux: {
            double bas, haut;
            modele::echelleCommune({&c.z}, bas, haut);
            const std::vector<double> lignes = modele::niveaux(bas, haut);
            if (!lignes.empty()) {
                e.ligne("contour2d(_x,_y,_z,[" + liste(lignes) + " ]);");
            }
            break;
        }
    }
    panneau::textes(e, c.legende, f.axeX, f.axeY, f.axeZ);
}

}  // namespace

void dessiner(EcrivainScilab& e, const modele::FigureChamps& f) {
    // The maps share one colour scale, so that their colours compare.
    std::vector<const std::vector<double>*> cartes;
    for (const modele::Champ& c : f.champs) {
        if (c.rendu == Rendu2D::carte) cartes.push_back(&c.z);
    }
    double min = 0, max = 1;
    modele::echelleCommune(cartes, min, max);
    e.ligne("if getscilabmode()<>\"NWNI\" then");
    e.entrer();
    e.ligne("_fig=scf();");
    // Perceptually ordered, rising steadily in lightness: never the
    // default map of 32 colours.
    e.ligne("_fig.color_map=parulacolormap(128);");
    if (!f.titre.empty()) {
        e.affecterPropriete("_fig.figure_name", f.titre);
    }
    for (std::size_t k = 0; k < f.champs.size(); ++k) {
        dessinerChamp(e, f, k, min, max);
    }
    e.sortir();
    e.ligne("end");
}

Inventaire inventaire(const modele::FigureChamps& f) {
    Inventaire inventaire;
    for (std::size_t k = 0; k < f.champs.size(); ++k) {
        const modele::Champ& c = f.champs[k];
        inventaire.tableaux.push_back(
            {auxiliaire("x", k), 1, c.x.size(), &c.x});
        inventaire.tableaux.push_back(
            {auxiliaire("y", k), 1, c.y.size(), &c.y});
        inventaire.tableaux.push_back(
            {auxiliaire("z", k), c.x.size(), c.y.size(), &c.z});
        inventaire.noms.push_back(c.nom);
        inventaire.structs.push_back("struct(\"x\"," + indice(3 * k + 1) +
                                     ",\"y\"," + indice(3 * k + 2) + ",\"z\"," +
                                     indice(3 * k + 3) + ")");
    }
    return inventaire;
}

}  // namespace scilab
