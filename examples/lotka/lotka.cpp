// Lotka-Volterra's predator-prey system x' = x (1 - y), y' = y (x - 1):
// its direction field on [0, 3] x [0, 3] as arrows, and the trajectory
// from (2, 1) over them, by RK4 with step 0.01 up to t = 10.
#include <foncnum/Figure2D.h>
#include <foncnum/FoncNum2D.h>
#include <foncnum/Grille1D.h>

#include <cstdlib>
#include <vector>

namespace {

double fx(double x, double y) { return x * (1 - y); }
double fy(double x, double y) { return y * (x - 1); }

}  // namespace

int main() {
    // Both ends count among the 21 points, so nodes lie 3/20 = 0.15 apart on each axis.
    const Grille1D proies(0.0, 3.0, 21), predateurs(0.0, 3.0, 21);
    const FoncNum2D u(&proies, &predateurs, fx), v(&proies, &predateurs, fy);

    std::vector<double> x{2.0}, y{1.0};
    const double h = 0.01;
    // The start is already stored, so 1000 steps of 0.01 leave 1001 points in x and in y, the last
    // at t = 10.
    for (int n = 0; n < 1000; ++n) {
        const double a = x.back(), b = y.back();
        const double k1x = fx(a, b), k1y = fy(a, b);
        // Each stage needs both slopes of the one before, as the equations are coupled. From (2,
        // 1), k1 = (0, 1), so k2 is taken at (2, 1.005) and gives (-0.01, 1.005).
        const double k2x = fx(a + h / 2 * k1x, b + h / 2 * k1y),
                     k2y = fy(a + h / 2 * k1x, b + h / 2 * k1y);
        const double k3x = fx(a + h / 2 * k2x, b + h / 2 * k2y),
                     k3y = fy(a + h / 2 * k2x, b + h / 2 * k2y);
        const double k4x = fx(a + h * k3x, b + h * k3y),
                     k4y = fy(a + h * k3x, b + h * k3y);
        x.push_back(a + h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x));
        y.push_back(b + h / 6 * (k1y + 2 * k2y + 2 * k3y + k4y));
    }

    Figure2D figure;
    figure.titre("Lotka-Volterra : champ de directions et trajectoire");
    figure.etiquettes("proies x", "prédateurs y", "");
    figure.ajouterFleches(u, v, "f", "x' = x (1 - y), y' = y (x - 1)");
    // The first "f" repeats the name given to the arrows above, which ties the curve to them:
    // rename both together.
    figure.ajouterCourbe("f", x, y, "trajectoire", "depuis (2, 1), RK4");
    return figure.exportScilab("lotka.sci") ? EXIT_SUCCESS : EXIT_FAILURE;
}
