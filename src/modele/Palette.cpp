// The curves' colours: a fixed palette, then the golden angle.
#include "modele/Palette.h"

#include <cmath>

namespace modele {

// Gives colours as integer components, either from a curve's index or from a text. couleurDeCourbe
// reads a fixed table and, past its end, computes a hue from the index alone, so a curve keeps its
// colour however many others there are. couleurNommee looks the text up among its names, then
// tries to read it as hexadecimal.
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
    // The hue's whole part picks one of six sectors of the colour wheel, and f is the position
    // inside it. For k = 10 the hue is about 1.08, so sector 1 with f near 0.08.
    const int secteur = static_cast<int>(teinte);
    const double f = teinte - secteur;
    const double v = 204, p = v * 0.2, q = v * (1 - 0.8 * f),
                 t = v * (1 - 0.8 * (1 - f));
    // Column secteur holds the three components; k = 10 takes q, v and p, about 190.6, 204 and
    // 40.8, which the casts cut to 190, 204 and 40.
    const double r[6] = {v, q, p, p, t, v}, g[6] = {t, v, v, q, p, p},
                 b[6] = {p, p, t, v, v, q};
    return {static_cast<int>(r[secteur]), static_cast<int>(g[secteur]),
            static_cast<int>(b[secteur])};
}

// Names must match exactly, capitals included. couleur is written only when the result is true.
bool couleurNommee(const std::string& nom, Rvb& couleur) {
    // The palette's hues where it has them, so that a named colour matches
    // the curves drawn beside it.
    static const struct {
        const char* nom;
        Rvb couleur;
    } kNoms[] = {{"noir", {0, 0, 0}},          {"bleu", {31, 119, 180}},
                 {"rouge", {214, 39, 40}},     {"vert", {44, 160, 44}},
                 {"orange", {255, 127, 14}},   {"violet", {148, 103, 189}},
                 {"gris", {127, 127, 127}},    {"cyan", {23, 190, 207}},
                 {"magenta", {227, 119, 194}}, {"jaune", {230, 171, 2}}};
    for (const auto& n : kNoms) {
        if (nom == n.nom) {
            couleur = n.couleur;
            return true;
        }
    }
    // The length is tested first, so nom[0] and the six digits read below all exist.
    if (nom.size() != 7 || nom[0] != '#') return false;
    int composantes[3];
    for (int k = 0; k < 3; ++k) {
        int valeur = 0;
        for (int j = 1; j <= 2; ++j) {
            // Component k has its digits at 2k + 1 and 2k + 2, the high one first: "#1F77B4" gives
            // 31, 119 and 180.
            const char c = nom[static_cast<std::size_t>(2 * k + j)];
            int chiffre;
            if (c >= '0' && c <= '9') {
                chiffre = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                chiffre = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                chiffre = c - 'A' + 10;
            } else {
                return false;
            }
            valeur = 16 * valeur + chiffre;
        }
        composantes[k] = valeur;
    }
    couleur = {composantes[0], composantes[1], composantes[2]};
    return true;
}

}  // namespace modele
