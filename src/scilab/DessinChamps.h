// The Scilab of a figure of fields: its drawing, one panel per field.
#ifndef FONCNUM_SCILAB_DESSINCHAMPS_H
#define FONCNUM_SCILAB_DESSINCHAMPS_H

#include "modele/Champs.h"
#include "scilab/EcrivainScilab.h"
#include "scilab/Inventaire.h"

namespace scilab {

// Within the drawing function: in a new figure, unless in scilab-cli, one
// panel per field from the list _d, the maps on one colour scale.
void dessiner(EcrivainScilab& e, const modele::FigureChamps& f,
              const Inventaire& inventaire);

}  // namespace scilab

#endif
