// The error of a forward difference of sin at 1 against its step h = 2^-k:
// truncation error down to h ~ 1e-8, then rounding error, on log-log axes.
#include <foncnum/Figure1D.h>

#include <cmath>
#include <cstdlib>
#include <vector>

int main() {
    std::vector<double> h, erreur;
    for (int k = 1; k <= 50; ++k) {
        h.push_back(std::ldexp(1.0, -k));
        const double d = (std::sin(1 + h.back()) - std::sin(1.0)) / h.back();
        erreur.push_back(std::fabs(d - std::cos(1.0)));
    }
    Figure1D figure;
    figure.titre("Différence avant de sin en 1");
    figure.etiquettes("h", "erreur");
    figure.echelleLog(true, true);
    figure.ajouter(h, erreur, "e", "|D_h sin(1) - cos(1)|", Trace::points);
    return figure.exportScilab("difference.sci") ? EXIT_SUCCESS : EXIT_FAILURE;
}
