// The thickness of a figure's lines and markers, from its number of
// points.
#include "modele/Epaisseur.h"

#include <algorithm>

namespace modele {

// Turns a figure's point counts into drawing choices: a width for each curve, the kind of markers,
// anti-aliasing and the order of drawing. trait thins the longest lines first, since each takes
// the most points off the total and so the fewest lines lose width. ordreDeTrace reads those
// widths by curve index, so it needs the Trait computed from the same figure. epaisseurCommune
// applies the same limit to curves that share one width.
Trait trait(const FigureCourbes& f, const Limites& limites) {
    Trait t;
    t.epaisseurs.assign(f.courbes.size(), 2);
    std::size_t points = 0;
    std::size_t epais = 0;
    std::vector<std::size_t> automatiques;
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        const Courbe& c = f.courbes[k];
        points += c.x.size();
        if (c.ligne && !(styleDe(f, c.nom).epaisseur > 0)) {
            epais += c.x.size();
            automatiques.push_back(k);
        }
    }
    // The longest first, the first added first among equals.
    std::stable_sort(automatiques.begin(), automatiques.end(),
                     [&](std::size_t a, std::size_t b) {
                         return f.courbes[a].x.size() > f.courbes[b].x.size();
                     });
    for (const std::size_t k : automatiques) {
        // With a limit of 100 and lines of 80, 50 and 30 points, the total is 160: the line of 80
        // is thinned, 80 points remain and the loop stops.
        if (epais <= limites.pointsEnTraitEpais) break;
        t.epaisseurs[k] = 1;
        epais -= f.courbes[k].x.size();
    }
    t.marqueursFins = points > limites.pointsEnMarqueursRonds;
    t.lisse = points <= limites.pointsLisses;
    return t;
}

std::vector<std::size_t> ordreDeTrace(const FigureCourbes& f, const Trait& t) {
    struct Rang {
        int groupe;  // 0 lines, 1 markers only, 2 on top
        double largeur;
    };
    std::vector<Rang> rangs;
    std::vector<std::size_t> ordre;
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        const Style style = styleDe(f, f.courbes[k].nom);
        const double largeur =
            style.epaisseur > 0 ? style.epaisseur : t.epaisseurs[k];
        rangs.push_back({style.dessus         ? 2
                         : f.courbes[k].ligne ? 0
                                              : 1,
                         largeur});
        ordre.push_back(k);
    }
    std::stable_sort(
        ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) {
            if (rangs[a].groupe != rangs[b].groupe) {
                return rangs[a].groupe < rangs[b].groupe;
            }
            // Only lines compare by width; in the other groups neither curve comes first, so the
            // stable sort keeps the order added.
            return rangs[a].groupe == 0 && rangs[a].largeur > rangs[b].largeur;
        });
    return ordre;
}

int epaisseurCommune(std::size_t points, const Limites& limites) {
    return points > limites.pointsEnTraitEpais ? 1 : 2;
}

}  // namespace modele
