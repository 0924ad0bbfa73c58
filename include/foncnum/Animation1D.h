// u(x, t) in motion: fields of one variable in time, played state by state
// in Scilab and written as one script.
#ifndef FONCNUM_ANIMATION1D_H
#define FONCNUM_ANIMATION1D_H

#include <foncnum/Cxx17.h>
#ifndef FONCNUM_AVANT_CXX17

#include <foncnum/ContenuPartage.h>
#include <foncnum/FoncNum2D.h>

#include <string>

// Fields u(x, t), each a copy of a FoncNum2D whose first grid is x and
// second is time (its rows form gives one state per row), drawn together
// as curves in one window. In the graphical Scilab the script plays the
// states once, in time order, within duree seconds: at most 25 frames a
// second, states skipped evenly when there are more, the first and the
// last always shown; the title shows the time (t = ..., as %g writes the
// grid's value, after the animation's own title); the axes hold every
// state, so the curves move and the frame does not; the last state stays.
// In scilab-cli, or after dessin(false), it plays nothing. Either way it
// defines each field as a Scilab struct nom.x (1 x nx), nom.y (1 x nt, the
// times), nom.z (nx x nt, z(i, j) = u(x_i, t_j)), with the exact doubles,
// and changes no other variable of the caller's workspace.
class Animation1D {
  public:
    Animation1D();
    Animation1D(const Animation1D& autre);
    Animation1D& operator=(const Animation1D& autre);
    // The moved-from animation is a valid empty one; a move throws nothing.
    Animation1D(Animation1D&& autre) noexcept;
    Animation1D& operator=(Animation1D&& autre) noexcept;
    virtual ~Animation1D();

    // Texts as for Figure1D: UTF-8, any byte but NUL, or refused.
    void titre(std::string texte);
    void etiquettes(std::string axeX, std::string axeY);
    // The whole play, in seconds: 4 unless set; refused at export unless
    // positive and finite.
    void duree(double secondes);
    void dessin(bool afficher);
    // The frames' size in pixels, as Figure1D::taille: the window's drawing
    // area, and each frame of the GIF the render command writes; 610 x 460
    // unless set; each side from 1 to 10,000, or the export is refused.
    void taille(int largeur, int hauteur);
    // The base font size in points, as Figure1D::police.
    void police(int points);
    // nom follows Figure1D's rules (the same names are refused), legende
    // names its curve. Every field must have the same times and as many
    // points in x as the first, or the export is refused.
    void ajouter(const FoncNum2D& u, std::string nom, std::string legende);

    // As Figure2D's exports: true, and "fichier fini", only when written;
    // one message on standard error, false and nothing written for an
    // animation with no field, fields on other times or of another length
    // in x than the first, a field with no point or no time, a bad or
    // duplicate name, a text holding NUL or not UTF-8, a bad duration, size or
    // font; the previous file kept on any failure. Written whole, a played
    // animation says, as a figure of fields does, how many infinite values each
    // field leaves undrawn, or that it has no finite value.
    [[nodiscard]] bool exportScilab(const std::string& nomFichier) const;
    // The doubles in a .bin file beside the script, named, marked and
    // checked as FoncNum1D::exportScilabBin does: for long animations.
    [[nodiscard]] bool exportScilabBin(const std::string& nomScript) const;

  private:
    struct Contenu;
    Contenu& modifiable();
    foncnum::ContenuPartage<Contenu> contenu;
};

#endif  // FONCNUM_AVANT_CXX17

#endif
