// Includes every public header, as a user does.
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>

int main() { return Grille1D(0.0, 1.0, 3).getNbPoints() == 3 ? 0 : 1; }
