// A function of two variables sampled on the product of two grids.
#ifndef FONCNUM_FONCNUM2D_H
#define FONCNUM_FONCNUM2D_H

#include <foncnum/Cxx17.h>
#ifndef FONCNUM_AVANT_CXX17

#include <foncnum/Grille1D.h>

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

// A real function u(x, y) known by its values at the points (x_i, y_j) of
// two grids: vals[i + nx*j] = u(x_i, y_j), x varying fastest (Scilab's
// column order of z(i, j)). The grids are uniform ones (Grille1D, copied:
// they need not outlive this object) or any nodes, such as Chebyshev's or
// a mesh refined near a boundary, given as vectors.
//
// Values that do not match the grids are a fatal report: "donn\xE9es
// incopatibles!" (ISO 8859-1, spelled so) on standard output, then the
// process ends with exit status 1; nothing is thrown. Grids whose nx*ny
// values no vector can hold on this platform (a 32-bit system) are the
// fatal report "nombre de points invalide!" instead, whatever the values.
// Nodes given as a vector must be finite and strictly monotone
// (increasing or decreasing); others are the fatal report "points x
// invalides (finis, strictement monotones)!" (or "points y ..."), checked
// before the values.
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
        : FoncNum2D(Noeuds(*gx, *gy), fn) {}

    // The same three forms on nodes x and y given as vectors.
    FoncNum2D(std::vector<double> x, std::vector<double> y,
              std::vector<double> vals);
    FoncNum2D(std::vector<double> x, std::vector<double> y,
              const std::vector<std::vector<double>>& lignes);
    FoncNum2D(std::vector<double> x, std::vector<double> y, FonctionReelle2 fn);
    template <typename Fonction,
              typename = std::enable_if_t<
                  std::is_invocable_r_v<double, Fonction&, double, double> &&
                  !std::is_convertible_v<Fonction, FonctionReelle2>>>
    FoncNum2D(std::vector<double> x, std::vector<double> y, Fonction&& fn)
        : FoncNum2D(Noeuds{std::move(x), std::move(y)}, fn) {}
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
    friend class Animation2D;

    // Both axes' nodes, checked.
    struct Noeuds {
        // The fatal report before any point is made when nx*ny values
        // cannot be held.
        Noeuds(const Grille1D& gx, const Grille1D& gy);
        // The fatal report unless finite and strictly monotone.
        Noeuds(std::vector<double> x, std::vector<double> y);
        std::vector<double> x;
        std::vector<double> y;
    };

    FoncNum2D(Noeuds noeuds, std::vector<double> vals);
    FoncNum2D(Noeuds noeuds, const std::vector<std::vector<double>>& lignes);
    template <typename Fonction,
              typename = std::enable_if_t<
                  std::is_invocable_r_v<double, Fonction&, double, double>>>
    FoncNum2D(Noeuds noeuds, Fonction& fn)
        : pointsX(std::move(noeuds.x)), pointsY(std::move(noeuds.y)) {
        vals.reserve(nombreDeValeurs(pointsX.size(), pointsY.size()));
        for (double yj : pointsY) {
            for (double xi : pointsX) {
                vals.push_back(fn(xi, yj));
            }
        }
    }

    // nx*ny, or the fatal report when no vector can hold that many.
    static std::size_t nombreDeValeurs(std::size_t nx, std::size_t ny);

    std::vector<double> pointsX;
    std::vector<double> pointsY;
    std::vector<double> vals;
};

#endif  // FONCNUM_AVANT_CXX17

#endif
