// A writer of Scilab source text over a stream: lines, numbers as Scilab
// reads them, texts quoted.
#ifndef FONCNUM_SCILAB_ECRIVAINSCILAB_H
#define FONCNUM_SCILAB_ECRIVAINSCILAB_H

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ecriture/Nombres.h"
#include "ecriture/Tampon.h"

namespace scilab {

// Writes Scilab source text to a stream through a fixed-size buffer
// (ecriture::Tampon), so that an export costs the same extra memory
// whatever the number of points. A script is written a line at a time
// (ligne), indented by entrer/sortir; numbers and vectors as bytes within a
// line (ecrire, espaceNombre...).
class EcrivainScilab {
  public:
    // Longest text that ecrireNombre can produce ("-2.22507e-308").
    static constexpr std::size_t kLongueurMaxNombre =
        nombres::kLongueurMaxSixChiffres;
    // Longest text that ecrireNombreExact can produce
    // ("-2.2250738585072014e-308").
    static constexpr std::size_t kLongueurMaxExact = nombres::kLongueurMaxExact;

    explicit EcrivainScilab(std::ostream& sortie);
    EcrivainScilab(const EcrivainScilab&) = delete;
    EcrivainScilab& operator=(const EcrivainScilab&) = delete;
    virtual ~EcrivainScilab();

    // Bytes as they are, within a line.
    void ecrire(std::string_view morceau);
    // One line of script: the indentation, texte, a line end.
    void ligne(std::string_view texte);
    // Fixed lines of script, as bloc spells them (a raw string literal: its
    // first line end and its last are left out), each indented where it
    // stands, as ligne would.
    void lignes(std::string_view bloc);
    // The lines that follow are indented two spaces more, or less: around
    // a body that other calls fill (a function's, a drawing's). A fixed
    // block spells its own indentation, as the Scilab it writes.
    void entrer();
    void sortir();
    // One space, then the number: with six significant digits, or exact.
    void espaceNombre(double v);
    void espaceNombreExact(double v);
    // The lines variable=zeros(1,n); then variable(a:b)=[ ... ]; in rows of
    // 1,000 exact numbers, which Scilab reads in linear time.
    void vecteurExact(std::string_view variable, const std::vector<double>& v);
    // The same for a lignes x colonnes matrix, v in column order.
    void matriceExacte(std::string_view variable, std::size_t rangs,
                       std::size_t colonnes, const std::vector<double>& v);
    // The lines that set variable to texte, exactly, whatever its length
    // and bytes (NUL aside, which a Scilab string cannot hold): in pieces
    // joined by strcat, well under Scilab's 16,382 bytes between quotes and
    // its limit on the operands of one expression.
    void affecterTexte(std::string_view variable, std::string_view texte);
    // The lines that set a property (_a.title.text) to texte, through the
    // helper _t, whatever the text's length and bytes.
    void affecterPropriete(std::string_view propriete, std::string_view texte);
    // A Scilab expression for a short text (a file name): quotes doubled,
    // each run of control characters as one ascii([...]), so that no text
    // can end the string early.
    static std::string litteral(std::string_view texte);
    // Hands what is buffered to the stream. Errors show in the stream's
    // state, which the caller checks once the file is closed.
    void vider();

    // Writes v at debut as the stream's default formatting of a double would
    // (%g, six significant digits, a point as separator, whatever the
    // locale), except NaN and infinities, spelled as Scilab's literals %nan,
    // %inf and -%inf. Needs kLongueurMaxNombre bytes; returns the new end.
    static char* ecrireNombre(char* debut, double v);
    // Writes v in the shortest form that reads back as the same double (so
    // -0 as -0), NaN and infinities as above. Needs kLongueurMaxExact bytes.
    static char* ecrireNombreExact(char* debut, double v);
    // The same, as a string.
    static std::string exact(double v);

  private:
    ecriture::Tampon tampon;
    std::size_t indentation = 0;
};

}  // namespace scilab

#endif
