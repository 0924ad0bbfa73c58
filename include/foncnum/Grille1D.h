// Uniform grid of an interval, the abscissae of a sampled function.
#ifndef FONCNUM_GRILLE1D_H
#define FONCNUM_GRILLE1D_H

#include <climits>
#include <type_traits>
#include <vector>

// A grid of [A, B]: point i is i*h + A. All points are computed once, in the
// constructor; the grid never changes afterwards.
class Grille1D {
  public:
    // Grid of step h, counted as Scilab's A:h:B: every leading point i*h + A
    // that is not past B, then the next one too when it lies strictly closer
    // to B than DBL_EPSILON * max(|A|, |B|).
    Grille1D(double A, double B, double h);
    // Grid of n points from A to B; the step is (B - A) / (n - 1).
    Grille1D(double A, double B, int n);
    // The same from any integer type (v.size() for instance); a count that
    // is negative or above 2^31 - 1 is the fatal report.
    template <typename Entier,
              typename = std::enable_if_t<std::is_integral_v<Entier> &&
                                          !std::is_same_v<Entier, bool> &&
                                          !std::is_same_v<Entier, int>>>
    Grille1D(double A, double B, Entier n) : Grille1D(A, B, enInt(n)) {}
    virtual ~Grille1D();

    double getA() const;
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

#endif
