// What a figure of fields shows: its fields, each in its panel, and its
// texts. Knows nothing of Scilab.
#ifndef FONCNUM_MODELE_CHAMPS_H
#define FONCNUM_MODELE_CHAMPS_H

#include <foncnum/Figure2D.h>

#include <algorithm>
#include <string>
#include <vector>

#include "modele/Courbes.h"
#include "modele/Taille.h"

namespace modele {

// One field: the name of its struct, its panel's title, its grids and
// values, z[i + nx*j] = u(x_i, y_j).
struct Champ {
    std::string nom;
    std::string legende;
    Rendu2D rendu = Rendu2D::carte;
    Echelle2D echelle = Echelle2D::commune;
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> z;
    // A vector field drawn as arrows: z its first component, v its second,
    // on the same nodes unless memesNoeuds is false (refused at export).
    bool fleches = false;
    std::vector<double> v;
    bool memesNoeuds = true;
};

// A curve drawn over the panel of the field named panneau (a trajectory
// over arrows, a boundary over a map).
struct CourbeSurPanneau {
    std::string panneau;
    Courbe courbe;
};

// Equal units on both axes: when the spans are equal, always, or never.
enum class MemesUnites { automatique, oui, non };

// The contour levels a figure gives the field of that name: values, or a
// count (when valeurs is empty).
struct NiveauxNommes {
    std::string nom;
    std::vector<double> valeurs;
    int nombre = 0;
};

// Diverging colours: when both signs matter, always, or never.
enum class Divergence { automatique, forcee, interdite };

struct FigureChamps {
    std::vector<Champ> champs;
    std::string titre;
    std::string axeX;
    std::string axeY;
    std::string axeZ;
    Taille taille;
    int police = 0;  // points; 0, the picture's rule
    bool dessin = true;
    Divergence divergence = Divergence::automatique;
    // In the order given: the last for a name holds.
    std::vector<NiveauxNommes> niveaux;
    MemesUnites memesUnites = MemesUnites::automatique;
    std::vector<CourbeSurPanneau> courbes;
    // The arrows panels coloured by their arrows' norm, by name.
    std::vector<std::string> flechesParNorme;
};

// Whether c is arrows the figure colours by their norm.
inline bool parNorme(const FigureChamps& f, const Champ& c) {
    return c.fleches &&
           std::find(f.flechesParNorme.begin(), f.flechesParNorme.end(),
                     c.nom) != f.flechesParNorme.end();
}

}  // namespace modele

#endif
