// An exercise of one's own: sin on [0, 2*pi], step 0.1, written to sinus.sci.
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>

#include <cmath>
#include <cstdlib>

int main() {
    const double deuxPi = 2.0 * std::acos(-1.0);
    const Grille1D grille(0.0, deuxPi, 0.1);
    const FoncNum1D fonction(&grille, std::sin);
    return fonction.exportScilab("sinus.sci") ? EXIT_SUCCESS : EXIT_FAILURE;
}
