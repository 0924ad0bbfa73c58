// Figures of curves and of fields in one window, written as one Scilab
// script: a whole exercise in one picture.
#ifndef FONCNUM_PLANCHE_H
#define FONCNUM_PLANCHE_H

#include <foncnum/Cxx17.h>
#ifndef FONCNUM_AVANT_CXX17

#include <foncnum/ContenuPartage.h>
#include <foncnum/Figure1D.h>
#include <foncnum/Figure2D.h>

#include <string>

// A window of figures: each figure of curves one panel, each figure of
// fields its panels, in the order added, in one grid as a figure of
// fields' panels are (up to three side by side, beyond a grid close to the
// picture's shape), below the window's title. Each panel keeps its figure's
// own rules: a figure of curves its axes, bounds, styles, legend and
// title (the panel's), a figure of fields its panels' legends, levels,
// scales (its maps share one colour scale, not another figure's), arrows
// and curves over them. A figure of fields' own title, and every added
// figure's size, font and dessin, give way to the window's. The script
// defines every figure's structs, as their own scripts do, and changes no
// other variable of the caller's workspace; in scilab-cli, or after
// dessin(false), it defines the structs and draws nothing.
class Planche {
  public:
    Planche();
    Planche(const Planche& autre);
    Planche& operator=(const Planche& autre);
    // The moved-from window is a valid empty one. A move allocates nothing
    // and throws nothing.
    Planche(Planche&& autre) noexcept;
    Planche& operator=(Planche&& autre) noexcept;
    ~Planche();

    // As Figure2D's title: drawn above the panels, naming the window as
    // typed; UTF-8, any byte but NUL, or refused at export.
    void titre(std::string texte);
    // The picture's size in pixels, as Figure1D::taille.
    void taille(int largeur, int hauteur);
    // The base font size in points of every panel, as Figure1D::police.
    void police(int points);
    void dessin(bool afficher);
    // The figure as it is now: later changes to it do not show here. A copy
    // shares the figure's values until one of them changes: adding a large
    // figure copies none of its doubles.
    void ajouter(const Figure1D& figure);
    void ajouter(const Figure2D& figure);

    // As Figure1D's exports: true, and "fichier fini", only when written;
    // one message on standard error, false and nothing written for a window
    // with no figure, a figure its own export would refuse (with that
    // message), a struct's name in two figures, a title holding NUL or not
    // UTF-8, or a bad size or font; the previous file kept on any failure.
    // Written whole, a drawn window says on standard error what each figure's
    // export says of what its picture leaves out, and returns true.
    [[nodiscard]] bool exportScilab(const std::string& nomFichier) const;
    // The doubles in a .bin file beside the script, named, marked and
    // checked as FoncNum1D::exportScilabBin does: for large figures; the
    // same warnings.
    [[nodiscard]] bool exportScilabBin(const std::string& nomScript) const;

  private:
    struct Contenu;
    Contenu& modifiable();
    foncnum::ContenuPartage<Contenu> contenu;
};

#endif  // FONCNUM_AVANT_CXX17

#endif
