// The plucked string: the wave equation u_tt = u_xx on [0, 1], fixed ends,
// released at rest from a triangle peaking at x = 0.3, by the leapfrog
// scheme with 100 space steps and a Courant number of 0.9, over one period
// (223 time steps). Each step's state is a row of the field u(x, t),
// played beside the exact solution (d'Alembert's, from the odd periodic
// extension of the triangle) as an animation, and drawn as a space-time
// colour map.
#include <foncnum/Animation1D.h>
#include <foncnum/Figure2D.h>
#include <foncnum/FoncNum2D.h>
#include <foncnum/Grille1D.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The triangle, extended to every x as an odd function of period 2.
double pincee(double x) {
    double y = std::fmod(x, 2.0);
    if (y < 0) y += 2;
    if (y > 1) return -pincee(2 - y);
    return y <= 0.3 ? y / 0.3 : (1 - y) / 0.7;
}

}  // namespace

int main() {
    const int m = 100;  // space steps
    const double dx = 1.0 / m;
    const double r = 0.9;  // dt / dx
    const double dt = r * dx;
    const int pas = 223;  // up to t = 2.007, one period and a little
    const Grille1D x(0.0, 1.0, m + 1);
    const Grille1D t(0.0, pas * dt, pas + 1);

    std::vector<double> avant;
    for (double xi : x.getPoints()) avant.push_back(pincee(xi));
    // Released at rest: the first step from the Taylor expansion.
    std::vector<double> maintenant(avant.size(), 0.0);
    for (int i = 1; i < m; ++i) {
        maintenant[i] =
            avant[i] + r * r / 2 * (avant[i + 1] - 2 * avant[i] + avant[i - 1]);
    }
    std::vector<std::vector<double>> etats = {avant, maintenant};
    for (int n = 1; n < pas; ++n) {
        std::vector<double> apres(avant.size(), 0.0);
        for (int i = 1; i < m; ++i) {
            apres[i] =
                2 * maintenant[i] - avant[i] +
                r * r *
                    (maintenant[i + 1] - 2 * maintenant[i] + maintenant[i - 1]);
        }
        avant = maintenant;
        maintenant = apres;
        etats.push_back(maintenant);
    }

    const FoncNum2D saute(&x, &t, etats);
    const FoncNum2D exacte(&x, &t, [](double xi, double tj) {
        return (pincee(xi - tj) + pincee(xi + tj)) / 2;
    });
    Animation1D animation;
    animation.titre("Corde pincée");
    animation.etiquettes("x", "u");
    animation.ajouter(saute, "u", "saute-mouton");
    animation.ajouter(exacte, "exacte", "solution exacte");
    animation.duree(4);

    Figure2D carte;
    carte.titre("Corde pincée : u(x, t)");
    carte.etiquettes("x", "t", "u");
    carte.ajouter(saute, "u", "saute-mouton");
    return animation.exportScilab("corde.sci") &&
                   carte.exportScilab("corde-carte.sci")
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
}
