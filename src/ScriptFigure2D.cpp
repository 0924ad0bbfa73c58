// The script of a figure of fields: its data, its panels, its structs.
#include "ScriptFigure2D.h"

#include <cstddef>
#include <functional>

#include "EcrivainScilab.h"
#include "MiseEnPage.h"
#include "ScriptFigure.h"
#include "ScriptsScilab.h"

namespace scripts {
namespace {

// Scilab counts from 1, so the k given here is already a Scilab index.
std::string indice(std::size_t k) { return "_d(" + std::to_string(k) + ")"; }

// Each number brings its own leading space: {1, 2} gives " 1 2", and the caller adds the brackets.
std::string liste(const std::vector<double>& valeurs) {
    std::string texte;
    for (double v : valeurs) {
        texte += " " + nombreExact(v);
    }
    return texte;
}

// min and max serve the maps only; the other renderings ignore them.
void dessinerChamp(EcrivainScilab& e, const Figure2D& f, std::size_t k,
                   double min, double max) {
    const Champ& c = f.champs[k];
    // One row, one column per field: the second of three fields gives subplot(1,3,2).
    e.ligne("subplot(1," + std::to_string(f.champs.size()) + "," +
            std::to_string(k + 1) + ");");
    // The panel's axes are kept in _a before anything is drawn, so that the texts below reach this
    // panel even though colorbar adds axes of its own.
    e.ligne("_a=gca();");
    // Each field takes three places in _d: the second one (k = 1) reads _d(4), _d(5) and _d(6).
    e.ligne("_x=" + indice(3 * k + 1) + ";");
    e.ligne("_y=" + indice(3 * k + 2) + ";");
    // A working copy: the infinities are replaced in _z alone, and the struct, built from _d,
    // keeps them.
    e.ligne("_z=" + indice(3 * k + 3) + ";");
    // Infinities cannot be drawn: holes, as NaN.
    e.ligne("_z(isinf(_z))=%nan;");
    switch (c.rendu) {
        case Rendu2D::carte: {
            // The same bounds go to the map and to its bar; different ones would make the bar show
            // wrong values.
            const std::string bornes =
                nombreExact(min) + "," + nombreExact(max);
            e.ligne("Sgrayplot(_x,_y,_z,zminmax=[" + bornes + "]);");
            e.ligne("colorbar(" + bornes + ");");
            break;
        }
        case Rendu2D::surface:
            e.ligne("plot3d1(_x,_y,_z);");
            break;
        case Rendu2D::niveaux: {
            // Computed from this field alone: unlike the maps, panels of level lines share no
            // scale.
            double bas, haut;
            miseEnPage::echelleCommune({&c.z}, bas, haut);
            const std::vector<double> lignes = miseEnPage::niveaux(bas, haut);
            // With no level to draw, contour2d is left out, but the panel still receives its
            // texts.
            if (!lignes.empty()) {
                e.ligne("contour2d(_x,_y,_z,[" + liste(lignes) + " ]);");
            }
            break;
        }
    }
    // The table refers to the strings of the figure without copying them; it is used only while f
    // is alive.
    const struct {
        const std::string& texte;
        const char* propriete;
    } textes[] = {{c.legende, "title"},
                  {f.axeX, "x_label"},
                  {f.axeY, "y_label"},
                  {f.axeZ, "z_label"}};
    for (const auto& t : textes) {
        // An empty text writes no line, which leaves the property as Scilab set it.
        if (t.texte.empty()) continue;
        affecterAuTexte(e, std::string("_a.") + t.propriete + ".text", t.texte);
    }
}

void dessiner(EcrivainScilab& e, const Figure2D& f) {
    // The maps share one colour scale, so that their colours compare.
    std::vector<const std::vector<double>*> cartes;
    for (const Champ& c : f.champs) {
        if (c.rendu == Rendu2D::carte) cartes.push_back(&c.z);
    }
    // With no map in the figure, no panel uses these two values.
    double min = 0, max = 1;
    miseEnPage::echelleCommune(cartes, min, max);
    // Tested when the script runs, not when it is written: one script serves scilab-cli and the
    // graphical Scilab.
    e.ligne("if getscilabmode()<>\"NWNI\" then");
    e.entrer();
    // This _f is a figure, while the loader's _f is an open file; they are local to two different
    // functions and never meet.
    e.ligne("_f=scf();");
    // Perceptually ordered, rising steadily in lightness: never the
    // default map of 32 colours.
    e.ligne("_f.color_map=parulacolormap(128);");
    if (!f.titre.empty()) {
        affecterAuTexte(e, "_f.figure_name", f.titre);
    }
    for (std::size_t k = 0; k < f.champs.size(); ++k) {
        dessinerChamp(e, f, k, min, max);
    }
    e.sortir();
    e.ligne("end");
}

// lireDonnees must define _x1, _y1, _z1 and so on for every field, since the first function
// returns them by name.
void scriptFigure2D(EcrivainScilab& e, const Figure2D& f,
                    const std::function<void()>& lireDonnees) {
    std::vector<std::string> noms;
    std::vector<std::string> vecteurs;
    std::vector<std::string> structs;
    // The order x, y, z pushed here fixes the places in _d. For k = 1 the struct takes _d(4),
    // _d(5) and _d(6), as dessinerChamp does; the two must change together.
    for (std::size_t k = 0; k < f.champs.size(); ++k) {
        noms.push_back(f.champs[k].nom);
        vecteurs.push_back(auxiliaire("x", k));
        vecteurs.push_back(auxiliaire("y", k));
        vecteurs.push_back(auxiliaire("z", k));
        structs.push_back("struct(\"x\"," + indice(3 * k + 1) + ",\"y\"," +
                          indice(3 * k + 2) + ",\"z\"," + indice(3 * k + 3) +
                          ")");
    }
    // Without dessin the second function is still written, and only builds the structs.
    squeletteFigure(e, noms, vecteurs, structs, lireDonnees, [&] {
        if (f.dessin) dessiner(e, f);
    });
}

}  // namespace

void figure2D(std::ostream& sortie, const Figure2D& f) {
    EcrivainScilab e(sortie);
    scriptFigure2D(e, f, [&] {
        for (std::size_t k = 0; k < f.champs.size(); ++k) {
            const Champ& c = f.champs[k];
            e.vecteurExact(auxiliaire("x", k), c.x);
            e.vecteurExact(auxiliaire("y", k), c.y);
            // x gives the rows and y the columns. Scilab stores matrices column by column, which
            // is the order of z[i + nx*j], so the values need no reordering.
            e.matriceExacte(auxiliaire("z", k), c.x.size(), c.y.size(), c.z);
        }
    });
    e.vider();
}

void donneesFigure2D(std::ostream& sortie, const Figure2D& f,
                     const MarqueDonnees& marque) {
    EcrivainScilab e(sortie);
    // chargeurFigure2D reads in this same order, with nothing in the file to tell one vector from
    // the next: change both or neither.
    for (const Champ& c : f.champs) {
        e.binaire(c.x.data(), c.x.size());
        e.binaire(c.y.data(), c.y.size());
        e.binaire(c.z.data(), c.z.size());
    }
    // The mark comes last because the loader reads it once all the doubles are consumed.
    e.ecrire(marque.octets());
    e.vider();
}

void chargeurFigure2D(std::ostream& sortie, const Figure2D& f,
                      const MarqueDonnees& marque,
                      const std::string& nomDonnees) {
    // The loader checks the file's size against this total: a field of 3 by 2 points counts 3 + 2
    // + 6 = 11 doubles, so 88 bytes before the mark.
    std::size_t nDoubles = 0;
    for (const Champ& c : f.champs) {
        nDoubles += c.x.size() + c.y.size() + c.z.size();
    }
    EcrivainScilab e(sortie);
    scriptFigure2D(e, f, [&] {
        lireDonneesMarquees(e, marque, nomDonnees, nDoubles, [&] {
            for (std::size_t k = 0; k < f.champs.size(); ++k) {
                const Champ& c = f.champs[k];
                const std::string z = auxiliaire("z", k);
                // Each mget continues where the previous one stopped in _f; "dl" reads
                // little-endian doubles on any host.
                e.ligne(auxiliaire("x", k) + "=mget(" +
                        std::to_string(c.x.size()) + ",\"dl\",_f);");
                e.ligne(auxiliaire("y", k) + "=mget(" +
                        std::to_string(c.y.size()) + ",\"dl\",_f);");
                // mget returns a plain vector, so the matrix is created first to give the shape.
                e.ligne(z + "=zeros(" + std::to_string(c.x.size()) + "," +
                        std::to_string(c.y.size()) + ");");
                // Assigning to (:) fills the matrix column by column and keeps its shape: with nx
                // = 3, z[4] (i = 1, j = 1) lands in row 2, column 2. It needs c.z to hold exactly
                // nx times ny values.
                e.ligne(z + "(:)=mget(" + std::to_string(c.z.size()) +
                        ",\"dl\",_f);");
            }
        });
    });
    e.vider();
}

}  // namespace scripts
