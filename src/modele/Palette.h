// The colours a figure is drawn in: its curves', and the ends and middle of
// a diverging colour map.
#ifndef FONCNUM_MODELE_PALETTE_H
#define FONCNUM_MODELE_PALETTE_H

#include <cstddef>
#include <string>

namespace modele {

// Components from 0 to 255.
struct Rvb {
    int r, g, b;
};

// Curve k's colour (from 0), each distinct: ten that are easy to tell
// apart, then hues spread by the golden angle.
Rvb couleurDeCourbe(std::size_t k);

// The colour a style names (Style::couleur): one of ten names, or
// #RRGGBB; false for any other text, the empty one included.
bool couleurNommee(const std::string& nom, Rvb& couleur);

// Components from 0 to 1.
struct Teinte {
    double r, g, b;
};

// A diverging map goes from blue, lightening to the grey-white of its
// middle, then darkening to red: as light on both sides at equal distances
// from 0.
inline constexpr Teinte kBleuDivergent = {0.13, 0.3, 0.66};
inline constexpr double kMilieuDivergent = 0.97;  // each component
inline constexpr Teinte kRougeDivergent = {0.7, 0.07, 0.15};

}  // namespace modele

#endif
