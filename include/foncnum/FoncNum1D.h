// A function of one variable sampled on a grid, and its Scilab exports.
#ifndef FONCNUM_FONCNUM1D_H
#define FONCNUM_FONCNUM1D_H

#include <foncnum/Grille1D.h>

#include <string>
#include <vector>

// A real function of one variable known by its values at the points of a
// grid: vals[i] belongs to point i. The grid is not owned and must outlive
// this object.
class FoncNum1D {
  public:
    using FonctionReelle = double (*)(double);

    // Adopts one value per grid point; any other count is a fatal report.
    FoncNum1D(const Grille1D* grille, std::vector<double> vals);
    // Calls fn once per grid point, in increasing order.
    FoncNum1D(const Grille1D* grille, FonctionReelle fn);
    virtual ~FoncNum1D();

    std::vector<double> getVals() const;

    // Writes a three-line Scilab script (x, y, plot2d) to nomFichier. Returns
    // true, and prints "fichier fini", only when the whole file was written
    // and closed; otherwise reports the error on standard error.
    [[nodiscard]] bool exportScilab(std::string nomFichier) const;

    // For large grids: writes the points then the values, as little-endian
    // IEEE doubles, to nomScript with its extension replaced by .bin, and as
    // nomScript a Scilab script that loads them from beside itself (mget).
    // Exact, and loaded in milliseconds where a matrix literal of a million
    // columns takes minutes. Same reports and result as exportScilab.
    [[nodiscard]] bool exportScilabBin(std::string nomScript) const;

  private:
    const Grille1D* grille;
    std::vector<double> vals;
};

#endif
