// A figure of several sampled functions, written as one Scilab script.
#ifndef FONCNUM_FIGURE1D_H
#define FONCNUM_FIGURE1D_H

#include <foncnum/FoncNum1D.h>

#include <memory>
#include <string>

// How a curve is drawn: a line through its points, or a marker at each.
enum class Trace { ligne, points };

// Curves, each a copy of a FoncNum1D's points and values (on grids of their
// own), with a legend, a title, axis labels, log scales and bounds. The
// script defines each curve as a Scilab struct of fields x and y, with the
// exact doubles, and changes no other variable of the caller's workspace.
class Figure1D {
  public:
    Figure1D();
    Figure1D(const Figure1D& autre);
    Figure1D& operator=(const Figure1D& autre);
    virtual ~Figure1D();

    // Texts are UTF-8, as Scilab 6 reads them.
    void titre(std::string texte);
    void etiquettes(std::string axeX, std::string axeY);
    void echelleLog(bool axeX, bool axeY);
    void cadre(double xmin, double xmax, double ymin, double ymax);
    // nom is the curve's Scilab variable: an ASCII letter, then letters,
    // digits or _, not a Scilab keyword nor a function the script calls.
    void ajouter(const FoncNum1D& courbe, std::string nom, std::string legende,
                 Trace trace = Trace::ligne);

    // Writes the script, every double in the shortest text that reads back
    // as itself. Returns true, and prints "fichier fini", only when the whole
    // file was written; a figure with no curve, a bad name or bad bounds is
    // refused with a message on standard error, and nothing is written. A
    // failure to write leaves the previous file as it was, as
    // FoncNum1D::exportScilab does, with the same messages.
    [[nodiscard]] bool exportScilab(const std::string& nomFichier) const;
    // The same figure, its doubles in a .bin file beside the script, named,
    // marked, checked and replaced as FoncNum1D::exportScilabBin does: for
    // large curves.
    [[nodiscard]] bool exportScilabBin(const std::string& nomScript) const;

  private:
    struct Contenu;
    std::unique_ptr<Contenu> contenu;
};

#endif
