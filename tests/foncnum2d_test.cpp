// The function of two variables: its values in column order from a vector,
// from rows, from a callable, and the fatal report of values that do not
// match the grids.
#include <foncnum/FoncNum2D.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/console.h"
#include "support/textes_attendus.h"

namespace {

// x has 3 points, y has 2: u(x_i, y_j) is at i + 3*j.
class DeuxGrilles : public testing::Test {
  protected:
    const Grille1D x{0.0, 2.0, 3};
    const Grille1D y{10.0, 20.0, 2};
};

TEST_F(DeuxGrilles, LignesEtAppelableDansLOrdreDesColonnes) {
    const std::vector<double> attendu = {10, 11, 12, 20, 21, 22};
    EXPECT_EQ(FoncNum2D(&x, &y, attendu).getVals(), attendu);
    EXPECT_EQ(FoncNum2D(&x, &y, {{10, 11, 12}, {20, 21, 22}}).getVals(),
              attendu);
    std::vector<std::vector<double>> appels;
    const FoncNum2D u(&x, &y, [&](double a, double b) {
        appels.push_back({a, b});
        return a + b;
    });
    EXPECT_EQ(u.getVals(), attendu);
    // y outer, x inner.
    EXPECT_EQ(appels,
              (std::vector<std::vector<double>>{
                  {0, 10}, {1, 10}, {2, 10}, {0, 20}, {1, 20}, {2, 20}}));
    EXPECT_EQ(FoncNum2D(&x, &y, std::atan2).getVals()[1],
              std::atan2(1.0, 10.0));
}

TEST_F(DeuxGrilles, ValeursIncompatiblesFatales) {
    verifierRapportFatal(
        [&] { FoncNum2D(&x, &y, std::vector<double>(5, 1.0)); },
        kDonneesIncompatibles);
    // A row of the wrong length, or one row too many.
    verifierRapportFatal(
        [&] {
            FoncNum2D(&x, &y, {{1, 2, 3}, {4, 5}});
        },
        kDonneesIncompatibles);
    verifierRapportFatal(
        [&] {
            FoncNum2D(&x, &y, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
        },
        kDonneesIncompatibles);
}

}  // namespace
