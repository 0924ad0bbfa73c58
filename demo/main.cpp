// Demonstration: samples x -> x*x on 11 points of [-1, 1] and writes the
// Scilab script test.sci in the current directory.
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>

#include <cstdlib>
#include <memory>

#include "pause.h"

double f(double x) { return x * x; }

int main() {
    const auto grille = std::make_unique<Grille1D>(-1.0, 1.0, 11);
    const auto fonction = std::make_unique<FoncNum1D>(grille.get(), f);
    const bool exporte = fonction->exportScilab("test.sci");
    attendreTouche();
    return exporte ? EXIT_SUCCESS : EXIT_FAILURE;
}
