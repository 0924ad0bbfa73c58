// Points in the axes' scale, and the extent they cover.
#include "modele/Etendue.h"

#include <cmath>
#include <cstddef>

namespace modele {

// Converts points to the axes' scale and gathers the box around those that can be drawn. etendueDe
// passes each point through placer, skips those it refuses and grows the box with etendre.
bool placer(const FigureCourbes& f, double x, double y, double& u, double& v) {
    if (!std::isfinite(x) || !std::isfinite(y) || (f.logX && !(x > 0)) ||
        (f.logY && !(y > 0))) {
        return false;
    }
    u = f.logX ? std::log10(x) : x;
    v = f.logY ? std::log10(y) : y;
    return true;
}

void etendre(Bornes& b, const Bornes& autre) {
    b.xmin = std::fmin(b.xmin, autre.xmin);
    b.xmax = std::fmax(b.xmax, autre.xmax);
    b.ymin = std::fmin(b.ymin, autre.ymin);
    b.ymax = std::fmax(b.ymax, autre.ymax);
}

bool etendueDe(const FigureCourbes& f, const Courbe& c, Bornes& b) {
    bool une = false;
    for (std::size_t i = 0; i < c.x.size() && i < c.y.size(); ++i) {
        double u, v;
        if (!placer(f, c.x[i], c.y[i], u, v)) continue;
        if (une) {
            etendre(b, {u, u, v, v});
        } else {
            // The first drawn point replaces whatever b held, so b needs no initial value and
            // stays untouched when no point is drawn.
            b = {u, u, v, v};
            une = true;
        }
    }
    return une;
}

}  // namespace modele
