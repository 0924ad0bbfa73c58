// The panels' grid and their units.
#include "modele/Disposition.h"

#include <cmath>

#include "modele/Carte.h"

namespace modele {

Disposition disposition(std::size_t panneaux, const Taille& taille,
                        const Limites& limites) {
    if (panneaux <= 3) return {1, panneaux == 0 ? 1 : panneaux};
    const double largeur =
        taille.choisie ? taille.largeur : limites.largeurParDefaut;
    const double hauteur =
        taille.choisie ? taille.hauteur : limites.hauteurParDefaut;
    // c columns of r rows hold square panels when c / r = largeur /
    // hauteur, so c = sqrt(n largeur / hauteur).
    const double n = static_cast<double>(panneaux);
    double colonnes = std::round(std::sqrt(n * largeur / hauteur));
    if (colonnes < 1) colonnes = 1;
    if (colonnes > n) colonnes = n;
    Disposition d;
    d.rangees = static_cast<std::size_t>(std::ceil(n / colonnes));
    d.colonnes = (panneaux + d.rangees - 1) / d.rangees;
    return d;
}

bool memesUnites(const FigureChamps& f, const Champ& c) {
    if (c.rendu == Rendu2D::surface) return false;
    if (f.memesUnites != MemesUnites::automatique) {
        return f.memesUnites == MemesUnites::oui;
    }
    const Bornes b =
        c.rendu == Rendu2D::niveaux || c.fleches ? noeuds(c) : cellules(c);
    // Halves, so that no span overflows.
    const double dx = b.xmax / 2 - b.xmin / 2, dy = b.ymax / 2 - b.ymin / 2;
    return std::fabs(dx - dy) <= 1e-6 * std::fmax(dx, dy);
}

}  // namespace modele
