// Where a map's cells and a surface's drawn rows go: a cell per value,
// centred on its node, and at most about 60 rows and columns of a surface.
#ifndef FONCNUM_MODELE_CARTE_H
#define FONCNUM_MODELE_CARTE_H

#include <cstddef>
#include <vector>

#include "modele/Champs.h"
#include "modele/Courbes.h"

namespace modele {

// The rectangle a map's cells cover: the value at (x_i, y_j) fills the cell
// centred there, half a step beyond the first and last nodes of each
// uniform grid.
Bornes cellules(const Champ& c);

// At most this many rows and columns of a surface are drawn: a denser one
// takes minutes in software OpenGL and shows no more.
inline constexpr std::size_t kLignesDeSurface = 60;
// Mesh lines are drawn only while neither side has more drawn rows than
// this: beyond, they blacken the surface.
inline constexpr std::size_t kLignesMaillees = 20;

// The indices (from 0) of the rows drawn out of n: all of them up to
// kLignesDeSurface, otherwise kLignesDeSurface spread evenly, the first and
// the last always among them, increasing.
std::vector<std::size_t> lignesTracees(std::size_t n);

}  // namespace modele

#endif
