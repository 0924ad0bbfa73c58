// The Scilab of an animation: its play, frame by frame, in one window.
#ifndef FONCNUM_SCILAB_DESSINANIMATIONS_H
#define FONCNUM_SCILAB_DESSINANIMATIONS_H

#include "modele/Animations.h"
#include "scilab/EcrivainScilab.h"
#include "scilab/Inventaire.h"

namespace scilab {

// Within the drawing function: unless in scilab-cli, one curve per field
// in a new window, its axes on the bounds of every state, then the states
// played (modele::etatsJoues), the time in the title, each frame held for
// an equal share of the duration; the last state stays.
void dessiner(EcrivainScilab& e, const modele::FigureAnimation& f,
              const Inventaire& inventaire);

}  // namespace scilab

#endif
