#include "Grille1D.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>

#include "messages.h"

Grille1D::Grille1D(double A, double B, double h) : h(h), a(A), b(B) {
    const double q = (B - A) / h;
    const double entier = std::floor(q);
    // Also rejects NaN and infinities, before any conversion to int.
    if (!(entier >= -1.0 && entier <= INT_MAX - 1.0)) {
        messages::nombreDePointsInvalide();
    }
    nbPoints = static_cast<int>(entier) + 1;

    const double suivant = static_cast<double>(nbPoints) * h + A;
    const double tolerance =
        2.0 * DBL_EPSILON * std::fmax(std::fabs(A), std::fabs(B));
    if (std::fabs(suivant - B) <= tolerance) {
        if (nbPoints == INT_MAX) {
            messages::nombreDePointsInvalide();
        }
        ++nbPoints;
    }
    remplir();
}

Grille1D::Grille1D(double A, double B, int n) : a(A), b(B) {
    if (n < 0) {
        messages::nombreDePointsInvalide();
    }
    h = (B - A) / static_cast<double>(n - 1);
    nbPoints = n;
    remplir();
}

Grille1D::~Grille1D() = default;

void Grille1D::remplir() {
    points.resize(static_cast<std::size_t>(nbPoints));
    if (nbPoints == 0) {
        return;
    }
    // The first point is A itself, even when the step is not finite.
    points[0] = a;
    for (int i = 1; i < nbPoints; ++i) {
        points[static_cast<std::size_t>(i)] = static_cast<double>(i) * h + a;
    }
}

double Grille1D::getA() const { return a; }

double Grille1D::detB() const { return b; }

std::vector<double> Grille1D::getPoints() const { return points; }

int Grille1D::getNbPoints() const { return nbPoints; }
