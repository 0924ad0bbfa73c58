// The Poisson problem -(u_xx + u_yy) = 2 pi^2 sin(pi x) sin(pi y) on the
// unit square, u = 0 on its boundary, by the five-point scheme solved by
// successive over-relaxation, for h = 1/10, 1/20, 1/40 and 1/80: in one
// window, the solution at h = 1/40 as a map with its contour lines, its
// error against the exact solution sin(pi x) sin(pi y), about 5e-4, on a
// scale of its own, and the error's maximum against h on log axes beside
// the slope h^2 it follows.
#include <foncnum/Figure1D.h>
#include <foncnum/Figure2D.h>
#include <foncnum/FoncNum2D.h>
#include <foncnum/Grille1D.h>
#include <foncnum/Planche.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace {

const double pi = std::acos(-1.0);

// u[i + (n + 1) j] at (i h, j h), h = 1/n, 0 on the boundary.
std::vector<double> resoudre(int n) {
    const double h = 1.0 / n;
    std::vector<double> u((n + 1) * (n + 1), 0.0);
    const auto f = [&](int i, int j) {
        return 2 * pi * pi * std::sin(pi * i * h) * std::sin(pi * j * h);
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
    return u;
}

// u_h - u at the nodes.
std::vector<double> erreur(const std::vector<double>& u, int n) {
    std::vector<double> e(u.size());
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            e[i + (n + 1) * j] = u[i + (n + 1) * j] -
                                 std::sin(pi * i / n) * std::sin(pi * j / n);
        }
    }
    return e;
}

}  // namespace

int main() {
    const int n = 40;
    const Grille1D x(0.0, 1.0, n + 1);
    const std::vector<double> u = resoudre(n);
    Figure2D champs;
    champs.etiquettes("x", "y", "u");
    champs.ajouter(FoncNum2D(&x, &x, u), "u", "solution u_h, h = 1/40",
                   Rendu2D::carteEtNiveaux);
    champs.ajouter(FoncNum2D(&x, &x, erreur(u, n)), "e", "erreur u_h - u",
                   Rendu2D::carte, Echelle2D::propre);

    std::vector<double> pas, maximum, pente;
    for (const int m : {10, 20, 40, 80}) {
        double plus = 0;
        for (const double v : erreur(resoudre(m), m)) {
            plus = std::fmax(plus, std::fabs(v));
        }
        pas.push_back(1.0 / m);
        maximum.push_back(plus);
    }
    // h^2 through the first point.
    for (const double h : pas) pente.push_back(maximum[0] * h * h / 1e-2);
    Figure1D convergence;
    convergence.titre("convergence");
    convergence.etiquettes("h", "erreur");
    convergence.echelleLog(true, true);
    convergence.ajouter(pas, maximum, "erreurs", "erreur maximale",
                        Trace::ligneEtPoints);
    convergence.ajouter(pas, pente, "pente", "pente $h^2$");

    Planche planche;
    planche.titre("Problème de Poisson sur le carré unité");
    planche.taille(1200, 450);
    planche.ajouter(champs);
    planche.ajouter(convergence);
    return planche.exportScilab("poisson.sci") ? EXIT_SUCCESS : EXIT_FAILURE;
}
