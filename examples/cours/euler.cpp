// An exercise: Euler's explicit method for y' = -y, y(0) = 1 on [0, 2]
// with step 0.1, beside the exact solution exp(-t); written to euler.sci.
#include <foncnum/Figure1D.h>
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>

#include <cmath>
#include <cstdlib>
#include <vector>

int main() {
    const double h = 0.1;
    const Grille1D temps(0.0, 2.0, h);
    std::vector<double> t, y;
    double yn = 1.0;
    for (int n = 0; n <= 20; ++n) {
        t.push_back(n * h);
        y.push_back(yn);
        yn += h * -yn;
    }
    Figure1D figure;
    figure.titre("Méthode d'Euler explicite");
    figure.etiquettes("t", "y");
    figure.ajouter(FoncNum1D(&temps, [](double s) { return std::exp(-s); }),
                   "exacte", "exp(-t)");
    figure.ajouter(t, y, "euler", "Euler, h = 0.1", Trace::points);
    return figure.exportScilab("euler.sci") ? EXIT_SUCCESS : EXIT_FAILURE;
}
