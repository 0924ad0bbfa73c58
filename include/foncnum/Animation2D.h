// u(x, y, t) in motion: fields of two variables in time, played state by
// state in Scilab and written as one script.
#ifndef FONCNUM_ANIMATION2D_H
#define FONCNUM_ANIMATION2D_H

#include <foncnum/Cxx17.h>
#ifndef FONCNUM_AVANT_CXX17

#include <foncnum/ContenuPartage.h>
#include <foncnum/Figure2D.h>
#include <foncnum/FoncNum2D.h>

#include <string>
#include <vector>

// Fields u(x, y, t), each given as its states (FoncNum2Ds on the same
// nodes) and their times, each in its panel as a Figure2D draws a map or a
// surface, below the window's title. In the graphical Scilab the script
// plays the states once, in time order, within duree seconds: at most 25
// frames a second, states skipped evenly when there are more, the first
// and the last always shown; the title shows the time (t = ..., as %g
// writes it, after the animation's own title). Every map is coloured on
// one scale, over every state of every field (diverging when both signs
// matter, as a Figure2D's), so the colours move and the colour bar does
// not; a surface keeps its own scale and box over all its states. The
// last state stays. NaN and infinite values are holes; a field whose
// values span more than Scilab draws is not drawn, with a warning. In
// scilab-cli, or after dessin(false), it plays nothing. Either way it
// defines each field as a Scilab struct nom.x (1 x nx), nom.y (1 x ny),
// nom.t (1 x nt, the times) and nom.z (nx x ny x nt, one slice per state:
// z(i, j, k) = u(x_i, y_j, t_k)), with the exact doubles, and changes no
// other variable of the caller's workspace.
class Animation2D {
  public:
    Animation2D();
    Animation2D(const Animation2D& autre);
    Animation2D& operator=(const Animation2D& autre);
    // The moved-from animation is a valid empty one; a move throws nothing.
    Animation2D(Animation2D&& autre) noexcept;
    Animation2D& operator=(Animation2D&& autre) noexcept;
    ~Animation2D();

    // Texts as for Figure2D: UTF-8, any byte but NUL, or refused.
    void titre(std::string texte);
    void etiquettes(std::string axeX, std::string axeY, std::string axeZ);
    // The whole play, in seconds: 4 unless set; refused at export unless
    // positive and finite.
    void duree(double secondes);
    void dessin(bool afficher);
    // The frames' size in pixels, as Animation1D::taille.
    void taille(int largeur, int hauteur);
    // The base font size in points, as Figure1D::police.
    void police(int points);
    // nom follows Figure1D's rules (the same names are refused), legende
    // titles its panel; rendu is Rendu2D::carte or Rendu2D::surface.
    // Refused at export: no state or no time; a state on other nodes than
    // the first; fewer than two nodes along an axis; not one time per
    // state, a time not finite, times not strictly increasing; other times
    // than the first field's; another rendering (contour lines and filled
    // regions do not move).
    void ajouter(std::vector<FoncNum2D> etats, std::vector<double> temps,
                 std::string nom, std::string legende,
                 Rendu2D rendu = Rendu2D::carte);

    // As Figure2D's exports: true, and "fichier fini", only when written;
    // one message on standard error, false and nothing written for an
    // animation with no field, a field refused as above, a bad or duplicate
    // name, a text holding NUL or not UTF-8, a bad duration, size or font;
    // the previous file kept on any failure. Written whole, a played
    // animation says, as a figure of fields does, how many infinite values
    // each field leaves undrawn over all its states, or that it has no
    // finite value.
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
