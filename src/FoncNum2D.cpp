// A function of two variables known by its values on a product of grids.
#include <foncnum/FoncNum2D.h>

#include <cmath>
#include <utility>

#include "messages/messages.h"

namespace {

// Finite and strictly increasing, or strictly decreasing.
bool monotone(const std::vector<double>& v) {
    // Tested apart because the order test below would accept an infinity at either end.
    for (double t : v) {
        if (!std::isfinite(t)) return false;
    }
    // No direction can be read from zero or one node, and both are accepted.
    if (v.size() < 2) return true;
    // The first pair sets the direction for all the others. If its values are equal, as in 1, 1,
    // 2, croissant is false and the loop refuses 1 > 1 at once.
    const bool croissant = v[0] < v[1];
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (croissant ? !(v[i - 1] < v[i]) : !(v[i - 1] > v[i])) return false;
    }
    return true;
}

}  // namespace

std::size_t FoncNum2D::nombreDeValeurs(std::size_t nx, std::size_t ny) {
    // nx*ny wraps on a 32-bit system (65,536 x 65,537 gives 65,536).
    const std::size_t max = std::vector<double>().max_size();
    // The division tests the product without computing it: for a max of 100 and nx = 7, 100 / 7
    // gives 14, so ny = 15 is refused (105). Testing nx first avoids dividing by zero.
    if (nx > max || ny > max || (nx != 0 && ny > max / nx)) {
        messages::nombreDePointsInvalide();
    }
    return nx * ny;
}

FoncNum2D::Noeuds::Noeuds(const Grille1D& gx, const Grille1D& gy) {
    // Called for its check alone, before the nodes are copied; the count is not kept.
    nombreDeValeurs(static_cast<std::size_t>(gx.getNbPoints()),
                    static_cast<std::size_t>(gy.getNbPoints()));
    x = gx.getPoints();
    y = gy.getPoints();
}

FoncNum2D::Noeuds::Noeuds(std::vector<double> vx, std::vector<double> vy)
    : x(std::move(vx)), y(std::move(vy)) {
    // The members are tested, not vx and vy: those have been moved from, and an empty vector would
    // pass.
    if (!monotone(x)) messages::pointsInvalides('x');
    if (!monotone(y)) messages::pointsInvalides('y');
}

FoncNum2D::FoncNum2D(Noeuds noeuds, std::vector<double> valeurs)
    : pointsX(std::move(noeuds.x)), pointsY(std::move(noeuds.y)) {
    // Going through nombreDeValeurs keeps a product that wrapped from matching the number of
    // values by chance.
    if (nombreDeValeurs(pointsX.size(), pointsY.size()) != valeurs.size()) {
        messages::donneesIncompatibles();
    }
    vals = std::move(valeurs);
}

FoncNum2D::FoncNum2D(Noeuds noeuds,
                     const std::vector<std::vector<double>>& lignes)
    : pointsX(std::move(noeuds.x)), pointsY(std::move(noeuds.y)) {
    if (lignes.size() != pointsY.size()) {
        messages::donneesIncompatibles();
    }
    // Every row checked first: the rows given hold nx*ny values, so that
    // count fits in memory.
    for (const std::vector<double>& ligne : lignes) {
        if (ligne.size() != pointsX.size()) {
            messages::donneesIncompatibles();
        }
    }
    vals.reserve(pointsX.size() * pointsY.size());
    // Rows follow one another, so the value at x index i and y index j is vals[j * nx + i]: with
    // nx = 3, row 1, column 2 is at index 5.
    for (const std::vector<double>& ligne : lignes) {
        vals.insert(vals.end(), ligne.begin(), ligne.end());
    }
}

// Both grids are read at once and their points copied, so they must not be null but need not
// outlive the object.
FoncNum2D::FoncNum2D(const Grille1D* gx, const Grille1D* gy,
                     std::vector<double> valeurs)
    : FoncNum2D(Noeuds(*gx, *gy), std::move(valeurs)) {}

FoncNum2D::FoncNum2D(const Grille1D* gx, const Grille1D* gy,
                     const std::vector<std::vector<double>>& lignes)
    : FoncNum2D(Noeuds(*gx, *gy), lignes) {}

FoncNum2D::FoncNum2D(const Grille1D* gx, const Grille1D* gy, FonctionReelle2 fn)
    : FoncNum2D(Noeuds(*gx, *gy), fn) {}

// These nodes come from the caller and go through monotone, a test that the constructors from
// grids do not make.
FoncNum2D::FoncNum2D(std::vector<double> vx, std::vector<double> vy,
                     std::vector<double> valeurs)
    : FoncNum2D(Noeuds(std::move(vx), std::move(vy)), std::move(valeurs)) {}

FoncNum2D::FoncNum2D(std::vector<double> vx, std::vector<double> vy,
                     const std::vector<std::vector<double>>& lignes)
    : FoncNum2D(Noeuds(std::move(vx), std::move(vy)), lignes) {}

FoncNum2D::FoncNum2D(std::vector<double> vx, std::vector<double> vy,
                     FonctionReelle2 fn)
    : FoncNum2D(Noeuds(std::move(vx), std::move(vy)), fn) {}

FoncNum2D::~FoncNum2D() = default;

std::vector<double> FoncNum2D::getVals() const { return vals; }
