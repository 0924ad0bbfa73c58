// The warnings for what a picture leaves out: counted on the model's
// values, as the drawing leaves them out.
#include "modele/Omissions.h"

#include <cmath>
#include <cstddef>

#include "messages/messages.h"
#include "modele/Tracable.h"

namespace modele {
namespace {

// Counts the values that a drawn figure leaves out and reports them through messages, one warning
// at most for each curve or field. Each direOmissions overload checks its figure's dessin flag,
// then hands curves and fields to the shared helpers or counts the points itself. NaN is not
// counted as an omission, since it fails both the infinity test and the comparison with 0. A
// figure inside a window goes straight to the helpers, which do not look at its own flag.
bool omis(double v, bool log) { return std::isinf(v) || (log && v <= 0); }

// A figure's omissions, whether or not it is drawn on its own.
void omissionsDesCourbes(const FigureCourbes& f, const Limites& limites) {
    const CourbesTracees tracees = courbesTracees(f, limites);
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        // The flags in tracees follow the order of f.courbes.
        if (!tracees.tracees[k]) continue;
        const Courbe& c = f.courbes[k];
        std::size_t n = 0;
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            // The || adds 1 at most for each point, even when both coordinates are left out. c.y
            // must be at least as long as c.x.
            n += omis(c.x[i], f.logX) || omis(c.y[i], f.logY);
        }
        if (n > 0) messages::pointsNonDessines(c.nom, n, c.x.size());
    }
}

// On a map's logarithmic scale, values not positive are left out too.
void direOmissionsDesChamps(const std::vector<Champ>& champs) {
    for (const Champ& c : champs) {
        // An arrow field ignores its logarithmic setting, as does a rendering other than these
        // two.
        const bool log =
            !c.fleches && c.echelle == Echelle2D::logarithmique &&
            (c.rendu == Rendu2D::carte || c.rendu == Rendu2D::carteEtNiveaux);
        std::size_t omises = 0;
        bool dessinee = false;
        for (std::size_t i = 0; i < c.z.size(); ++i) {
            // An arrow with an infinite component is left out.
            const double v = c.z[i];
            // v is read for arrows only, and must then be as long as z; 0 leaves the tests below
            // to z alone.
            const double w = c.fleches ? c.v[i] : 0.0;
            omises += std::isinf(v) || std::isinf(w) || (log && v <= 0);
            // Tracked apart from omises because NaN is neither omitted nor drawn: a field of NaN
            // alone, or an empty one, has no omission to count and yet shows nothing.
            dessinee |= std::isfinite(v) && std::isfinite(w) && (!log || v > 0);
        }
        // With nothing to draw, this warning stands in place of the count. Values 1, infinity and
        // NaN give the other one, with 1 omitted out of 3.
        if (!dessinee) {
            messages::champSansValeurFinie(c.nom, log);
        } else if (omises > 0) {
            messages::valeursNonDessinees(c.nom, omises, c.z.size(), log);
        }
    }
}

void omissionsDesChamps(const FigureChamps& f) {
    direOmissionsDesChamps(f.champs);
    for (const CourbeSurPanneau& s : f.courbes) {
        const Courbe& c = s.courbe;
        std::size_t n = 0;
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            // No logarithm test here: only infinite coordinates count for a curve over a panel.
            n += std::isinf(c.x[i]) || std::isinf(c.y[i]);
        }
        if (n > 0) messages::pointsNonDessines(c.nom, n, c.x.size());
    }
}

}  // namespace

void direOmissions(const FigureCourbes& f, const Limites& limites) {
    if (f.dessin) omissionsDesCourbes(f, limites);
}

void direOmissions(const FigureChamps& f, const Limites&) {
    if (f.dessin) omissionsDesChamps(f);
}

// The window's dessin holds for its figures.
void direOmissions(const FigurePlanche& f, const Limites& limites) {
    if (!f.dessin) return;
    for (const PartieDePlanche& p : f.parties) {
        // A part without champs must have courbes, which is dereferenced unchecked.
        if (p.champs) {
            omissionsDesChamps(*p.champs);
        } else {
            omissionsDesCourbes(*p.courbes, limites);
        }
    }
}

void direOmissions(const FigureAnimation& f, const Limites&) {
    if (f.dessin) direOmissionsDesChamps(f.champs);
}

void direOmissions(const FigureAnimation2D& f, const Limites&) {
    if (f.champs.dessin) direOmissionsDesChamps(f.champs.champs);
}

void direOmissions(const FigureCourbes3D& f, const Limites&) {
    if (!f.dessin) return;
    for (const Courbe3D& c : f.courbes) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            n += std::isinf(c.x[i]) || std::isinf(c.y[i]) || std::isinf(c.z[i]);
        }
        if (n > 0) messages::pointsNonDessines(c.nom, n, c.x.size());
    }
}

}  // namespace modele
