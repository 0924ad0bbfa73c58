// Where a map's cells and a surface's drawn rows go: a cell per value,
// centred on its node, and at most about 60 rows and columns of a surface.
#ifndef FONCNUM_MODELE_CARTE_H
#define FONCNUM_MODELE_CARTE_H

#include <cstddef>
#include <vector>

#include "modele/Champs.h"
#include "modele/Courbes.h"
#include "modele/Limites.h"

namespace modele {

// The rectangle a map's cells cover: the value at (x_i, y_j) fills the cell
// around its node, from halfway to the previous node to halfway to the
// next, and half a step beyond the first and last nodes.
Bornes cellules(const Champ& c);

// The rectangle the nodes span, from the first to the last, whichever way
// the grids run.
Bornes noeuds(const Champ& c);
// Arrows' frame: the nodes' rectangle, half the drawn arrows' spacing
// further on each side (an arrow at the edge is as long as that spacing).
Bornes bornesDesFleches(const Champ& c, const Limites& limites);

// Whether a grid's nodes are evenly spaced to a thousandth of a step, so
// that one cell per value, all of one width, puts each at its place.
bool uniforme(const std::vector<double>& v);

// At most this many samples across a map's side of nodes not evenly
// spaced (or as many as its nodes, when more): a cell narrower than one
// of them is narrower than a pixel of any picture Scilab draws.
inline constexpr std::size_t kEchantillonsMax = 2048;

// For nodes not evenly spaced (at least two), the node (from 1) whose cell
// holds each of m equal samples of the span the cells cover, from its
// least end to its greatest: enough samples (up to kEchantillonsMax) for
// each node's sample to be its own, so drawn one value per sample, each
// value's cell is at its node's place to within half a sample. A sample
// centred exactly on the bound between two cells takes the cell of the
// greater coordinate.
std::vector<double> echantillons(const std::vector<double>& v);

// Mesh lines are drawn only while neither side has more drawn rows than
// this: beyond, they blacken the surface.
inline constexpr std::size_t kRangsMailles = 20;

// The indices (from 0) of the rows drawn out of n: all of them up to
// limites.rangsDeSurface, otherwise that many spread evenly, the first and
// the last always among them, increasing.
std::vector<std::size_t> rangsTraces(std::size_t n, const Limites& limites);
// The same for at most m rows (m at least 2).
std::vector<std::size_t> rangsRepartis(std::size_t n, std::size_t m);

}  // namespace modele

#endif
