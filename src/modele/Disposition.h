// Where a figure's panels go: a row of up to three, a grid beyond, below
// the figure's title; and which panels keep equal units on both axes.
#ifndef FONCNUM_MODELE_DISPOSITION_H
#define FONCNUM_MODELE_DISPOSITION_H

#include <cstddef>

#include "modele/Champs.h"
#include "modele/Limites.h"
#include "modele/Taille.h"

namespace modele {

// The share of the figure's height above the panels that holds its title.
inline constexpr double kBandeDuTitre = 0.08;

struct Disposition {
    std::size_t rangees = 1;
    std::size_t colonnes = 1;
};

// Up to three panels side by side; beyond, a grid whose columns and rows
// are as close to the picture's shape as the count allows (two rows of
// two for four panels, of three for five or six in 610 x 460), with no
// empty row or column.
Disposition disposition(std::size_t panneaux, const Taille& taille,
                        const Limites& limites);

// Whether a field's panel is drawn with equal units on both axes: as the
// figure asks, or, unless it says, when its x and y spans (a map's cells,
// contour lines' nodes) are the same length to a millionth. A surface
// never is.
bool memesUnites(const FigureChamps& f, const Champ& c);

}  // namespace modele

#endif
