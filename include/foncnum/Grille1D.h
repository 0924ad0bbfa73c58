// Uniform grid of an interval, the abscissae of a sampled function.
#ifndef FONCNUM_GRILLE1D_H
#define FONCNUM_GRILLE1D_H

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
    virtual ~Grille1D();

    double getA() const;
    double detB() const;
    std::vector<double> getPoints() const;
    int getNbPoints() const;

  private:
    void remplir();

    double h;
    double a;
    double b;
    std::vector<double> points;
    int nbPoints;
};

#endif
