// The Scilab of a figure of curves in space: one 3-D axes, its curves.
#ifndef FONCNUM_SCILAB_DESSINCOURBES3D_H
#define FONCNUM_SCILAB_DESSINCOURBES3D_H

#include "modele/Courbes3D.h"
#include "scilab/EcrivainScilab.h"
#include "scilab/Inventaire.h"

namespace scilab {

// Within the drawing function: unless in scilab-cli, each curve a 3-D
// polyline (param3d) in a new window, in the figure's palette, 2 pixels,
// or 1 for all once they hold more points than thick lines draw quickly;
// past limites().pointsEn3D points in all, each curve drawn from its share
// of them, spread evenly, its first and last among them (its struct keeps
// every point);
// points with an infinite coordinate left out, NaN a break; the axes on
// every finite point, the view chosen, the legend, the texts.
void dessiner(EcrivainScilab& e, const modele::FigureCourbes3D& f,
              const Inventaire& inventaire);

}  // namespace scilab

#endif
