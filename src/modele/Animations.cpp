// The states an animation plays.
#include "modele/Animations.h"

#include <cmath>
#include <cstdint>

namespace modele {

std::vector<std::size_t> etatsJoues(std::size_t etats, double duree) {
    const double permises = std::floor(kImagesParSeconde * duree);
    const std::size_t images =
        permises >= static_cast<double>(etats)
            ? etats
            : static_cast<std::size_t>(std::fmax(permises, 2));
    std::vector<std::size_t> indices;
    if (images >= etats || etats < 2) {
        for (std::size_t i = 0; i < etats; ++i) indices.push_back(i);
        return indices;
    }
    // Frame k of m shows state round(k (n - 1) / (m - 1)), in integers:
    // exact, and increasing since n > m.
    const std::uint64_t n = etats, m = images;
    for (std::uint64_t k = 0; k < m; ++k) {
        indices.push_back(static_cast<std::size_t>((2 * k * (n - 1) + (m - 1)) /
                                                   (2 * (m - 1))));
    }
    return indices;
}

}  // namespace modele
