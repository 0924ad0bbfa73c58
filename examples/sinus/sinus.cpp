// An exercise of one's own: sin on [0, 2*pi], step 0.1, written to sinus.sci.
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>

#include <cmath>
#include <cstdlib>
#include <memory>

double sinus(double x) { return std::sin(x); }

int main() {
    const double deuxPi = 2.0 * std::acos(-1.0);
    const auto grille = std::make_unique<Grille1D>(0.0, deuxPi, 0.1);
    const auto fonction = std::make_unique<FoncNum1D>(grille.get(), sinus);
    return fonction->exportScilab("sinus.sci") ? EXIT_SUCCESS : EXIT_FAILURE;
}
