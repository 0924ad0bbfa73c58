// A uniform grid of an interval, built from a step or from a point count.
#include <foncnum/Grille1D.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "messages/messages.h"

namespace {

// Point i of the grid: A itself for i = 0, even when the step is infinite.
double point(std::int64_t i, double h, double A) {
    return i == 0 ? A : static_cast<double>(i) * h + A;
}

// Past B in the direction of the step.
bool auDela(double p, double h, double B) { return h > 0 ? p > B : p < B; }

}  // namespace

Grille1D::Grille1D(double A, double B, double lePas) : h(lePas), a(A), b(B) {
    const double q = (B - A) / h;
    // Also rejects NaN and infinities. Beyond 2^31 + 2, no rounding of the
    // points can bring the count back under INT_MAX.
    if (!(q >= -1.0 && q <= INT_MAX + 3.0)) {
        messages::nombreDePointsInvalide();
    }
    // As Scilab's A:h:B: every leading point not past B, each judged by its
    // own computed value. The points are monotonic in i and floor(q) is
    // usually off by one at most; a galloping search from there also ends
    // quickly when rounding keeps many points on B (A = 1e16, h = 1).
    const auto garde = [&](std::int64_t i) {
        return i < 0 || !auDela(point(i, h, A), h, B);
    };
    const std::int64_t depart = static_cast<std::int64_t>(std::floor(q));
    std::int64_t bas = depart;  // garde(bas), and !garde(haut)
    std::int64_t haut = depart;
    if (garde(depart)) {
        std::int64_t pas = 1;
        while (garde(depart + pas)) {
            bas = depart + pas;
            if (bas >= INT_MAX) {
                messages::nombreDePointsInvalide();
            }
            pas *= 2;
        }
        haut = depart + pas;
    } else {
        std::int64_t pas = 1;
        while (!garde(depart - pas)) {
            haut = depart - pas;
            pas *= 2;
        }
        bas = depart - pas;
    }
    while (haut - bas > 1) {
        const std::int64_t milieu = bas + (haut - bas) / 2;
        (garde(milieu) ? bas : haut) = milieu;
    }
    const std::int64_t dernier = bas;
    std::int64_t nombre = dernier + 1;
    // Then the next point, when rounding put it strictly closer to B than
    // DBL_EPSILON * max(|A|, |B|) (Scilab's 2 * %eps).
    const double tolerance =
        DBL_EPSILON * std::fmax(std::fabs(A), std::fabs(B));
    if (std::fabs(point(nombre, h, A) - B) < tolerance) {
        ++nombre;
    }
    if (nombre > INT_MAX) {
        messages::nombreDePointsInvalide();
    }
    nbPoints = static_cast<int>(nombre);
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

Grille1D::Grille1D(Grille1D&& autre) noexcept
    : h(autre.h),
      a(autre.a),
      b(autre.b),
      points(std::move(autre.points)),
      nbPoints(std::exchange(autre.nbPoints, 0)) {
    autre.points.clear();
}

Grille1D& Grille1D::operator=(Grille1D&& autre) noexcept {
    h = autre.h;
    a = autre.a;
    b = autre.b;
    points = std::move(autre.points);
    autre.points.clear();
    nbPoints = std::exchange(autre.nbPoints, 0);
    return *this;
}

Grille1D::~Grille1D() = default;

void Grille1D::remplir() {
    // On a 32-bit system 2^31 - 1 doubles exceed what a vector can count.
    if (static_cast<std::size_t>(nbPoints) > points.max_size()) {
        messages::nombreDePointsInvalide();
    }
    points.resize(static_cast<std::size_t>(nbPoints));
    for (int i = 0; i < nbPoints; ++i) {
        points[static_cast<std::size_t>(i)] = point(i, h, a);
    }
}

double Grille1D::getA() const { return a; }

double Grille1D::detB() const { return b; }

std::vector<double> Grille1D::getPoints() const { return points; }

int Grille1D::getNbPoints() const { return nbPoints; }
