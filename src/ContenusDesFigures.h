// What a figure of curves and a figure of fields hold behind their
// pointer: for their own sources, and for a window that holds figures.
#ifndef FONCNUM_CONTENUSDESFIGURES_H
#define FONCNUM_CONTENUSDESFIGURES_H

#include <foncnum/Figure1D.h>
#include <foncnum/Figure2D.h>

#include "modele/Champs.h"
#include "modele/Courbes.h"

struct Figure1D::Contenu {
    modele::FigureCourbes figure;
};

struct Figure2D::Contenu {
    modele::FigureChamps figure;
};

#endif
