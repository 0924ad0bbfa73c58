// Uniform grid of an interval, the abscissae of a sampled function.
#ifndef FONCNUM_GRILLE1D_H
#define FONCNUM_GRILLE1D_H

#include <foncnum/Cxx17.h>
#ifndef FONCNUM_AVANT_CXX17

#include <climits>
#include <type_traits>
#include <vector>

// A grid of [A, B]: point i is i*h + A. All points are computed once, in the
// constructor; the grid never changes afterwards.
//
// An impossible grid is a fatal report: "nombre de points invalide!" on
// standard output, then the process ends with exit status 1 (nothing is
// thrown). So is a count that no vector of doubles can hold on this
// platform (above 268,435,455 on a 32-bit system); a count that fits but
// is too large for memory throws std::bad_alloc, as any allocation does.
//
// The third argument's type chooses the constructor: an integer is a count,
// a double is a step. Grille1D(0, 10, 1) is the one point 0 (a count of 1);
// Grille1D(0, 10, 1.0) is 0, 1, ..., 10 (a step of 1).
class Grille1D {
  public:
    // Grid of step h, counted as Scilab's A:h:B: every leading point i*h + A
    // that is not past B, then the next one too when it lies strictly closer
    // to B than DBL_EPSILON * max(|A|, |B|). Fatal when (B - A) / h is NaN,
    // infinite, below -1 or gives more than 2^31 - 1 points (a zero or NaN
    // step, a non-finite bound, a step of the wrong sign shorter than the
    // interval, a step lost in rounding); empty when -1 <= (B - A) / h < 0,
    // unless A lies within that tolerance of B.
    Grille1D(double A, double B, double h);
    // Grid of n points from A to B; the step is (B - A) / (n - 1). A
    // negative n is fatal; n = 1 is the one point A.
    Grille1D(double A, double B, int n);
    // The same from any integer type (v.size() for instance); a count that
    // is negative or above 2^31 - 1 is fatal.
    template <typename Entier,
              typename = std::enable_if_t<std::is_integral_v<Entier> &&
                                          !std::is_same_v<Entier, bool> &&
                                          !std::is_same_v<Entier, int>>>
    Grille1D(double A, double B, Entier n) : Grille1D(A, B, enInt(n)) {}
    Grille1D(const Grille1D&) = default;
    Grille1D& operator=(const Grille1D&) = default;
    // A moved-from grid is empty: no point, a count of 0.
    Grille1D(Grille1D&& autre) noexcept;
    Grille1D& operator=(Grille1D&& autre) noexcept;
    virtual ~Grille1D();

    double getA() const;
    // B, exactly as given. Spelled detB, not getB, on purpose: the name the
    // exercises have always used.
    double detB() const;
    std::vector<double> getPoints() const;
    int getNbPoints() const;

  private:
    // n itself, or -1 (the fatal report) when an int cannot hold it.
    template <typename Entier>
    static int enInt(Entier n) {
        if constexpr (std::is_signed_v<Entier>) {
            if (n < 0) return -1;
        }
        return static_cast<unsigned long long>(n) <= INT_MAX
                   ? static_cast<int>(n)
                   : -1;
    }

    void remplir();

    double h;
    double a;
    double b;
    std::vector<double> points;
    int nbPoints;
};

#endif  // FONCNUM_AVANT_CXX17

#endif
