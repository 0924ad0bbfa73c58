// The curves' colours: a fixed palette, then the golden angle.
#include "modele/Palette.h"

#include <cmath>

namespace modele {

Rvb couleurDeCourbe(std::size_t k) {
    static const Rvb kPalette[] = {
        {31, 119, 180},  {255, 127, 14}, {44, 160, 44},   {214, 39, 40},
        {148, 103, 189}, {140, 86, 75},  {227, 119, 194}, {127, 127, 127},
        {188, 189, 34},  {23, 190, 207}};
    constexpr std::size_t kTaillePalette = sizeof kPalette / sizeof kPalette[0];
    if (k < kTaillePalette) return kPalette[k];
    // Hue in [0, 6), saturation 0.8, value 0.8 (k - 10 distinct hues never
    // coincide: the golden ratio is irrational).
    const double teinte =
        std::fmod(static_cast<double>(k) * 0.6180339887498949, 1.0) * 6;
    const int secteur = static_cast<int>(teinte);
    const double f = teinte - secteur;
    const double v = 204, p = v * 0.2, q = v * (1 - 0.8 * f),
                 t = v * (1 - 0.8 * (1 - f));
    const double r[6] = {v, q, p, p, t, v}, g[6] = {t, v, v, q, p, p},
                 b[6] = {p, p, t, v, v, q};
    return {static_cast<int>(r[secteur]), static_cast<int>(g[secteur]),
            static_cast<int>(b[secteur])};
}

}  // namespace modele
