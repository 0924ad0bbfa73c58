// The Poisson problem -(u_xx + u_yy) = 2 pi^2 sin(pi x) sin(pi y) on the
// unit square, u = 0 on its boundary, by the five-point scheme with h =
// 1/40, solved by successive over-relaxation: the solution as a map with
// its contour lines, beside its error against the exact solution
// sin(pi x) sin(pi y), about 5e-4, on a scale of its own.
#include <foncnum/Figure2D.h>
#include <foncnum/FoncNum2D.h>
#include <foncnum/Grille1D.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <vector>

int main() {
    const double pi = std::acos(-1.0);
    const int n = 40;  // intervals on each side
    const double h = 1.0 / n;
    const Grille1D x(0.0, 1.0, n + 1);
    const std::vector<double> p = x.getPoints();

    // u[i + (n + 1) j] at (x_i, y_j), 0 on the boundary.
    std::vector<double> u((n + 1) * (n + 1), 0.0);
    const auto f = [&](int i, int j) {
        return 2 * pi * pi * std::sin(pi * p[i]) * std::sin(pi * p[j]);
    };
    // The optimal relaxation factor for this scheme on a square.
    const double omega = 2 / (1 + std::sin(pi * h));
    for (double variation = 1; variation > 1e-13;) {
        variation = 0;
        for (int j = 1; j < n; ++j) {
            for (int i = 1; i < n; ++i) {
                double& v = u[i + (n + 1) * j];
                const double gs =
                    (u[i - 1 + (n + 1) * j] + u[i + 1 + (n + 1) * j] +
                     u[i + (n + 1) * (j - 1)] + u[i + (n + 1) * (j + 1)] +
                     h * h * f(i, j)) /
                    4;
                const double nouveau = v + omega * (gs - v);
                variation = std::fmax(variation, std::fabs(nouveau - v));
                v = nouveau;
            }
        }
    }

    const FoncNum2D solution(&x, &x, u);
    const FoncNum2D erreur(&x, &x, [&](double a, double b) {
        const auto i = static_cast<std::size_t>(std::lround(a * n));
        const auto j = static_cast<std::size_t>(std::lround(b * n));
        return u[i + (n + 1) * j] - std::sin(pi * a) * std::sin(pi * b);
    });
    Figure2D figure;
    figure.titre("Problème de Poisson sur le carré unité, h = 1/40");
    figure.etiquettes("x", "y", "u");
    figure.taille(1000, 450);
    figure.ajouter(solution, "u", "solution u_h", Rendu2D::carteEtNiveaux);
    figure.ajouter(erreur, "e", "erreur u_h - u", Rendu2D::carte,
                   Echelle2D::propre);
    return figure.exportScilab("poisson.sci") ? EXIT_SUCCESS : EXIT_FAILURE;
}
