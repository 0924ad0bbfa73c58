// The Scilab of fields in motion: their maps, one colour scale over every
// state, their play.
#ifndef FONCNUM_SCILAB_DESSINANIMATIONS2D_H
#define FONCNUM_SCILAB_DESSINANIMATIONS2D_H

#include "modele/Animations.h"
#include "scilab/EcrivainScilab.h"
#include "scilab/Inventaire.h"

namespace scilab {

// Within the drawing function: in a new window, unless in scilab-cli,
// each field's first state in its panel, as a figure of fields draws a map
// (its maps on one scale, over every state of every field), then the
// states played, the time in the window's title; the last state stays.
void dessiner(EcrivainScilab& e, const modele::FigureAnimation2D& f,
              const Inventaire& inventaire);

}  // namespace scilab

#endif
