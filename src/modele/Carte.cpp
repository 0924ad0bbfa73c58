// A map's cells and a surface's drawn rows.
#include "modele/Carte.h"

#include <cstdint>

namespace modele {
namespace {

// From the first node half a step back to the last half a step on.
void etendue(const std::vector<double>& v, double& min, double& max) {
    const double demiPas = (v[1] - v[0]) / 2;
    min = v.front() - demiPas;
    max = v.back() + demiPas;
    if (max < min) {  // a decreasing grid
        const double t = min;
        min = max;
        max = t;
    }
}

}  // namespace

Bornes cellules(const Champ& c) {
    Bornes b;
    etendue(c.x, b.xmin, b.xmax);
    etendue(c.y, b.ymin, b.ymax);
    return b;
}

std::vector<std::size_t> lignesTracees(std::size_t n) {
    std::vector<std::size_t> indices;
    if (n <= kLignesDeSurface) {
        for (std::size_t i = 0; i < n; ++i) indices.push_back(i);
        return indices;
    }
    // Row k of m is round(k (n - 1) / (m - 1)), in integers: exact, and
    // distinct since n > m.
    // In 64 bits: 2k(n - 1) passes 2^32 from n = 2^26 on.
    const std::uint64_t m = kLignesDeSurface;
    for (std::uint64_t k = 0; k < m; ++k) {
        indices.push_back(static_cast<std::size_t>((2 * k * (n - 1) + (m - 1)) /
                                                   (2 * (m - 1))));
    }
    return indices;
}

}  // namespace modele
