// The bounds of a figure of curves: extents in the axes' scale, margins.
#include "modele/Bornes.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>

namespace modele {
namespace {

double reel(double u, bool log) { return log ? std::pow(10.0, u) : u; }

}  // namespace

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
            b = {u, u, v, v};
            une = true;
        }
    }
    return une;
}

void elargir(double& min, double& max) {
    double marge = 0.05 * (max - min);
    if (std::isinf(marge)) {
        marge = 0.05 * max - 0.05 * min;  // a span beyond DBL_MAX
    }
    if (!(marge > 0)) {
        marge = min == 0 ? 0.5 : 0.05 * std::fabs(min);
    }
    // Scilab cannot draw a span below the least normal double.
    if (!(marge >= DBL_MIN)) {
        marge = DBL_MIN;
    }
    // Never past the finite doubles, which Scilab's bounds must be.
    const double plusGrand = std::numeric_limits<double>::max();
    min = std::fmax(min - marge, -plusGrand);
    max = std::fmin(max + marge, plusGrand);
}

bool bornesTracees(const FigureCourbes& f, Bornes& b) {
    return bornesTracees(f, courbesTracees(f), b);
}

bool bornesTracees(const FigureCourbes& f, const CourbesTracees& tracees,
                   Bornes& b) {
    if (f.avecCadre) {
        b = f.cadre;
        return true;
    }
    bool marqueurs = false;
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        marqueurs |= tracees.tracees[k] && f.courbes[k].marqueurs;
    }
    if (!tracees.avecPoints) {
        return false;
    }
    // The data's extent, not Scilab's next ticks; a margin for markers, or
    // for a single value.
    Bornes e = tracees.etendue;
    if (marqueurs || !(e.xmin < e.xmax)) elargir(e.xmin, e.xmax);
    if (marqueurs || !(e.ymin < e.ymax)) elargir(e.ymin, e.ymax);
    b = {reel(e.xmin, f.logX), reel(e.xmax, f.logX), reel(e.ymin, f.logY),
         reel(e.ymax, f.logY)};
    return std::isfinite(b.xmin) && std::isfinite(b.xmax) &&
           std::isfinite(b.ymin) && std::isfinite(b.ymax) && b.xmin < b.xmax &&
           b.ymin < b.ymax;
}

}  // namespace modele
