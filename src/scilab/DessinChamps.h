// The Scilab of a figure of fields: what its script reads and defines, and
// its drawing, one panel per field.
#ifndef FONCNUM_SCILAB_DESSINCHAMPS_H
#define FONCNUM_SCILAB_DESSINCHAMPS_H

#include <vector>

#include "modele/Champs.h"
#include "scilab/EcrivainScilab.h"
#include "scilab/Inventaire.h"

namespace scilab {

// Each field's x (1 x nx), y (1 x ny) and z (nx x ny), and its struct of
// fields x, y and z.
Inventaire inventaire(const modele::FigureChamps& f);
// The same for any list of fields (an animation's).
Inventaire inventaireDeChamps(const std::vector<modele::Champ>& champs);

// Within the drawing function: in a new figure, unless in scilab-cli, one
// panel per field from the list _d, the maps on one colour scale.
void dessiner(EcrivainScilab& e, const modele::FigureChamps& f);

}  // namespace scilab

#endif
