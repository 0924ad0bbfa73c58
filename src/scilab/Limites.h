// What Scilab 6.1 can take and draw, measured: the limits the model's
// rules are given for a Scilab script.
#ifndef FONCNUM_SCILAB_LIMITES_H
#define FONCNUM_SCILAB_LIMITES_H

#include "modele/Limites.h"

namespace scilab {

// - names: an ASCII letter, then letters, digits or _; at most 16,382 bytes
//   (one byte more ends Scilab's reading: "input buffer overflow");
// - pictures up to 10,000 pixels a side: 10,000 x 10,000 draws in a few
//   seconds, 16,385 x 16,385 aborts the graphical Scilab; 610 x 460, its
//   own size, unless one is chosen, its tick labels 10 points there;
// - spans of DBL_MIN at least: a curve over [-1e308, 1e308], or one whose
//   values span a few subnormal ulps, aborts the graphical Scilab ("data
//   bounds values must be finite", or Java heap space), losing the data;
// - 60 rows and columns of a surface: a denser one takes minutes in
//   software OpenGL and shows no more; 30 of arrows, past which they
//   shrink to dots; 5,000 points of curves in space, which draw in 1.2
//   times a 10-point one (10^4 in 1.6 times, 10^5 in 50 s, thick or thin,
//   in one polyline or many);
// - 1-pixel lines and dots past 10^4 points: a polyline of 10^5 points
//   takes 16 s at 2 pixels and 2 s at 1, 10^6 circles 7 s more than dots;
//   anti-aliasing up to 10^5: 10^6 points take a quarter longer so.
const modele::Limites& limites();

}  // namespace scilab

#endif
