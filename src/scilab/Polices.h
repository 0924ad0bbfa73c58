// Scilab's font sizes: the font_size a text takes for a size in points,
// and the lines that give a panel's texts the sizes a picture asks.
#ifndef FONCNUM_SCILAB_POLICES_H
#define FONCNUM_SCILAB_POLICES_H

#include <string>

#include "modele/Police.h"
#include "scilab/EcrivainScilab.h"

namespace scilab::polices {

// The font_size, to two decimals, whose text is that many points high:
// Scilab's sizes are not proportional (0 is about 8 points, 1 is 10, 2 is
// 13, 5 is 25, 10 is 78), and fractional ones are drawn between. At least
// 0, Scilab's smallest.
std::string taille(double points);

// The font sizes of the axes a's tick labels, title and axes' names, and
// their lines' width; nothing for the language's own sizes.
void axes(EcrivainScilab& e, const std::string& a, const modele::Police& p);

// The font size of the legend g (a legend draws a fractional size as its
// whole part unless told).
void legende(EcrivainScilab& e, const std::string& g, const modele::Police& p);

// A line's thickness, given at the language's size, on a picture of p.
std::string epaisseur(double pixels, const modele::Police& p);
// A curve's: widened as epaisseur when thick, 1 when thin (thin for its
// cost, which widening would bring back).
std::string trait(int pixels, const modele::Police& p);

}  // namespace scilab::polices

#endif
