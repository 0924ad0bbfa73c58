// The Lorenz system x' = s (y - x), y' = x (r - z) - y, z' = x y - b z with
// s = 10, r = 28, b = 8/3, by RK4 with step 0.005 up to t = 40 from two
// starts a millionth apart: the attractor, and how the two part.
#include <foncnum/Figure3D.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace {

using Etat = std::array<double, 3>;

Etat champ(const Etat& u) {
    const double s = 10, r = 28, b = 8.0 / 3;
    return {s * (u[1] - u[0]), u[0] * (r - u[2]) - u[1],
            u[0] * u[1] - b * u[2]};
}

Etat pas(const Etat& u, double h) {
    const auto plus = [](const Etat& a, double c, const Etat& k) {
        return Etat{a[0] + c * k[0], a[1] + c * k[1], a[2] + c * k[2]};
    };
    const Etat k1 = champ(u), k2 = champ(plus(u, h / 2, k1)),
               k3 = champ(plus(u, h / 2, k2)), k4 = champ(plus(u, h, k3));
    Etat v;
    for (int i = 0; i < 3; ++i) {
        v[i] = u[i] + h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
    }
    return v;
}

}  // namespace

int main() {
    Figure3D figure;
    figure.titre("Attracteur de Lorenz");
    figure.etiquettes("x", "y", "z");
    figure.vue(70, 30);
    const char* noms[] = {"a", "b"};
    const char* legendes[] = {"depuis (1, 1, 1)", "depuis (1, 1, 1 + 1e-6)"};
    for (int k = 0; k < 2; ++k) {
        Etat u = {1, 1, 1 + k * 1e-6};
        std::vector<double> x, y, z;
        for (int n = 0; n <= 8000; ++n) {
            x.push_back(u[0]);
            y.push_back(u[1]);
            z.push_back(u[2]);
            u = pas(u, 0.005);
        }
        figure.ajouter(x, y, z, noms[k], legendes[k]);
    }
    return figure.exportScilab("lorenz.sci") ? EXIT_SUCCESS : EXIT_FAILURE;
}
