// A figure of several sampled functions, written as one Scilab script.
#ifndef FONCNUM_FIGURE1D_H
#define FONCNUM_FIGURE1D_H

#include <foncnum/Cxx17.h>
#ifndef FONCNUM_AVANT_CXX17

#include <foncnum/ContenuPartage.h>
#include <foncnum/FoncNum1D.h>

#include <string>
#include <vector>

// How a curve is drawn: a line through its points, a marker at each, or
// both.
enum class Trace { ligne, points, ligneEtPoints };

// Where the legend goes: automatique puts it in the inside corner whose box
// holds the least of what is drawn (line segments crossing it, markers in
// it), or beside the axes when that corner holds more than 2 % of what is
// drawn; dehors beside the axes, at the upper right; aucune draws none.
enum class Legende {
    automatique,
    hautDroite,
    hautGauche,
    basDroite,
    basGauche,
    dehors,
    aucune
};

// A curve's line: solid, dashed, dotted, dash-dotted.
enum class Tirets { plein, tirets, pointilles, tiretsPoints };
// A marker at each point; aucun keeps the curve's Trace (a circle for
// Trace::points and Trace::ligneEtPoints, or a dot for long curves).
enum class Marqueur {
    aucun,
    rond,
    croix,
    plus,
    carre,
    losange,
    triangle,
    point
};

// How one curve is drawn, each field left at its default meaning the
// figure's own choice. couleur: noir, bleu, rouge, vert, orange, violet,
// gris, cyan, magenta, jaune, or #RRGGBB (hexadecimal); empty, the next
// colour of the figure's palette. epaisseur: the line's width in pixels,
// up to 100; 0, the figure's rule. tailleMarqueur: in points, up to 100;
// 0, Scilab's. dessus: drawn after the curves that are not, so that it
// shows on top of them (a reference over a computed solution); the legend
// keeps the order of ajouter.
struct Style {
    std::string couleur;
    double epaisseur = 0;
    Tirets tirets = Tirets::plein;
    Marqueur marqueur = Marqueur::aucun;
    int tailleMarqueur = 0;
    bool dessus = false;
};

// Curves, each a copy of a FoncNum1D's points and values (on grids of their
// own) or of any data, with a legend, a title, axis labels, log scales and
// bounds. The script defines each curve as a Scilab struct of fields x and
// y, with the exact doubles, and changes no other variable of the caller's
// workspace; the structs are assigned after the last call the script makes,
// so a curve may be named after a Scilab function (abs, size, min...).
// Lines are 2 pixels thick while their points number at most 10^5 in all;
// past that the longest lines are drawn 1 pixel thick, the longest first,
// until the thick ones hold at most 10^5 (thick long lines take Scilab
// minutes to draw); a width a style sets is kept. Markers are circles, and
// dots once the curves hold more than 10^4 points in all. A curve whose
// values span more on a linear axis than the graphical Scilab can draw
// (beyond DBL_MAX, or less than DBL_MIN but not 0), alone or with the curves
// before it, is not drawn: the script prints one warning naming it and
// still defines its struct. A drawing that fails all the same is reported
// by a warning, and the structs are defined.
class Figure1D {
  public:
    Figure1D();
    Figure1D(const Figure1D& autre);
    Figure1D& operator=(const Figure1D& autre);
    // The moved-from figure is a valid empty one. A move allocates nothing
    // and throws nothing: a std::vector<Figure1D> moves, never copies.
    Figure1D(Figure1D&& autre) noexcept;
    Figure1D& operator=(Figure1D&& autre) noexcept;
    virtual ~Figure1D();

    // Texts are UTF-8, as Scilab 6 reads them, of any length and any byte
    // but NUL (which a Scilab string cannot hold); a text that holds NUL or
    // is not well-formed UTF-8 (ISO 8859-1 bytes, a lone 0xFF, a sequence
    // cut short, which Scilab would show as other letters) is refused at
    // export, its message naming the text. A text between $...$ is drawn
    // by Scilab as LaTeX; one that mixes words and $...$ parts ("$t$ (s)")
    // is given to Scilab as one LaTeX text, its words in \text{} (# % & _
    // { } escaped), unless its words hold a backslash, ~, ^ or a control
    // character, its math's braces do not balance, or its $ are odd in
    // number: it is then drawn as typed. An empty title or label is not
    // drawn.
    void titre(std::string texte);
    void etiquettes(std::string axeX, std::string axeY);
    void echelleLog(bool axeX, bool axeY);
    // The bounds, kept exactly. Without them the drawn data's extent, never
    // rounded out to the next ticks, widened when a curve has markers so
    // that none is cut by the frame.
    void cadre(double xmin, double xmax, double ymin, double ymax);
    void legende(Legende position);
    // With false, the script defines the structs and draws nothing.
    void dessin(bool afficher);
    // The picture's size in pixels: the drawing area of the figure's window
    // and of the PNG the render command writes; Scilab's 610 x 460 unless
    // set. Each side from 1 to 10,000 (16,385 x 16,385 aborts Scilab), or
    // the export is refused.
    void taille(int largeur, int hauteur);
    // The base font size in points: the tick labels, the legend (the axes'
    // names are 1.3 times it, the title 1.5 times). 0, the default,
    // follows the picture's size: Scilab's own sizes (10 points) at 610 x
    // 460 or smaller, and beyond, those sizes times the lesser of the
    // width's and the height's ratio to 610 x 460, lines drawn thick and
    // the axes widened as much, so that a larger picture reads as the
    // same figure scaled up. From 0 to 100, or the export is refused.
    void police(int points);
    // nom is the curve's Scilab variable: an ASCII letter, then letters,
    // digits or _. Refused at export: Scilab's keywords (break case catch
    // continue do else elseif end endfunction for function if otherwise
    // resume return select then try while), the names Scilab 6.1 protects,
    // as predef("names") lists them (PWD SCI SCIHOME TMPDIR clear home
    // enull evoid jnull jvoid percentchars and the libraries, corelib,
    // graphicslib and every other name ending in lib), and the functions
    // the script calls once it has given the session's variables back, to
    // pass an error on (error lasterror). The list is kept, with why, in
    // the sources' src/scilab/Noms.cpp. Any other name, max, size, abs or
    // struct included, is accepted: the script puts aside, for its time,
    // every variable of the session named like a function, so that it runs
    // whatever the session holds, and gives each back as it was; its struct
    // then hides that function in the workspace, as any variable would.
    // (tests/noms_reserves_test.cpp reads the names between parentheses
    // here against Noms.cpp: change both together.)
    void ajouter(const FoncNum1D& courbe, std::string nom, std::string legende,
                 Trace trace = Trace::ligne);
    // A curve of any data: x in any order, drawn in the order given. Lengths
    // that differ, or no point at all, are refused at export.
    void ajouter(std::vector<double> x, std::vector<double> y, std::string nom,
                 std::string legende, Trace trace = Trace::ligne);

    // The style of the curve named nom, added before or after; a later style
    // for the same name replaces it. At export, a style whose curve is
    // missing, an unknown colour, a width or a marker size that is not a
    // number from 0 to 100, is refused with a message naming the curve.
    void style(const std::string& nom, Style style);

    // Writes the script, every double in the shortest text that reads back
    // as itself. Returns true, and prints "fichier fini", only when the whole
    // file was written. A figure with no curve, a bad or duplicate name, a
    // curve of data whose lengths differ or that is empty, a text holding a
    // NUL byte or not UTF-8, bad bounds, a bad size or font is refused with one
    // message on standard error (ISO 8859-1), false, and nothing is written. A
    // failure to write leaves the previous file as it was, as
    // FoncNum1D::exportScilab does, with the same messages. Written whole
    // with more than 2,000,000 values in all (more than Scilab loads in 10 s
    // and 2 GB), it then says so once on standard error, naming
    // exportScilabBin, and returns true. Written whole, a drawn figure also
    // says, one line per curve on standard error, how many of its points
    // the picture leaves out (infinite, or not positive on a log axis; NaN
    // is a break in the line), and returns true.
    [[nodiscard]] bool exportScilab(const std::string& nomFichier) const;
    // The same figure, its doubles in a .bin file beside the script, named,
    // marked, checked and replaced as FoncNum1D::exportScilabBin does: for
    // large curves; the same warnings.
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
