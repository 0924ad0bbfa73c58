// The Scilab of a figure of curves in space (DessinCourbes3D.h).
#include "scilab/DessinCourbes3D.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "modele/Echelle.h"
#include "modele/Palette.h"
#include "modele/Police.h"
#include "modele/Tracable.h"
#include "scilab/Limites.h"
#include "scilab/Mathematiques.h"
#include "scilab/Panneau.h"
#include "scilab/Polices.h"

namespace scilab {

void dessiner(EcrivainScilab& e, const modele::FigureCourbes3D& f,
              const Inventaire& inventaire) {
    std::vector<const std::vector<double>*> xs, ys, zs;
    std::size_t points = 0;
    for (const modele::Courbe3D& c : f.courbes) {
        xs.push_back(&c.x);
        ys.push_back(&c.y);
        zs.push_back(&c.z);
        points += c.x.size();
    }
    double x0, x1, y0, y1, z0, z1;
    modele::etendueCommune(xs, x0, x1, limites());
    modele::etendueCommune(ys, y0, y1, limites());
    modele::etendueCommune(zs, z0, z1, limites());
    const modele::Police police = modele::police(f.taille, f.police, limites());
    e.ligne("if getscilabmode()<>\"NWNI\" then");
    e.entrer();
    e.ligne("scf();");
    panneau::taille(e, "gcf()", f.taille);
    if (!f.titre.empty()) {
        e.affecterPropriete("gcf().figure_name",
                            panneau::nomDeFenetre(f.titre));
    }
    e.ligne("_a=gca();");
    if (!modele::etendueTracable(x0, x1, limites()) ||
        !modele::etendueTracable(y0, y1, limites()) ||
        !modele::etendueTracable(z0, z1, limites())) {
        e.ligne(
            panneau::horsDePortee("la figure n'est pas dessin\xC3\xA9"
                                  "e"));
        e.sortir();
        e.ligne("end");
        return;
    }
    // The drawing caught, so that the structs are defined all the same.
    e.ligne("try");
    e.entrer();
    polices::axes(e, "_a", police);
    const double epaisseur = points > limites().pointsEnTraitEpais ? 1 : 2;
    bool legendes = false;
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        e.ligne("_x=" + inventaire.lu(k, Role::x) + ";");
        e.ligne("_y=" + inventaire.lu(k, Role::y) + ";");
        e.ligne("_z=" + inventaire.lu(k, Role::z) + ";");
        const std::size_t n = f.courbes[k].x.size();
        const std::size_t budget = limites().pointsEn3D;
        if (points > budget && n > 2) {
            // Its share of the points drawn, spread evenly, the first and
            // the last among them.
            const std::size_t m = std::max<std::size_t>(2, budget * n / points);
            e.ligne("_i=unique(round(linspace(1," + std::to_string(n) + "," +
                    std::to_string(m) + ")));");
            e.ligne("_x=_x(_i);");
            e.ligne("_y=_y(_i);");
            e.ligne("_z=_z(_i);");
        }
        e.ligne("_m=~(isinf(_x)|isinf(_y)|isinf(_z));");
        e.ligne("param3d(_x(_m),_y(_m),_z(_m));");
        const std::string h = "_h(" + std::to_string(k + 1) + ")";
        e.ligne(h + "=gce();");
        const modele::Rvb c = modele::couleurDeCourbe(k);
        e.ligne(h + ".foreground=color(" + std::to_string(c.r) + "," +
                std::to_string(c.g) + "," + std::to_string(c.b) + ");");
        e.ligne(h + ".thickness=" +
                (epaisseur > 1 ? polices::epaisseur(epaisseur, police)
                               : std::string("1")) +
                ";");
        legendes |= !f.courbes[k].legende.empty();
    }
    e.ligne("_a.data_bounds=[" + EcrivainScilab::exact(x0) + "," +
            EcrivainScilab::exact(y0) + "," + EcrivainScilab::exact(z0) + ";" +
            EcrivainScilab::exact(x1) + "," + EcrivainScilab::exact(y1) + "," +
            EcrivainScilab::exact(z1) + "];");
    if (f.vueChoisie) {
        e.ligne("_a.rotation_angles=[" + EcrivainScilab::exact(f.alpha) + "," +
                EcrivainScilab::exact(f.theta) + "];");
    }
    if (legendes) {
        e.ligne("_l=emptystr(" + std::to_string(f.courbes.size()) + ",1);");
        for (std::size_t k = 0; k < f.courbes.size(); ++k) {
            e.affecterPropriete("_l(" + std::to_string(k + 1) + ")",
                                texteAffiche(f.courbes[k].legende));
        }
        e.ligne("_g=legend(_h,_l,\"in_upper_right\");");
        polices::legende(e, "_g", police);
    }
    panneau::textes(e, f.titre, f.axeX, f.axeY, f.axeZ);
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
