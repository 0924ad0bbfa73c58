// A figure of fields of two variables, written as one Scilab script.
#ifndef FONCNUM_FIGURE2D_H
#define FONCNUM_FIGURE2D_H

#include <foncnum/Cxx17.h>
#ifndef FONCNUM_AVANT_CXX17

#include <foncnum/ContenuPartage.h>
#include <foncnum/FoncNum2D.h>

#include <string>
#include <type_traits>
#include <vector>

// How a field is drawn: a colour map of one cell per value, centred on its
// node and coloured by its band (of 128) of the value scale, with a colour
// bar (the maps of one figure share one scale, so their colours compare); a
// shaded 3-D surface, drawn from at most 60 of its rows and 60 of its
// columns, the first and last among them, with mesh lines up to 20;
// labelled contour lines at about ten round levels of its own range, the
// labels that would overlap another left out; a map with those contour
// lines over it, black on a white halo, readable on every colour; or filled
// regions (zones): each cell coloured by the band between two of those
// levels its value lies in (a value equal to a level in the band below,
// one level giving the region below it and the region above), the levels'
// lines over them, a colour bar of one colour per band.
enum class Rendu2D { carte, surface, niveaux, carteEtNiveaux, zones };

// The value scale a map is coloured by: the one the figure's maps share
// (commune, so that their colours compare), or its own, with its own colour
// bar (propre: an error map beside the solution), or its own on the
// logarithms of its values (logarithmique: errors over many decades), its
// colour bar's ticks at the decades; on that scale values that are zero,
// negative or infinite are holes, and the export warns how many, naming
// the field. Surfaces and contour lines always follow their own range.
enum class Echelle2D { commune, propre, logarithmique };

// Fields, each a copy of a FoncNum2D's grids and values, each in its own
// panel titled by its legend (up to three side by side, beyond in a grid
// close to the picture's shape), below the figure's title, in a perceptually
// ordered colour map of 128 colours. NaN and infinite values are left undrawn.
// A map or surface whose values span more than the graphical Scilab can draw
// (beyond DBL_MAX, or less than DBL_MIN but not 0), or a surface whose
// finite values are all DBL_MAX or all -DBL_MAX, is not drawn: the script
// prints one warning naming it; a panel whose drawing fails all the same is
// reported the same way. Either way the structs are defined. The
// script defines each field as a Scilab struct nom.x (1 x nx), nom.y
// (1 x ny), nom.z (nx x ny, z(i, j) = u(x_i, y_j)), with the exact doubles,
// and changes no other variable of the caller's workspace; in scilab-cli,
// or after dessin(false), it defines the structs and draws nothing.
class Figure2D {
  public:
    Figure2D();
    Figure2D(const Figure2D& autre);
    Figure2D& operator=(const Figure2D& autre);
    // The moved-from figure is a valid empty one. A move allocates nothing
    // and throws nothing: a std::vector<Figure2D> moves, never copies.
    Figure2D(Figure2D&& autre) noexcept;
    Figure2D& operator=(Figure2D&& autre) noexcept;
    virtual ~Figure2D();

    // Texts as for Figure1D: UTF-8, any byte but NUL, or refused. The title is
    // drawn above the panels and names the figure's window as typed ("%d"
    // included, which Scilab would replace by the window's number: an
    // invisible word joiner, U+2060, keeps it); each panel is titled by its
    // field's legend.
    void titre(std::string texte);
    void etiquettes(std::string axeX, std::string axeY, std::string axeZ);
    void dessin(bool afficher);
    // The picture's size in pixels, as Figure1D::taille.
    void taille(int largeur, int hauteur);
    // The base font size in points, as Figure1D::police: the tick labels,
    // the colour bars, the contour labels (the axes' names 1.3 times it,
    // the titles 1.5 times); 0 follows the picture's size.
    void police(int points);
    // Maps and contour lines are drawn with equal units on both axes (a
    // square as a square) when their x and y spans are equal; true asks for
    // equal units whatever the spans, false for none. Surfaces are not
    // affected.
    void memeEchelle(bool oui);
    // A map or surface whose values take both signs is drawn in a diverging
    // colour map, white at 0 and blue to red, on bounds symmetric about 0;
    // a sign whose extreme is below a millionth of the other's is rounding,
    // and the scale is then sequential from 0. divergente(true) makes every
    // map and surface diverging, divergente(false) none; one figure may
    // hold both kinds.
    void divergente(bool oui);
    // The contour levels of the field named nom, drawn as Rendu2D::niveaux,
    // carteEtNiveaux or zones (the bands' bounds): these values, in any order
    // (sorted, repeats dropped; one value draws that one line, |R(z)| = 1 of a
    // stability region), instead of about ten round ones of its range.
    // nombreDeNiveaux asks for about that many round ones (1 to 100). A later
    // call for the same name replaces an earlier one. Refused at export, naming
    // the field: no such contour panel, no value or a value not finite, a count
    // outside 1 to 100.
    void niveaux(const std::string& nom, std::vector<double> valeurs);
    void nombreDeNiveaux(const std::string& nom, int nombre);
    // niveaux(nom, 4): about 4 round levels, as nombreDeNiveaux. A list in
    // braces, niveaux(nom, {1}), stays the one level 1: a braced list
    // deduces no integer type. A count outside int's range is refused as
    // any count outside 1 to 100.
    template <typename Entier,
              typename = std::enable_if_t<std::is_integral_v<Entier> &&
                                          !std::is_same_v<Entier, bool>>>
    void niveaux(const std::string& nom, Entier nombre) {
        nombreDeNiveaux(nom, nombre < 1     ? 0
                             : nombre > 100 ? 101
                                            : static_cast<int>(nombre));
    }
    // nom follows Figure1D's rules (the same names are refused). A field
    // with fewer than two points along either axis is refused at export.
    void ajouter(const FoncNum2D& champ, std::string nom, std::string legende,
                 Rendu2D rendu = Rendu2D::carte,
                 Echelle2D echelle = Echelle2D::commune);
    // A panel of the vector field (u, v) as arrows with heads at u's nodes
    // (v on the same nodes, else refused at export), the longest as long
    // as the drawn nodes' spacing: at most 30 rows and 30 columns of
    // arrows, spread evenly, the first and last among them, while the
    // struct nom.x, nom.y, nom.u, nom.v (u(i, j) at x(i), y(j)) keeps
    // every value. An arrow with a NaN component is not drawn; one with an
    // infinite component neither, and the export says how many.
    void ajouterFleches(const FoncNum2D& u, const FoncNum2D& v, std::string nom,
                        std::string legende);
    // The arrows named nom coloured by their norm, on the sequential colour
    // map from 0 to the greatest norm of their finite arrows, with its
    // colour bar; their lengths as before. Norms past the largest double
    // are no scale: the arrows are then drawn black. Refused at export,
    // naming it: no arrows of that name.
    void couleursParNorme(const std::string& nom);
    // A curve of data over the panel of the field (or arrows) named
    // panneau, in its frame: x and y of the same length, drawn as a
    // figure's curves are (its palette, 2 pixels, 1 once the curves over
    // the figure's panels hold more than 100,000 points), a point with an
    // infinite coordinate left out and counted in a warning, NaN a break;
    // its legend in the panel's upper right corner. nom is its struct's
    // (nom.x, nom.y), by Figure1D's rules, and no field's. Refused at
    // export: no such panel, or a surface; lengths that differ, or no
    // point.
    void ajouterCourbe(const std::string& panneau, std::vector<double> x,
                       std::vector<double> y, std::string nom,
                       std::string legende);

    // As Figure1D's exports: true, and "fichier fini", only when written;
    // one message on standard error, false and nothing written for a
    // figure with no field, a bad or duplicate name, a field too small, a
    // text holding NUL or not UTF-8, or a bad size or font; the previous file
    // kept on any failure. Written whole, a drawn figure says on standard
    // error, one line per field, how many infinite values its picture leaves
    // out, or that it has no finite value (NaN is a hole, as asked), and
    // returns true.
    [[nodiscard]] bool exportScilab(const std::string& nomFichier) const;
    // The doubles in a .bin file beside the script, named, marked and
    // checked as FoncNum1D::exportScilabBin does: for large fields; the
    // same warnings.
    [[nodiscard]] bool exportScilabBin(const std::string& nomScript) const;

  private:
    // A window holds figures, and reads their content.
    friend class Planche;
    struct Contenu;
    // The content to change, this figure's own (ContenuPartage): an empty
    // figure, moved-from ones included, holds none.
    Contenu& modifiable();
    foncnum::ContenuPartage<Contenu> contenu;
};

#endif  // FONCNUM_AVANT_CXX17

#endif
