// A function of two variables sampled on the product of two grids.
#ifndef FONCNUM_FONCNUM2D_H
#define FONCNUM_FONCNUM2D_H

#include <foncnum/Cxx17.h>
#ifndef FONCNUM_AVANT_CXX17

#include <foncnum/Grille1D.h>

#include <cstddef>
#include <type_traits>
#include <vector>

// A real function u(x, y) known by its values at the points (x_i, y_j) of
// two grids: vals[i + nx*j] = u(x_i, y_j), x varying fastest (Scilab's
// column order of z(i, j)). Neither grid is owned: both must outlive this
// object.
//
// Values that do not match the grids are a fatal report: "donn\xE9es
// incopatibles!" (ISO 8859-1, spelled so) on standard output, then the
// process ends with exit status 1; nothing is thrown. Grids whose nx*ny
// values no vector can hold on this platform (a 32-bit system) are the
// fatal report "nombre de points invalide!" instead, whatever the values.
class FoncNum2D {
  public:
    using FonctionReelle2 = double (*)(double, double);

    // nx*ny values, x varying fastest; any other count is fatal.
    FoncNum2D(const Grille1D* grilleX, const Grille1D* grilleY,
              std::vector<double> vals);
    // One row per y_j, lignes[j][i] = u(x_i, y_j): the successive states of
    // a time-stepping scheme. ny rows of nx values each, or fatal.
    FoncNum2D(const Grille1D* grilleX, const Grille1D* grilleY,
              const std::vector<std::vector<double>>& lignes);
    // Calls fn(x_i, y_j) once per point, y outer and x inner: a plain
    // function (std::atan2, std::hypot included) or any callable.
    FoncNum2D(const Grille1D* grilleX, const Grille1D* grilleY,
              FonctionReelle2 fn);
    template <typename Fonction,
              typename = std::enable_if_t<
                  std::is_invocable_r_v<double, Fonction&, double, double> &&
                  !std::is_convertible_v<Fonction, FonctionReelle2>>>
    FoncNum2D(const Grille1D* gx, const Grille1D* gy, Fonction&& fn)
        : FoncNum2D(gx, gy, echantillonner(*gx, *gy, fn)) {}
    FoncNum2D(const FoncNum2D&) = default;
    FoncNum2D& operator=(const FoncNum2D&) = default;
    FoncNum2D(FoncNum2D&&) noexcept = default;
    FoncNum2D& operator=(FoncNum2D&&) noexcept = default;
    virtual ~FoncNum2D();

    // The values in the first constructor's order.
    std::vector<double> getVals() const;

  private:
    friend class Figure2D;
    friend class Animation1D;

    // nx*ny, or the fatal report when it cannot be counted.
    static std::size_t nombreDeValeurs(const Grille1D& gx, const Grille1D& gy);

    template <typename Fonction>
    static std::vector<double> echantillonner(const Grille1D& gx,
                                              const Grille1D& gy,
                                              Fonction& fn) {
        const std::vector<double> x = gx.getPoints();
        const std::vector<double> y = gy.getPoints();
        std::vector<double> vals;
        vals.reserve(nombreDeValeurs(gx, gy));
        for (double yj : y) {
            for (double xi : x) {
                vals.push_back(fn(xi, yj));
            }
        }
        return vals;
    }

    const Grille1D* grilleX;
    const Grille1D* grilleY;
    std::vector<double> vals;
};

#endif  // FONCNUM_AVANT_CXX17

#endif
