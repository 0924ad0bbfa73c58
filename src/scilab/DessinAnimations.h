// The Scilab of an animation: what its script reads and defines (as for
// fields), and its play, frame by frame, in one window.
#ifndef FONCNUM_SCILAB_DESSINANIMATIONS_H
#define FONCNUM_SCILAB_DESSINANIMATIONS_H

#include "modele/Animations.h"
#include "scilab/EcrivainScilab.h"
#include "scilab/Inventaire.h"

namespace scilab {

// Each field's x (1 x nx), times (1 x nt) and states (nx x nt), and its
// struct of fields x, y and z.
Inventaire inventaire(const modele::FigureAnimation& f);

// Within the drawing function: unless in scilab-cli, one curve per field
// in a new window, its axes on the bounds of every state, then the states
// played (modele::etatsJoues), the time in the title, each frame held for
// an equal share of the duration; the last state stays.
void dessiner(EcrivainScilab& e, const modele::FigureAnimation& f);

}  // namespace scilab

#endif
