// The Scilab of a figure of curves: what it reads and defines, and its
// drawing, in one panel.
#include "scilab/DessinCourbes.h"

#include <cstddef>
#include <string>
#include <vector>

#include "modele/Bornes.h"
#include "modele/CoinDeLegende.h"
#include "modele/Epaisseur.h"
#include "modele/Palette.h"
#include "modele/Tracable.h"
#include "scilab/Limites.h"
#include "scilab/Noms.h"
#include "scilab/Panneau.h"

namespace scilab {
namespace {

// Scilab's colour of that many parts of 255.
std::string couleur(std::size_t k) {
    const modele::Rvb c = modele::couleurDeCourbe(k);
    return "color(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
           std::to_string(c.b) + ")";
}

const char* position(Legende coin) {
    switch (coin) {
        case Legende::hautGauche:
            return "in_upper_left";
        case Legende::basDroite:
            return "in_lower_right";
        case Legende::basGauche:
            return "in_lower_left";
        case Legende::dehors:
            return "out_upper_right";
        default:
            return "in_upper_right";
    }
}

// Curve k of the figure, as the drawn curve number n (from 1).
void dessinerCourbe(EcrivainScilab& e, const modele::FigureCourbes& f,
                    const Inventaire& inventaire, std::size_t k, std::size_t n,
                    const std::string& logflag, const modele::Trait& trait) {
    const std::string h = "_h(" + std::to_string(n) + ")";
    // Infinities cannot be drawn, nor zeros and negatives on a log axis.
    std::string masque = "~isinf(_x)&~isinf(_y)";
    if (f.logX) masque += "&_x>0";
    if (f.logY) masque += "&_y>0";
    e.ligne("_x=" + inventaire.lu(k, Role::x) + ";");
    e.ligne("_y=" + inventaire.lu(k, Role::y) + ";");
    e.ligne("_m=" + masque + ";");
    e.ligne("if or(_m) then");
    e.ligne("  plot2d(_x(_m),_y(_m),logflag=" + logflag + ");");
    e.ligne("else");
    e.ligne("  plot2d(%nan,%nan,logflag=" + logflag + ");");
    e.ligne("end");
    e.ligne(h + "=gce().children(1);");
    e.ligne(h + ".foreground=" + couleur(k) + ";");
    if (f.courbes[k].ligne) {
        e.ligne(h + ".thickness=" + std::to_string(trait.epaisseur) + ";");
    } else {
        e.ligne(h + ".line_mode=\"off\";");
    }
    if (f.courbes[k].marqueurs) {
        e.ligne(h + ".mark_mode=\"on\";");
        // A circle, or a dot for many points.
        e.ligne(h + ".mark_style=" +
                std::string(trait.marqueursFins ? "0" : "9") + ";");
        e.ligne(h + ".mark_foreground=" + h + ".foreground;");
    }
}

}  // namespace

void dessiner(EcrivainScilab& e, const modele::FigureCourbes& f,
              const Inventaire& inventaire) {
    const std::string logflag =
        std::string("\"") + (f.logX ? "l" : "n") + (f.logY ? "l" : "n") + "\"";
    e.ligne("if getscilabmode()<>\"NWNI\" then");
    e.entrer();
    e.ligne("scf();");
    panneau::taille(e, "gcf()", f.taille);
    // Smooth lines, which cost too much for long curves.
    if (modele::trait(f, limites()).lisse)
        e.ligne("gcf().anti_aliasing=\"4x\";");
    e.ligne("_a=gca();");
    // The drawing caught, so that the structs are defined all the same.
    e.ligne("try");
    e.entrer();
    const modele::CourbesTracees tracees = modele::courbesTracees(f, limites());
    const modele::Trait trait = modele::trait(f, limites());
    std::vector<std::size_t> dessinees;
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        if (tracees.tracees[k]) {
            dessinees.push_back(k);
            dessinerCourbe(e, f, inventaire, k, dessinees.size(), logflag,
                           trait);
        } else {
            e.ligne(panneau::horsDePortee("la courbe " + f.courbes[k].nom +
                                          " n'est pas dessin\xC3\xA9"
                                          "e"));
        }
    }
    modele::Bornes b;
    const bool avecBornes = modele::bornesTracees(f, tracees, b, limites());
    const Legende coin =
        modele::coinDeLegende(f, tracees, avecBornes ? &b : nullptr);
    if (coin != Legende::aucune && !dessinees.empty()) {
        e.ligne("_l=emptystr(" + std::to_string(dessinees.size()) + ",1);");
        for (std::size_t n = 0; n < dessinees.size(); ++n) {
            e.affecterPropriete("_l(" + std::to_string(n + 1) + ")",
                                f.courbes[dessinees[n]].legende);
        }
        // The position always given: a lone entry equal to a position's
        // name would be read as the position.
        e.ligne(std::string("legend(_h,_l,\"") + position(coin) + "\");");
    }
    panneau::textes(e, f.titre, f.axeX, f.axeY);
    if (avecBornes) {
        e.ligne("_a.data_bounds=[" + EcrivainScilab::exact(b.xmin) + "," +
                EcrivainScilab::exact(b.ymin) + ";" +
                EcrivainScilab::exact(b.xmax) + "," +
                EcrivainScilab::exact(b.ymax) + "];");
        e.ligne("_a.tight_limits=\"on\";");
    }
    e.sortir();
    e.ligne("catch");
    e.ligne("  " +
            panneau::echec("la figure n'a pas pu \xC3\xAAtre dessin\xC3\xA9"
                           "e"));
    e.ligne("end");
    e.sortir();
    e.ligne("end");
}

}  // namespace scilab
