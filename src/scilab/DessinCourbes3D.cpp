// The Scilab of a figure of curves in space (DessinCourbes3D.h).
#include "scilab/DessinCourbes3D.h"

#include <cstddef>
#include <string>
#include <vector>

#include "modele/Echelle.h"
#include "modele/Epaisseur.h"
#include "modele/Palette.h"
#include "modele/Police.h"
#include "modele/Tracable.h"
#include "scilab/Limites.h"
#include "scilab/Mathematiques.h"
#include "scilab/Panneau.h"
#include "scilab/Polices.h"

namespace scilab {

// The extents, the fonts and the number of points are worked out before anything is written,
// because the choice to draw, the thickness and the thinning depend on the curves taken together.
void dessiner(EcrivainScilab& e, const modele::FigureCourbes3D& f,
              const Inventaire& inventaire) {
    // Pointers into f's own arrays, so that the common extents are found without copying the
    // points.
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
    // One axis out of range is enough to give up the whole figure. The window is already open and
    // receives the warning; the block is closed here, before essayer, so rattraperLaFigure is not
    // needed on this path.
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
    panneau::essayer(e);
    polices::axes(e, "_a", police);
    const std::string epaisseur =
        polices::trait(modele::epaisseurCommune(points, limites()), police);
    std::vector<std::string> textes;
    bool legendes = false;
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        e.ligne("_x=" + inventaire.lu(k, Role::x) + ";");
        e.ligne("_y=" + inventaire.lu(k, Role::y) + ";");
        e.ligne("_z=" + inventaire.lu(k, Role::z) + ";");
        const std::size_t n = f.courbes[k].x.size();
        // The share depends on the curve's own size and on the total, so a curve can be thinned
        // because of the others.
        const std::size_t m = modele::pointsTraces(n, points, limites());
        if (m < n) {
            // Its share, spread evenly, the first and the last among them.
            e.ligne("_i=unique(round(linspace(1," + std::to_string(n) + "," +
                    std::to_string(m) + ")));");
            e.ligne("_x=_x(_i);");
            e.ligne("_y=_y(_i);");
            e.ligne("_z=_z(_i);");
        }
        // Computed after the thinning, so the mask has the length of the arrays it selects from.
        // NaN is not infinite and stays, as a break.
        e.ligne("_m=~(isinf(_x)|isinf(_y)|isinf(_z));");
        e.ligne("param3d(_x(_m),_y(_m),_z(_m));");
        const std::string h = "_h(" + std::to_string(k + 1) + ")";
        // Unlike plot2d, param3d leaves the polyline itself as the current entity, so no child is
        // taken.
        e.ligne(h + "=gce();");
        e.ligne(h + ".foreground=" +
                panneau::couleur(modele::couleurDeCourbe(k)) + ";");
        e.ligne(h + ".thickness=" + epaisseur + ";");
        textes.push_back(f.courbes[k].legende);
        // Empty texts are kept in the list to stay aligned with _h; a single non-empty one brings
        // the legend.
        legendes |= !textes.back().empty();
    }
    // One row of minima, then one of maxima, in the order x, y, z. Written after the curves, since
    // each param3d may adjust the bounds to its own data.
    e.ligne("_a.data_bounds=[" + EcrivainScilab::exact(x0) + "," +
            EcrivainScilab::exact(y0) + "," + EcrivainScilab::exact(z0) + ";" +
            EcrivainScilab::exact(x1) + "," + EcrivainScilab::exact(y1) + "," +
            EcrivainScilab::exact(z1) + "];");
    // Scilab expects alpha before theta. Without a chosen view, no angles are written and Scilab's
    // stay.
    if (f.vueChoisie) {
        e.ligne("_a.rotation_angles=[" + EcrivainScilab::exact(f.alpha) + "," +
                EcrivainScilab::exact(f.theta) + "];");
    }
    if (legendes) {
        panneau::legende(e, "_h", textes, "in_upper_right", police);
    }
    panneau::textes(e, f.titre, f.axeX, f.axeY, f.axeZ);
    panneau::rattraperLaFigure(e);
    e.sortir();
    e.ligne("end");
}

}  // namespace scilab
