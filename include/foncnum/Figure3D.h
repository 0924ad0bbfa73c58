// Curves in space, x(t), y(t), z(t), of data or sampled, written as one
// Scilab script.
#ifndef FONCNUM_FIGURE3D_H
#define FONCNUM_FIGURE3D_H

#include <foncnum/Cxx17.h>
#ifndef FONCNUM_AVANT_CXX17

#include <foncnum/ContenuPartage.h>

#include <string>
#include <vector>

// Curves in space, each a copy of its points, drawn together in one 3-D
// panel: each a polyline in the figure's palette (Figure1D's), 2 pixels,
// or 1 for all once they hold more than 100,000 points; a point with an
// infinite coordinate left out (the export says how many), NaN a break;
// the axes on every finite point; the legend, when a curve has one, in
// the upper right corner. In scilab-cli, or after dessin(false), nothing
// is drawn. Either way the script defines each curve as a Scilab struct
// nom.x, nom.y, nom.z (1 x n each), with the exact doubles, and changes
// no other variable of the caller's workspace.
class Figure3D {
  public:
    Figure3D();
    Figure3D(const Figure3D& autre);
    Figure3D& operator=(const Figure3D& autre);
    // The moved-from figure is a valid empty one; a move throws nothing.
    Figure3D(Figure3D&& autre) noexcept;
    Figure3D& operator=(Figure3D&& autre) noexcept;
    virtual ~Figure3D();

    // Texts as for Figure1D: UTF-8, any byte but NUL, or refused.
    void titre(std::string texte);
    void etiquettes(std::string axeX, std::string axeY, std::string axeZ);
    // The view, in degrees, as Scilab's 3-D axes take it (rotation_angles):
    // alpha from the z axis, theta the azimuth; Scilab's own view unless
    // set. Both finite, or the export is refused.
    void vue(double alpha, double theta);
    // As Figure1D's.
    void taille(int largeur, int hauteur);
    void police(int points);
    void dessin(bool afficher);
    // A curve of x, y, z of the same length, at least one point, or the
    // export is refused; nom follows Figure1D's rules (the same names are
    // refused), legende names it in the legend.
    void ajouter(std::vector<double> x, std::vector<double> y,
                 std::vector<double> z, std::string nom, std::string legende);

    // As Figure1D's exports: true, and "fichier fini", only when written;
    // one message on standard error, false and nothing written for a
    // figure with no curve, a bad or duplicate name, lengths that differ
    // or no point, a text holding NUL or not UTF-8, a view not finite, a
    // bad size or font; the previous file kept on any failure.
    [[nodiscard]] bool exportScilab(const std::string& nomFichier) const;
    // The doubles in a .bin file beside the script, named, marked and
    // checked as FoncNum1D::exportScilabBin does: for long curves.
    [[nodiscard]] bool exportScilabBin(const std::string& nomScript) const;

  private:
    struct Contenu;
    Contenu& modifiable();
    foncnum::ContenuPartage<Contenu> contenu;
};

#endif  // FONCNUM_AVANT_CXX17

#endif
