// Scilab's font sizes (Polices.h).
#include "scilab/Polices.h"

#include <cmath>
#include <cstddef>
#include <iterator>

namespace scilab::polices {
namespace {

// Measured in Scilab 6.1.1 (the width of "0123456789" in a PNG, 5.9 pixels
// a point at size 1): the points of each font_size.
struct Mesure {
    double indice;
    double points;
};
// Points must rise strictly from row to row: taille searches them in order and divides by the gap
// between neighbours.
const Mesure kMesures[] = {{0, 8.3},   {1, 10},   {2, 13.2}, {3, 14.9},
                           {4, 18.3},  {5, 24.9}, {6, 36.4}, {7, 46.4},
                           {8, 56.4},  {9, 68},   {10, 78},  {12, 99.5},
                           {20, 183.9}};

double arrondi(double v) { return std::round(v * 100) / 100; }

}  // namespace

std::string taille(double points) {
    const std::size_t n = std::size(kMesures);
    // Below the first row the line would run negative: 6.6 points would give -1.
    if (points <= kMesures[0].points) return "0";
    // Stops at the first row reaching points, or at the last row, then interpolates from the row
    // before. 16.6 points lies halfway between 14.9 and 18.3, giving 3.5; beyond 183.9 the last
    // segment is prolonged.
    std::size_t k = 1;
    while (k + 1 < n && kMesures[k].points < points) ++k;
    const Mesure& a = kMesures[k - 1];
    const Mesure& b = kMesures[k];
    return EcrivainScilab::exact(
        arrondi(a.indice + (points - a.points) / (b.points - a.points) *
                               (b.indice - a.indice)));
}

void axes(EcrivainScilab& e, const std::string& a, const modele::Police& p) {
    if (p.parDefaut) return;
    e.ligne(a + ".font_size=" + taille(p.base) + ";");
    e.ligne(a + ".title.font_size=" + taille(p.titre) + ";");
    for (const char* axe : {".x_label", ".y_label", ".z_label"}) {
        e.ligne(a + axe + ".font_size=" + taille(p.axes) + ";");
    }
    // At a factor of 1 the axes keep the thickness they have.
    if (p.lignes != 1) {
        e.ligne(a + ".thickness=" + epaisseur(1, p) + ";");
    }
}

void legende(EcrivainScilab& e, const std::string& g, const modele::Police& p) {
    if (p.parDefaut) return;
    e.ligne(g + ".fractional_font=\"on\";");
    e.ligne(g + ".font_size=" + taille(p.base) + ";");
}

// p.lignes is a factor: 2 pixels at 1.5 give 3.
std::string epaisseur(double pixels, const modele::Police& p) {
    return EcrivainScilab::exact(arrondi(pixels * p.lignes));
}

std::string trait(int pixels, const modele::Police& p) {
    // With a factor of 2, a 2 pixel curve becomes 4 but a 1 pixel one stays 1.
    return pixels > 1 ? epaisseur(pixels, p) : std::to_string(pixels);
}

}  // namespace scilab::polices
