// The warnings for what a picture leaves out: counted on the model's
// values, as the drawing leaves them out.
#include "modele/Omissions.h"

#include <cmath>
#include <cstddef>

#include "messages/messages.h"
#include "modele/Tracable.h"

namespace modele {
namespace {

bool omis(double v, bool log) { return std::isinf(v) || (log && v <= 0); }

}  // namespace

void direOmissions(const FigureCourbes& f, const Limites& limites) {
    if (!f.dessin) return;
    const CourbesTracees tracees = courbesTracees(f, limites);
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        if (!tracees.tracees[k]) continue;
        const Courbe& c = f.courbes[k];
        std::size_t n = 0;
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            n += omis(c.x[i], f.logX) || omis(c.y[i], f.logY);
        }
        if (n > 0) messages::pointsNonDessines(c.nom, n, c.x.size());
    }
}

namespace {

void direOmissionsDesChamps(const std::vector<Champ>& champs) {
    for (const Champ& c : champs) {
        std::size_t infinies = 0;
        bool finie = false;
        for (const double v : c.z) {
            infinies += std::isinf(v);
            finie |= std::isfinite(v);
        }
        if (!finie) {
            messages::champSansValeurFinie(c.nom);
        } else if (infinies > 0) {
            messages::valeursNonDessinees(c.nom, infinies, c.z.size());
        }
    }
}

}  // namespace

void direOmissions(const FigureChamps& f, const Limites&) {
    if (f.dessin) direOmissionsDesChamps(f.champs);
}

void direOmissions(const FigureAnimation& f, const Limites&) {
    if (f.dessin) direOmissionsDesChamps(f.champs);
}

}  // namespace modele
