// A map's cells and a surface's drawn rows.
#include "modele/Carte.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace modele {
namespace {

// From the first node half a step back to the last half a step on: the
// first step at both ends of a uniform grid, whose steps differ by ulps.
void etendue(const std::vector<double>& v, double& min, double& max) {
    const std::size_t n = v.size();
    min = v.front() - (v[1] - v[0]) / 2;
    max = v.back() + (uniforme(v) ? v[1] - v[0] : v[n - 1] - v[n - 2]) / 2;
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

Bornes noeuds(const Champ& c) {
    return {
        std::fmin(c.x.front(), c.x.back()), std::fmax(c.x.front(), c.x.back()),
        std::fmin(c.y.front(), c.y.back()), std::fmax(c.y.front(), c.y.back())};
}

Bornes bornesDesFleches(const Champ& c, const Limites& limites) {
    Bornes b = noeuds(c);
    const auto demiPas = [&](double min, double max, std::size_t n) {
        const std::size_t m = std::min(n, limites.flechesParCote);
        // Halves, so that no span overflows.
        return (max / 2 - min / 2) / static_cast<double>(m - 1);
    };
    const double dx = demiPas(b.xmin, b.xmax, c.x.size());
    const double dy = demiPas(b.ymin, b.ymax, c.y.size());
    b.xmin -= dx;
    b.xmax += dx;
    b.ymin -= dy;
    b.ymax += dy;
    return b;
}

bool uniforme(const std::vector<double>& v) {
    const std::size_t n = v.size();
    if (n < 3) return true;
    // Halves, so that no span overflows.
    const double pas =
        (v.back() / 2 - v.front() / 2) / static_cast<double>(n - 1);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double ecart =
            v[i] / 2 - (v.front() / 2 + static_cast<double>(i) * pas);
        if (!(std::fabs(ecart) <= std::fabs(pas) / 1000)) return false;
    }
    return true;
}

std::vector<double> echantillons(const std::vector<double>& v) {
    // Increasing, from the least end.
    std::vector<double> tries(v);
    const bool decroissant = v[1] < v[0];
    if (decroissant) std::reverse(tries.begin(), tries.end());
    const std::size_t n = tries.size();
    // The cells' bounds, halved: b[i] / 2 .. b[i + 1] / 2 is node i's cell.
    std::vector<double> bornes(n + 1);
    bornes[0] = tries[0] / 2 - (tries[1] / 2 - tries[0] / 2) / 2;
    for (std::size_t i = 1; i < n; ++i) {
        bornes[i] = tries[i - 1] / 4 + tries[i] / 4;
    }
    bornes[n] = tries[n - 1] / 2 + (tries[n - 1] / 2 - tries[n - 2] / 2) / 2;
    double ecartMin = bornes[n] - bornes[0];
    for (std::size_t i = 1; i < n; ++i) {
        ecartMin = std::min(ecartMin, tries[i] / 2 - tries[i - 1] / 2);
    }
    // A sample narrower than the least gap between nodes has its centre
    // within half that gap of each node: in the node's own cell.
    const double voulus = std::floor((bornes[n] - bornes[0]) / ecartMin) + 1;
    const std::size_t m =
        std::max(n, voulus < static_cast<double>(kEchantillonsMax)
                        ? static_cast<std::size_t>(voulus)
                        : kEchantillonsMax);
    std::vector<double> indices;
    indices.reserve(m);
    const double largeur = (bornes[n] - bornes[0]) / static_cast<double>(m);
    std::size_t i = 0;
    for (std::size_t k = 0; k < m; ++k) {
        const double centre =
            bornes[0] + (static_cast<double>(k) + 0.5) * largeur;
        while (i + 1 < n && bornes[i + 1] <= centre) ++i;
        // Node i from the least end is node n - i of a decreasing grid.
        indices.push_back(static_cast<double>(decroissant ? n - i : i + 1));
    }
    return indices;
}

std::vector<std::size_t> rangsTraces(std::size_t n, const Limites& limites) {
    return rangsRepartis(n, limites.rangsDeSurface);
}

std::vector<std::size_t> rangsRepartis(std::size_t n, std::size_t rangs) {
    std::vector<std::size_t> indices;
    if (n <= rangs) {
        for (std::size_t i = 0; i < n; ++i) indices.push_back(i);
        return indices;
    }
    // Row k of m is round(k (n - 1) / (m - 1)), in integers: exact, and
    // distinct since n > m.
    // In 64 bits: 2k(n - 1) passes 2^32 from n = 2^26 on.
    const std::uint64_t m = rangs;
    for (std::uint64_t k = 0; k < m; ++k) {
        indices.push_back(static_cast<std::size_t>((2 * k * (n - 1) + (m - 1)) /
                                                   (2 * (m - 1))));
    }
    return indices;
}

}  // namespace modele
