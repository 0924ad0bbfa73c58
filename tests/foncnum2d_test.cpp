// The function of two variables: its values in column order from a vector,
// from rows, from a callable, and the fatal report of values that do not
// match the grids.
#include <foncnum/FoncNum2D.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "support/console.h"
#include "support/tables.h"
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

// Nodes given as vectors: kept as given, increasing or decreasing, in the
// same three forms.
TEST(FoncNum2D, NoeudsQuelconques) {
    const std::vector<double> x = {-1, -0.5, 0.5, 1};  // Chebyshev's, n = 4
    const std::vector<double> y = {1, 0.25, -3};
    std::vector<double> attendu;
    for (double yj : y) {
        for (double xi : x) attendu.push_back(10 * xi + yj);
    }
    const auto u = [](double a, double b) { return 10 * a + b; };
    EXPECT_EQ(FoncNum2D(x, y, attendu).getVals(), attendu);
    EXPECT_EQ(FoncNum2D(x, y, u).getVals(), attendu);
    EXPECT_EQ(
        FoncNum2D(
            x, y,
            {{-9, -4, 6, 11}, {-9.75, -4.75, 5.25, 10.25}, {-13, -8, 2, 7}})
            .getVals(),
        attendu);
    // An empty or one-node axis is monotone.
    EXPECT_TRUE(FoncNum2D({}, {2.0}, std::vector<double>{}).getVals().empty());
}

// What is neither values nor a function of two numbers giving a number
// does not compile.
TEST(FoncNum2D, AppelablesRefusesALaCompilation) {
    using Deux = const Grille1D*;
    static_assert(!std::is_constructible_v<FoncNum2D, Deux, Deux,
                                           std::string (*)(double, double)>,
                  "a callable must give a number");
    static_assert(!std::is_constructible_v<FoncNum2D, Deux, Deux,
                                           void (*)(double, double)>,
                  "a callable that gives nothing is not a field");
    static_assert(
        !std::is_constructible_v<FoncNum2D, Deux, Deux, double (*)(double)>,
        "a function of one variable is not a field");
    static_assert(!std::is_constructible_v<FoncNum2D, Deux, Deux, std::string>,
                  "a string is neither values nor a function");
    static_assert(
        std::is_constructible_v<FoncNum2D, Deux, Deux, float (*)(int, float)>,
        "a callable of convertible numbers is one");
}

// Values that do not match the grids, each a fatal report. x has 3 points,
// y has 2.
struct CasFatal {
    const char* nom;
    void (*construire)(const Grille1D& x, const Grille1D& y);
    const char* texte;
};

class ValeursFatales : public testing::TestWithParam<CasFatal> {};

TEST_P(ValeursFatales, RapportFatal) {
    const Grille1D x{0.0, 2.0, 3};
    const Grille1D y{10.0, 20.0, 2};
    verifierRapportFatal([&] { GetParam().construire(x, y); },
                         GetParam().texte);
}

const Grille1D& vide() {
    static const Grille1D g(0.0, 1.0, 0);
    return g;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ValeursFatales,
    testing::Values(
        CasFatal{"tropPeu",
                 [](const Grille1D& x, const Grille1D& y) {
                     FoncNum2D(&x, &y, std::vector<double>(5, 1.0));
                 },
                 kDonneesIncompatibles},
        CasFatal{"tropDeValeurs",
                 [](const Grille1D& x, const Grille1D& y) {
                     FoncNum2D(&x, &y, std::vector<double>(7, 1.0));
                 },
                 kDonneesIncompatibles},
        CasFatal{"ligneTropCourte",
                 [](const Grille1D& x, const Grille1D& y) {
                     FoncNum2D(&x, &y, {{1, 2, 3}, {4, 5}});
                 },
                 kDonneesIncompatibles},
        CasFatal{"uneLigneDeTrop",
                 [](const Grille1D& x, const Grille1D& y) {
                     FoncNum2D(&x, &y, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
                 },
                 kDonneesIncompatibles},
        // Six values in all, as many as the grids', in rows of 2 and 4.
        CasFatal{"lignesInegalesDuBonTotal",
                 [](const Grille1D& x, const Grille1D& y) {
                     FoncNum2D(&x, &y, {{1, 2}, {3, 4, 5, 6}});
                 },
                 kDonneesIncompatibles},
        // An empty y grid has no row, not one empty row.
        CasFatal{"ligneVidePourUneGrilleVide",
                 [](const Grille1D& x, const Grille1D&) {
                     FoncNum2D(&x, &vide(),
                               std::vector<std::vector<double>>{{}});
                 },
                 kDonneesIncompatibles},
        CasFatal{"vecteursTropPeu",
                 [](const Grille1D&, const Grille1D&) {
                     FoncNum2D({0, 1, 3}, {0, 1}, std::vector<double>(5, 1.0));
                 },
                 kDonneesIncompatibles},
        CasFatal{"vecteursLigneTropCourte",
                 [](const Grille1D&, const Grille1D&) {
                     FoncNum2D({0, 1, 3}, {0, 1}, {{1, 2, 3}, {4, 5}});
                 },
                 kDonneesIncompatibles},
        // Nodes: finite and strictly monotone, checked before the values.
        CasFatal{"xNonMonotone",
                 [](const Grille1D&, const Grille1D&) {
                     FoncNum2D({0, 2, 1}, {0, 1}, std::vector<double>(1));
                 },
                 kPointsXInvalides},
        CasFatal{"xRepete",
                 [](const Grille1D&, const Grille1D&) {
                     FoncNum2D({0, 1, 1}, {0, 1}, std::vector<double>(6));
                 },
                 kPointsXInvalides},
        CasFatal{"xDecroissantPuisRepete",
                 [](const Grille1D&, const Grille1D&) {
                     FoncNum2D({3, 2, 2}, {0, 1}, std::vector<double>(6));
                 },
                 kPointsXInvalides},
        CasFatal{"xNaN",
                 [](const Grille1D&, const Grille1D&) {
                     FoncNum2D({0, NAN, 2}, {0, 1}, std::vector<double>(6));
                 },
                 kPointsXInvalides},
        CasFatal{"xNaNSeul",
                 [](const Grille1D&, const Grille1D&) {
                     FoncNum2D({NAN}, {0, 1}, std::vector<double>(2));
                 },
                 kPointsXInvalides},
        CasFatal{"yInfini",
                 [](const Grille1D&, const Grille1D&) {
                     FoncNum2D({0, 1, 2}, {0, INFINITY},
                               [](double, double) { return 0.0; });
                 },
                 kPointsYInvalides},
        CasFatal{
            "yMoinsInfiniEnLignes",
            [](const Grille1D&, const Grille1D&) {
                FoncNum2D({0, 1, 2}, {-INFINITY, 0}, {{1, 2, 3}, {4, 5, 6}});
            },
            kPointsYInvalides}),
    tables::NomDuCas());

// 65,536 x 65,537 values: on a 32-bit system the product wraps to 65,536,
// which must not pass for a match; no vector can hold them there, so the
// grids themselves are the fatal report. On 64 bits the count is right and
// 65,536 values do not match it.
TEST(FoncNum2D, ProduitDesComptesSansDebordement) {
    const Grille1D x(0.0, 1.0, 65536);
    const Grille1D y(0.0, 1.0, 65537);
    const char* attendu =
        sizeof(std::size_t) == 4 ? kPointsInvalides : kDonneesIncompatibles;
    verifierRapportFatal(
        [&] { FoncNum2D(&x, &y, std::vector<double>(65536, 1.0)); }, attendu);
    // The callable form, before it samples anything (on 64 bits it would
    // sample 34 GB).
    if (sizeof(std::size_t) == 4) {
        verifierRapportFatal(
            [&] { FoncNum2D(&x, &y, [](double, double) { return 0.0; }); },
            kPointsInvalides);
    }
}

}  // namespace
