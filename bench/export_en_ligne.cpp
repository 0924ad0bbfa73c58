// Usage: foncnum-export [--bin] N FILE
// Samples x*x on N points of [-1, 1] and exports it to FILE, as the
// three-line script or (--bin) as the binary export: one whole run, for
// /usr/bin/time -v to report its peak memory and for Scilab to load.
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
double carre(double x) { return x * x; }
}  // namespace

int main(int argc, char** argv) {
    const bool binaire = argc == 4 && std::strcmp(argv[1], "--bin") == 0;
    if (argc != 3 && !binaire) return EXIT_FAILURE;
    const auto grille =
        std::make_unique<Grille1D>(-1.0, 1.0, std::atoi(argv[binaire ? 2 : 1]));
    const auto fonction = std::make_unique<FoncNum1D>(grille.get(), carre);
    const char* nom = argv[binaire ? 3 : 2];
    const bool ok =
        binaire ? fonction->exportScilabBin(nom) : fonction->exportScilab(nom);
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
