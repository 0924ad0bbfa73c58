#ifndef FONCNUM_GRILLE1D_H
#define FONCNUM_GRILLE1D_H

#include <vector>

// Uniform grid of an interval [A, B]: point i is i*h + A. All points are
// computed once, in the constructor; the grid never changes afterwards.
class Grille1D {
  public:
    // Grid of step h: floor((B - A) / h) + 1 points, plus the next point when
    // it falls within rounding distance of B (as Scilab's A:h:B does).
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
