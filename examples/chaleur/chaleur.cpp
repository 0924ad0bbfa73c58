// The heat equation u_t = u_xx on [0, 1], u = 0 at both ends and
// u(x, 0) = sin(pi x), by the explicit scheme with 50 space steps: each time
// step's state is a row of the field u(x, t), drawn beside the exact
// solution exp(-pi^2 t) sin(pi x), and as a surface (drawn from 60 of its
// 626 states, the struct holding them all).
#include <foncnum/Figure2D.h>
#include <foncnum/FoncNum2D.h>
#include <foncnum/Grille1D.h>

#include <cmath>
#include <cstdlib>
#include <vector>

int main() {
    const double pi = std::acos(-1.0);
    const int m = 50;  // space steps
    const double dx = 1.0 / m;
    const double dt = 0.4 * dx * dx;  // stable: dt / dx^2 <= 1/2
    const int pas = 625;              // up to t = 0.1
    const Grille1D x(0.0, 1.0, m + 1);
    const Grille1D t(0.0, pas * dt, pas + 1);

    std::vector<std::vector<double>> etats;
    std::vector<double> u;
    for (double xi : x.getPoints()) u.push_back(std::sin(pi * xi));
    u.front() = u.back() = 0;
    etats.push_back(u);
    for (int n = 0; n < pas; ++n) {
        std::vector<double> suivant(u.size(), 0.0);
        for (int i = 1; i < m; ++i) {
            suivant[i] =
                u[i] + dt / (dx * dx) * (u[i + 1] - 2 * u[i] + u[i - 1]);
        }
        u = suivant;
        etats.push_back(u);
    }

    const FoncNum2D numerique(&x, &t, etats);
    const FoncNum2D exacte(&x, &t, [&](double xi, double tj) {
        return std::exp(-pi * pi * tj) * std::sin(pi * xi);
    });
    Figure2D figure;
    figure.titre("Équation de la chaleur");
    figure.etiquettes("x", "t", "u");
    figure.ajouter(numerique, "u", "schéma explicite");
    figure.ajouter(exacte, "exacte", "solution exacte");
    figure.ajouter(numerique, "surface", "u(x, t)", Rendu2D::surface);
    return figure.exportScilab("chaleur.sci") ? EXIT_SUCCESS : EXIT_FAILURE;
}
