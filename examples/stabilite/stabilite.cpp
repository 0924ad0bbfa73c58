// The stability region of the classical Runge-Kutta method (RK4): where
// |R(z)| <= 1, R(z) = 1 + z + z^2/2 + z^3/6 + z^4/24 its amplification
// factor, on [-4, 1] x [-3, 3] of the complex plane; filled below the one
// level 1, and the level lines of |R| beside it.
#include <foncnum/Figure2D.h>
#include <foncnum/FoncNum2D.h>
#include <foncnum/Grille1D.h>

#include <complex>
#include <cstdlib>

int main() {
    const Grille1D re(-4.0, 1.0, 251), im(-3.0, 3.0, 301);
    const FoncNum2D module(&re, &im, [](double x, double y) {
        const std::complex<double> z(x, y);
        return std::abs(1.0 + z + z * z / 2.0 + z * z * z / 6.0 +
                        z * z * z * z / 24.0);
    });
    Figure2D figure;
    figure.titre("Région de stabilité de RK4 : |R(z)| ≤ 1");
    figure.etiquettes("Re z", "Im z", "|R(z)|");
    figure.taille(900, 450);
    figure.ajouter(module, "R", "|R(z)| ≤ 1", Rendu2D::zones);
    figure.niveaux("R", {1});
    figure.ajouter(module, "N", "niveaux de |R(z)|", Rendu2D::niveaux);
    figure.niveaux("N", {0.25, 0.5, 1, 2, 4});
    return figure.exportScilab("stabilite.sci") ? EXIT_SUCCESS : EXIT_FAILURE;
}
