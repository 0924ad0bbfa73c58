// A function of one variable sampled on a grid, and its Scilab exports.
#ifndef FONCNUM_FONCNUM1D_H
#define FONCNUM_FONCNUM1D_H

#include <foncnum/Cxx17.h>
#ifndef FONCNUM_AVANT_CXX17

#include <foncnum/Grille1D.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

// A real function of one variable known by its values at the points of a
// grid: vals[i] belongs to point i. The grid is not owned and must outlive
// this object.
//
// Values that do not match the grid are a fatal report: "donn\xE9es
// incopatibles!" (ISO 8859-1, spelled so) on standard output, then the
// process ends with exit status 1; nothing is thrown.
class FoncNum1D {
  public:
    using FonctionReelle = double (*)(double);

    // Adopts one value per grid point; any other count is fatal.
    FoncNum1D(const Grille1D* grille, std::vector<double> vals);
    // Calls fn once per grid point, in increasing order. A plain function,
    // std::sin or ::sin included (the double overload is the one taken).
    FoncNum1D(const Grille1D* grille, FonctionReelle fn);
    // Any other callable that takes a double and gives a double: a lambda
    // that captures parameters, a functor, a std::function.
    template <typename Fonction,
              typename = std::enable_if_t<
                  std::is_invocable_r_v<double, Fonction&, double> &&
                  !std::is_convertible_v<Fonction, FonctionReelle>>>
    FoncNum1D(const Grille1D* g, Fonction&& fn)
        : FoncNum1D(g, echantillonner(*g, fn)) {}
    FoncNum1D(const FoncNum1D&) = default;
    FoncNum1D& operator=(const FoncNum1D&) = default;
    // A moved-from function has no values: only assign to it or destroy it.
    FoncNum1D(FoncNum1D&&) noexcept = default;
    FoncNum1D& operator=(FoncNum1D&&) noexcept = default;
    virtual ~FoncNum1D();

    std::vector<double> getVals() const;

    // Writes a three-line Scilab script (x, y, plot2d) to nomFichier.
    // Returns true, and prints "fichier fini", only when the whole file was
    // written and closed. The file is written under a temporary name beside
    // it and replaces the previous one only once complete: on any failure
    // one message goes to standard error ("Erreur \xE0 l'ouverture !" or
    // "Erreur \xE0 l'\xE9criture !", ISO 8859-1), false is returned, the
    // previous file is as it was and nothing is left behind. A name that
    // holds a NUL byte, or that Scilab cannot open (bytes that are not
    // UTF-8, in it or in its directory; outside Windows, a backslash), is
    // refused the same way before anything is written. Written whole for
    // more than 200,000 points (Scilab reads the row in quadratic time:
    // more than 10 s), it then says so once on standard error, naming
    // exportScilabBin, and returns true.
    [[nodiscard]] bool exportScilab(const std::string& nomFichier) const;

    // For large grids: writes the points then the values, as little-endian
    // IEEE doubles, then a mark naming the script, to nomScript with its
    // last extension replaced by .bin (.bin added to a script called
    // *.bin), and as nomScript a Scilab script that loads them from beside
    // itself (mget). Exact, and loaded in milliseconds where a matrix
    // literal of a million columns takes minutes. The script loads exactly
    // these values, or stops with a Scilab error naming the data file and
    // changes no variable (data missing, foreign, truncated, any byte
    // changed), and runs whatever variables the session holds, giving
    // back as they were those it put aside. Both files or neither, with the
    // reports and result of exportScilab; refused, with a message and
    // nothing written, when the data file is that of another script still
    // beside it (f.sci and f.sce, even exported at the same moment), when
    // nomScript is a device, a pipe or a stream, when the data file's name
    // is (or leads to) one of those or a directory, or when the pair's lock
    // file (.foncnum-*.verrou beside the data) cannot be taken. A nomScript
    // that is a symbolic link to a file names the pair by that file: the
    // data go beside it, where Scilab looks for them. Two exports of one
    // pair at once leave each script beside its own data; one that waits
    // for the other says so after a few seconds, then waits on.
    [[nodiscard]] bool exportScilabBin(const std::string& nomScript) const;

  private:
    friend class Figure1D;

    template <typename Fonction>
    static std::vector<double> echantillonner(const Grille1D& grille,
                                              Fonction& fn) {
        const std::vector<double> points = grille.getPoints();
        std::vector<double> vals(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            vals[i] = fn(points[i]);
        }
        return vals;
    }

    const Grille1D* grille;
    std::vector<double> vals;
};

#endif  // FONCNUM_AVANT_CXX17

#endif
