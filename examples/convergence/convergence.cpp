// Convergence of two quadrature rules on the integral of exp over [0, 1]:
// the error against the number of subintervals, on log-log axes.
#include <foncnum/Figure1D.h>
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>

#include <cmath>
#include <cstdlib>

// The trapezoid and Simpson rules with n subintervals (n even for Simpson).
double trapezes(double (*f)(double), double a, double b, int n) {
    const double h = (b - a) / n;
    double somme = (f(a) + f(b)) / 2;
    for (int i = 1; i < n; ++i) somme += f(a + i * h);
    return h * somme;
}

double simpson(double (*f)(double), double a, double b, int n) {
    const double h = (b - a) / n;
    double somme = f(a) + f(b);
    for (int i = 1; i < n; ++i) somme += (i % 2 ? 4 : 2) * f(a + i * h);
    return h * somme / 3;
}

double expo(double x) { return std::exp(x); }

int main() {
    const double exacte = std::exp(1.0) - 1;
    // n = 2, 4, ..., 200 subintervals.
    const Grille1D tailles(2.0, 200.0, 2.0);
    const auto erreur = [&](auto regle) {
        return [=](double n) {
            return std::fabs(regle(expo, 0.0, 1.0, static_cast<int>(n)) -
                             exacte);
        };
    };
    Figure1D figure;
    figure.titre("Convergence des méthodes de quadrature");
    figure.etiquettes("n (sous-intervalles)", "erreur");
    figure.echelleLog(true, true);
    figure.ajouter(FoncNum1D(&tailles, erreur(trapezes)), "trapezes",
                   "trapèzes (ordre 2)");
    figure.ajouter(FoncNum1D(&tailles, erreur(simpson)), "simpson",
                   "Simpson (ordre 4)", Trace::points);
    return figure.exportScilab("convergence.sci") ? EXIT_SUCCESS : EXIT_FAILURE;
}
