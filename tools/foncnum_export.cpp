// Usage: foncnum-export [--taille WxH]
//                       [--bin | --figure | --figure-bin | --champ |
//                        --champ-bin | --surface-bin | --niveaux-bin |
//                        --tchebychev-bin | --animation | --animation-bin]
//                        N FILE
// Samples x*x on N points of [-1, 1] and exports it to FILE: as the
// three-line script, the binary export, or a figure of that one curve
// (named f), as text or with its data in binary; or x*y on N x N points of
// [-1, 1]^2 as a figure of one field (named u): a map, text or binary, a
// surface or contour lines, binary, or a map on N x N Chebyshev nodes,
// binary; or a bump exp(-50 (x - t)^2) moving
// across [0, 1] in N states as an animation (named u), text or binary, on
// 101 points or, with N given as NxM, on M, lasting 4 s or, beyond 100
// states, N/25 s, so that each state is a frame. --taille gives a figure
// of curves or fields that picture size, in pixels.
// One whole run, for /usr/bin/time -v to
// report its peak memory, for Scilab to load and to draw.
#include <foncnum/Animation1D.h>
#include <foncnum/Figure1D.h>
#include <foncnum/Figure2D.h>
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
double carre(double x) { return x * x; }
}  // namespace

int main(int argc, char** argv) {
    // --taille WxH first: the figure's picture size.
    int largeur = 0, hauteur = 0;
    if (argc > 2 && std::strcmp(argv[1], "--taille") == 0) {
        largeur = std::atoi(argv[2]);
        const char* fois = std::strchr(argv[2], 'x');
        hauteur = fois ? std::atoi(fois + 1) : 0;
        argc -= 2;
        argv += 2;
    }
    const std::string mode = argc == 4 ? argv[1] : "";
    if (!(argc == 3 ||
          (argc == 4 &&
           (mode == "--bin" || mode == "--figure" || mode == "--figure-bin" ||
            mode == "--champ" || mode == "--champ-bin" ||
            mode == "--surface-bin" || mode == "--niveaux-bin" ||
            mode == "--tchebychev-bin" || mode == "--animation" ||
            mode == "--animation-bin")))) {
        return EXIT_FAILURE;
    }
    const auto grille =
        std::make_unique<Grille1D>(-1.0, 1.0, std::atoi(argv[argc - 2]));
    const auto fonction = std::make_unique<FoncNum1D>(grille.get(), carre);
    const char* nom = argv[argc - 1];
    bool ok = false;
    if (mode.rfind("--animation", 0) == 0) {
        const char* fois = std::strchr(argv[argc - 2], 'x');
        const Grille1D x(0.0, 1.0, fois ? std::atoi(fois + 1) : 101);
        const Grille1D t(0.0, 1.0, std::atoi(argv[argc - 2]));
        const FoncNum2D u(&x, &t, [](double a, double b) {
            return std::exp(-50 * (a - b) * (a - b));
        });
        Animation1D animation;
        animation.titre("Bosse");
        // Beyond 100 states, 25 a second: each one a frame.
        if (t.getNbPoints() > 100) animation.duree(t.getNbPoints() / 25.0);
        animation.ajouter(u, "u", "");
        ok = mode == "--animation" ? animation.exportScilab(nom)
                                   : animation.exportScilabBin(nom);
    } else if (mode == "--tchebychev-bin") {
        const int n = grille->getNbPoints();
        std::vector<double> noeuds;
        for (int k = 0; k < n; ++k) {
            noeuds.push_back(std::cos(std::acos(-1.0) * (2 * k + 1) / (2 * n)));
        }
        Figure2D figure;
        figure.ajouter(
            FoncNum2D(noeuds, noeuds, [](double x, double y) { return x * y; }),
            "u", "x*y");
        ok = figure.exportScilabBin(nom);
    } else if (mode.rfind("--champ", 0) == 0 || mode == "--surface-bin" ||
               mode == "--niveaux-bin") {
        const FoncNum2D champ(grille.get(), grille.get(),
                              [](double x, double y) { return x * y; });
        Figure2D figure;
        if (largeur) figure.taille(largeur, hauteur);
        figure.ajouter(champ, "u", "x*y",
                       mode == "--surface-bin"   ? Rendu2D::surface
                       : mode == "--niveaux-bin" ? Rendu2D::niveaux
                                                 : Rendu2D::carte);
        ok = mode == "--champ" ? figure.exportScilab(nom)
                               : figure.exportScilabBin(nom);
    } else if (mode.rfind("--figure", 0) == 0) {
        Figure1D figure;
        if (largeur) figure.taille(largeur, hauteur);
        figure.ajouter(*fonction, "f", "x*x");
        ok = mode == "--figure" ? figure.exportScilab(nom)
                                : figure.exportScilabBin(nom);
    } else {
        ok = mode == "--bin" ? fonction->exportScilabBin(nom)
                             : fonction->exportScilab(nom);
    }
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
