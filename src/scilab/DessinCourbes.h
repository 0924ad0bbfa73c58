// The Scilab of a figure of curves: its drawing.
#ifndef FONCNUM_SCILAB_DESSINCOURBES_H
#define FONCNUM_SCILAB_DESSINCOURBES_H

#include "modele/Courbes.h"
#include "modele/Police.h"
#include "scilab/EcrivainScilab.h"
#include "scilab/Inventaire.h"

namespace scilab {

// Within the drawing function: in a new figure, unless in scilab-cli
// (which has no graphics), the curves from the list _d, each in its
// colour, the legend, the texts and the bounds.
void dessiner(EcrivainScilab& e, const modele::FigureCourbes& f,
              const Inventaire& inventaire);

// The same curves, legend, texts and bounds in the axes _a, with the
// picture's fonts: one panel of a window.
void panneauDeCourbes(EcrivainScilab& e, const modele::FigureCourbes& f,
                      const Inventaire& inventaire,
                      const modele::Police& police);

}  // namespace scilab

#endif
