// Usage: foncnum-memoire N FILE
// Samples x*x on N points of [-1, 1] and exports it to FILE, so that
// /usr/bin/time -v can report the peak memory of a whole run.
#include <cstdlib>
#include <memory>

#include "FoncNum1D.h"
#include "Grille1D.h"

namespace {
double carre(double x) { return x * x; }
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return EXIT_FAILURE;
    const auto grille =
        std::make_unique<Grille1D>(-1.0, 1.0, std::atoi(argv[1]));
    const auto fonction = std::make_unique<FoncNum1D>(grille.get(), carre);
    return fonction->exportScilab(argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
