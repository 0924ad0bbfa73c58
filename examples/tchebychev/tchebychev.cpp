// Runge's function interpolated at 11 Chebyshev nodes: nodes that are not
// a uniform grid, drawn as a curve of data beside the sampled functions.
#include <foncnum/Figure1D.h>
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>

#include <cmath>
#include <cstdlib>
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
    const int n = 11;
    const double pi = std::acos(-1.0);
    std::vector<double> xi, yi;
    for (int k = 0; k < n; ++k) {
        xi.push_back(std::cos((2 * k + 1) * pi / (2 * n)));
        yi.push_back(runge(xi.back()));
    }
    const Grille1D fine(-1.0, 1.0, 1001);
    Figure1D figure;
    figure.titre("Interpolation aux nœuds de Tchebychev");
    figure.etiquettes("x", "y");
    figure.ajouter(FoncNum1D(&fine, runge), "f", "1/(1+25x²)");
    figure.ajouter(
        FoncNum1D(&fine, [&](double x) { return lagrange(xi, yi, x); }), "P",
        "P (11 nœuds)");
    figure.ajouter(xi, yi, "noeuds", "nœuds de Tchebychev", Trace::points);
    return figure.exportScilab("tchebychev.sci") ? EXIT_SUCCESS : EXIT_FAILURE;
}
