// The Scilab of a figure of curves: what it reads and defines, and its
// drawing, in one panel.
#include "scilab/DessinCourbes.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "modele/Bornes.h"
#include "modele/CoinDeLegende.h"
#include "modele/Epaisseur.h"
#include "modele/Graduations.h"
#include "modele/Palette.h"
#include "modele/Tracable.h"
#include "scilab/Limites.h"
#include "scilab/Mathematiques.h"
#include "scilab/Noms.h"
#include "scilab/Panneau.h"
#include "scilab/Polices.h"

namespace scilab {
namespace {

// Scilab's colour of that many parts of 255: the style's, or curve k's
// of the palette.
std::string couleur(std::size_t k, const Style& style) {
    // c starts as the palette's colour for curve k, so a style that names no colour leaves it as
    // it is; a named one is looked up into the same c.
    modele::Rvb c = modele::couleurDeCourbe(k);
    if (!style.couleur.empty()) modele::couleurNommee(style.couleur, c);
    return panneau::couleur(c);
}

// Scilab's line_style and mark_style numbers.
int styleDeLigne(Tirets t) {
    // A full line takes the default, 1, but dessinerCourbe writes no line_style for it and calls
    // this for the other styles.
    switch (t) {
        case Tirets::tirets:
            return 2;
        case Tirets::pointilles:
            return 8;
        case Tirets::tiretsPoints:
            return 4;
        default:
            return 1;
    }
}
int styleDeMarqueur(Marqueur m) {
    // The default, 9, is the circle. Marqueur::aucun would get it too, so callers must test for
    // aucun first, as dessinerCourbe does.
    switch (m) {
        case Marqueur::croix:
            return 2;
        case Marqueur::plus:
            return 1;
        case Marqueur::carre:
            return 11;
        case Marqueur::losange:
            return 5;
        case Marqueur::triangle:
            return 6;
        case Marqueur::point:
            return 0;
        default:
            return 9;
    }
}

// Curve k of the figure, as the drawn curve number n (from 1).
void dessinerCourbe(EcrivainScilab& e, const modele::FigureCourbes& f,
                    const Inventaire& inventaire, std::size_t k, std::size_t n,
                    const std::string& logflag, const modele::Trait& trait,
                    const modele::Police& police) {
    // n is the curve's place in the legend, not its rank in drawing order, so _h(n) matches the
    // n-th legend text even when curves are drawn in another order.
    const std::string h = "_h(" + std::to_string(n) + ")";
    // Infinities cannot be drawn, nor zeros and negatives on a log axis.
    std::string masque = "~isinf(_x)&~isinf(_y)";
    // With both axes logarithmic the mask is ~isinf(_x)&~isinf(_y)&_x>0&_y>0. On linear axes NaN
    // passes it and stays in the data as a break in the line.
    if (f.logX) masque += "&_x>0";
    if (f.logY) masque += "&_y>0";
    e.ligne("_x=" + inventaire.lu(k, Role::x) + ";");
    e.ligne("_y=" + inventaire.lu(k, Role::y) + ";");
    e.ligne("_m=" + masque + ";");
    // The script itself tests the mask, on the values it has read. When no point passes, a single
    // NaN point is plotted, so that there is still a polyline for _h(n) and the legend to refer
    // to.
    e.ligne("if or(_m) then");
    e.ligne("  plot2d(_x(_m),_y(_m),logflag=" + logflag + ");");
    e.ligne("else");
    e.ligne("  plot2d(%nan,%nan,logflag=" + logflag + ");");
    e.ligne("end");
    const Style style = modele::styleDe(f, f.courbes[k].nom);
    // plot2d leaves a compound as the current entity, and the polyline is its first child. This
    // must come before anything else is drawn, which would change gce().
    e.ligne(h + "=gce().children(1);");
    e.ligne(h + ".foreground=" + couleur(k, style) + ";");
    // A thickness set in the style wins and is written exactly; 0 or less means none is set, and
    // the one computed for curve k is used, adapted to the fonts.
    if (f.courbes[k].ligne) {
        e.ligne(h + ".thickness=" +
                (style.epaisseur > 0
                     ? EcrivainScilab::exact(style.epaisseur)
                     : polices::trait(trait.epaisseurs[k], police)) +
                ";");
        if (style.tirets != Tirets::plein) {
            e.ligne(h + ".line_style=" +
                    std::to_string(styleDeLigne(style.tirets)) + ";");
        }
    } else {
        e.ligne(h + ".line_mode=\"off\";");
    }
    // A marker named in the style is enough to turn marks on, even for a curve that does not ask
    // for them.
    if (f.courbes[k].marqueurs || style.marqueur != Marqueur::aucun) {
        e.ligne(h + ".mark_mode=\"on\";");
        // The style's, or a circle, or a dot for many points.
        const int marque = style.marqueur != Marqueur::aucun
                               ? styleDeMarqueur(style.marqueur)
                           : trait.marqueursFins ? 0
                                                 : 9;
        e.ligne(h + ".mark_style=" + std::to_string(marque) + ";");
        // The unit makes Scilab read mark_size in points rather than as a rank in its table of
        // sizes.
        if (style.tailleMarqueur > 0) {
            e.ligne(h + ".mark_size_unit=\"point\";");
            e.ligne(h + ".mark_size=" + std::to_string(style.tailleMarqueur) +
                    ";");
        }
        // Copied within Scilab from the polyline's own colour, so the foreground must already be
        // set.
        e.ligne(h + ".mark_foreground=" + h + ".foreground;");
    }
}

// Whether every finite value the drawn curves give that axis is an
// integer.
bool entieres(const modele::FigureCourbes& f,
              const modele::CourbesTracees& tracees, bool axeX) {
    // One finite value such as 2.5 on a drawn curve gives false, while 3.0 passes. NaN, infinities
    // and undrawn curves do not count, so with no finite value at all the answer is true.
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        if (!tracees.tracees[k]) continue;
        for (const double v : axeX ? f.courbes[k].x : f.courbes[k].y) {
            if (std::isfinite(v) && v != std::floor(v)) return false;
        }
    }
    return true;
}

}  // namespace

// The axes _a must exist in the script before this is called. The curves come first, since the
// legend needs their handles; the bounds and the ticks computed from them come last.
void panneauDeCourbes(EcrivainScilab& e, const modele::FigureCourbes& f,
                      const Inventaire& inventaire,
                      const modele::Police& police) {
    // Holds its own double quotes, ready to paste into the plot2d call: "ln" for a logarithmic x
    // and a linear y.
    const std::string logflag =
        std::string("\"") + (f.logX ? "l" : "n") + (f.logY ? "l" : "n") + "\"";
    panneau::essayer(e);
    const modele::CourbesTracees tracees = modele::courbesTracees(f, limites());
    const modele::Trait trait = modele::trait(f, limites());
    // Before the legend, whose font the axes' would reset.
    polices::axes(e, "_a", police);
    // Each curve drawn keeps its place in the legend (from 1), whatever
    // the order it is drawn in.
    std::vector<std::size_t> dessinees, places(f.courbes.size(), 0);
    // Place 0 marks a curve left out. With three curves of which the second cannot be drawn,
    // dessinees is {0, 2} and places is {1, 0, 2}, so the handles _h(1) and _h(2) have no gap.
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        if (!tracees.tracees[k]) {
            e.ligne(panneau::horsDePortee("la courbe " + f.courbes[k].nom +
                                          " n'est pas dessin\xC3\xA9"
                                          "e"));
            continue;
        }
        dessinees.push_back(k);
        places[k] = dessinees.size();
    }
    for (const std::size_t k : modele::ordreDeTrace(f, trait)) {
        if (places[k] != 0) {
            dessinerCourbe(e, f, inventaire, k, places[k], logflag, trait,
                           police);
        }
    }
    modele::Bornes b;
    // b is used only when this returns true; otherwise the legend's corner is chosen without
    // bounds, and no frame or ticks are written.
    const bool avecBornes = modele::bornesTracees(f, tracees, b, limites());
    const Legende coin =
        modele::coinDeLegende(f, tracees, avecBornes ? &b : nullptr);
    // The texts follow dessinees, so the i-th text belongs to _h(i).
    if (coin != Legende::aucune && !dessinees.empty()) {
        std::vector<std::string> textes;
        for (const std::size_t k : dessinees) {
            textes.push_back(f.courbes[k].legende);
        }
        panneau::legende(e, "_h", textes, panneau::positionDeLegende(coin),
                         police);
    }
    panneau::textes(e, f.titre, f.axeX, f.axeY);
    if (avecBornes) {
        panneau::cadrer(e, b);
        // entieres looks at the data, not the bounds, and is consulted for a linear axis only.
        panneau::graduer(e, "_a.x_ticks",
                         f.logX
                             ? modele::graduationsLog(b.xmin, b.xmax)
                             : modele::graduationsLineaires(
                                   b.xmin, b.xmax, entieres(f, tracees, true)));
        panneau::graduer(
            e, "_a.y_ticks",
            f.logY ? modele::graduationsLog(b.ymin, b.ymax)
                   : modele::graduationsLineaires(b.ymin, b.ymax,
                                                  entieres(f, tracees, false)));
    }
    panneau::rattraperLaFigure(e);
}

void dessiner(EcrivainScilab& e, const modele::FigureCourbes& f,
              const Inventaire& inventaire) {
    // The test is written into the script and runs in Scilab, not here: the same script serves
    // both modes.
    e.ligne("if getscilabmode()<>\"NWNI\" then");
    e.entrer();
    e.ligne("scf();");
    panneau::taille(e, "gcf()", f.taille);
    // Smooth lines, which cost too much for long curves.
    if (modele::trait(f, limites()).lisse)
        e.ligne("gcf().anti_aliasing=\"4x\";");
    // panneauDeCourbes draws in _a, so it is set once the new figure is current.
    e.ligne("_a=gca();");
    panneauDeCourbes(e, f, inventaire,
                     modele::police(f.taille, f.police, limites()));
    e.sortir();
    e.ligne("end");
}

}  // namespace scilab
