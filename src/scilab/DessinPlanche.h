// The Scilab of a window of several figures: its panels, its colour map,
// its title.
#ifndef FONCNUM_SCILAB_DESSINPLANCHE_H
#define FONCNUM_SCILAB_DESSINPLANCHE_H

#include "modele/Planches.h"
#include "scilab/EcrivainScilab.h"
#include "scilab/Inventaire.h"

namespace scilab {

// Within the drawing function: in a new window, unless in scilab-cli, each
// figure's panels in one grid, each drawn by its own kind's rules, in the
// window's fonts, below the window's title.
void dessiner(EcrivainScilab& e, const modele::FigurePlanche& f,
              const Inventaire& inventaire);

}  // namespace scilab

#endif
