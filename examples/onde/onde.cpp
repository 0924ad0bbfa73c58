// A standing wave u(x, y) = sin(2 pi x) sin(pi y) on [-1, 1]^2, sampled on
// 30 Chebyshev nodes along each axis, which crowd towards the edges: the
// map draws each value at its node's place, in the diverging colour map
// that a field of both signs takes (white at 0), beside its surface.
#include <foncnum/Figure2D.h>
#include <foncnum/FoncNum2D.h>

#include <cmath>
#include <cstdlib>
#include <vector>

int main() {
    const double pi = std::acos(-1.0);
    const int n = 30;
    std::vector<double> noeuds;
    for (int k = 0; k < n; ++k) {
        noeuds.push_back(-std::cos(pi * (2 * k + 1) / (2 * n)));
    }
    const FoncNum2D onde(noeuds, noeuds, [&](double x, double y) {
        return std::sin(2 * pi * x) * std::sin(pi * y);
    });
    Figure2D figure;
    figure.titre("Onde stationnaire sur les points de Tchebychev");
    figure.etiquettes("x", "y", "u");
    figure.taille(1000, 450);
    figure.ajouter(onde, "u", "sin(2πx) sin(πy)");
    figure.ajouter(onde, "s", "surface", Rendu2D::surface);
    return figure.exportScilab("onde.sci") ? EXIT_SUCCESS : EXIT_FAILURE;
}
