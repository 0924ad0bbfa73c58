// The heat equation u_t = u_xx + u_yy on the unit square, u = 0 on its
// boundary, from a hot spot at (0.3, 0.6), by the explicit five-point
// scheme with h = 1/40 and dt = h^2/5 (stable below h^2/4), up to t =
// 0.01: its 81 states in motion, as a map on one colour scale over every
// state.
#include <foncnum/Animation2D.h>
#include <foncnum/FoncNum2D.h>
#include <foncnum/Grille1D.h>

#include <cmath>
#include <cstdlib>
#include <vector>

int main() {
    const int n = 40;  // intervals on each side
    const double h = 1.0 / n, dt = h * h / 5;
    const Grille1D x(0.0, 1.0, n + 1);
    const std::vector<double> p = x.getPoints();
    // u[i + (n + 1) j] at (x_i, y_j), 0 on the boundary.
    std::vector<double> u((n + 1) * (n + 1), 0.0), suivant = u;
    for (int j = 1; j < n; ++j) {
        for (int i = 1; i < n; ++i) {
            const double dx = p[i] - 0.3, dy = p[j] - 0.6;
            u[i + (n + 1) * j] = std::exp(-80 * (dx * dx + dy * dy));
        }
    }
    std::vector<FoncNum2D> etats;
    std::vector<double> temps;
    const int pas = 80;
    for (int k = 0; k <= pas; ++k) {
        etats.emplace_back(&x, &x, u);
        temps.push_back(k * dt);
        for (int j = 1; j < n; ++j) {
            for (int i = 1; i < n; ++i) {
                const int c = i + (n + 1) * j;
                suivant[c] = u[c] + dt / (h * h) *
                                        (u[c - 1] + u[c + 1] + u[c - (n + 1)] +
                                         u[c + (n + 1)] - 4 * u[c]);
            }
        }
        u.swap(suivant);
    }
    Animation2D animation;
    animation.titre("Équation de la chaleur");
    animation.etiquettes("x", "y", "u");
    animation.taille(480, 360);
    animation.duree(2);
    animation.ajouter(etats, temps, "u", "schéma explicite, h = 1/40");
    // 136,000 doubles: read from a .bin file, in a blink.
    return animation.exportScilabBin("chaleur2d.sci") ? EXIT_SUCCESS
                                                      : EXIT_FAILURE;
}
