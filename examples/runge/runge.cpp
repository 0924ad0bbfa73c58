// Runge's phenomenon: the polynomials through 5, 11 and 21 equally spaced
// nodes of 1/(1 + 25x²), against the function itself, in one figure.
#include <foncnum/Figure1D.h>
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>

#include <cstdlib>
#include <string>
#include <vector>

double runge(double x) { return 1 / (1 + 25 * x * x); }

// The polynomial through the points (xi[k], yi[k]), at x (Lagrange's form).
double lagrange(const std::vector<double>& xi, const std::vector<double>& yi,
                double x) {
    double somme = 0;
    for (std::size_t k = 0; k < xi.size(); ++k) {
        double l = 1;
        for (std::size_t j = 0; j < xi.size(); ++j) {
            if (j != k) l *= (x - xi[j]) / (xi[k] - xi[j]);
        }
        somme += yi[k] * l;
    }
    return somme;
}

int main() {
    const Grille1D fine(-1.0, 1.0, 1001);
    Figure1D figure;
    figure.titre("Phénomène de Runge");
    figure.etiquettes("x", "y");
    figure.cadre(-1, 1, -2, 2);
    figure.ajouter(FoncNum1D(&fine, runge), "f", "1/(1+25x²)");

    for (int n : {5, 11, 21}) {
        const Grille1D noeuds(-1.0, 1.0, n);
        const std::vector<double> xi = noeuds.getPoints();
        const std::vector<double> yi = FoncNum1D(&noeuds, runge).getVals();
        // The lambda carries the nodes: no global variable needed.
        const FoncNum1D p(&fine, [&](double x) { return lagrange(xi, yi, x); });
        figure.ajouter(p, "P" + std::to_string(n), "P" + std::to_string(n));
    }

    const Grille1D noeuds11(-1.0, 1.0, 11);
    figure.ajouter(FoncNum1D(&noeuds11, runge), "noeuds", "nœuds de P11",
                   Trace::points);
    return figure.exportScilab("runge.sci") ? EXIT_SUCCESS : EXIT_FAILURE;
}
