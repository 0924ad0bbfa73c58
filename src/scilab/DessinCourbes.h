// The Scilab of a figure of curves: what its script reads and defines, and
// its drawing.
#ifndef FONCNUM_SCILAB_DESSINCOURBES_H
#define FONCNUM_SCILAB_DESSINCOURBES_H

#include "modele/Courbes.h"
#include "scilab/EcrivainScilab.h"
#include "scilab/Inventaire.h"

namespace scilab {

// Each curve's x then y (1 x n each), and its struct of fields x and y.
Inventaire inventaire(const modele::FigureCourbes& f);

// Within the drawing function: in a new figure, unless in scilab-cli
// (which has no graphics), the curves from the list _d, each in its
// colour, the legend, the texts and the bounds.
void dessiner(EcrivainScilab& e, const modele::FigureCourbes& f);

}  // namespace scilab

#endif
