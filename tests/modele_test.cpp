// Where a figure's legend and bounds go: corners counted from the drawn
// points, margins that keep markers inside, an explicit frame kept.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "modele/Bornes.h"
#include "modele/CoinDeLegende.h"
#include "modele/Echelle.h"
#include "support/tables.h"

namespace {

using tables::operator<<;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

modele::Courbe courbe(std::vector<double> x, std::vector<double> y,
                      bool marqueurs = false) {
    modele::Courbe c;
    c.nom = "c";
    c.x = std::move(x);
    c.y = std::move(y);
    c.marqueurs = marqueurs;
    return c;
}

struct CasLegende {
    const char* nom;
    std::vector<double> x, y;
    bool logX, logY;
    Legende attendue;
};

class PlaceDeLaLegende : public testing::TestWithParam<CasLegende> {};

// A frame of [0, 10] x [0, 10] (or [1, 1e10] on log axes) around a cloud
// that leaves one corner free.
TEST_P(PlaceDeLaLegende, CoinLeMoinsCharge) {
    const CasLegende& c = GetParam();
    modele::FigureCourbes f;
    f.logX = c.logX;
    f.logY = c.logY;
    f.courbes.push_back(courbe(c.x, c.y));
    EXPECT_EQ(modele::coinDeLegende(f), c.attendue);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PlaceDeLaLegende,
    testing::Values(
        CasLegende{"videEnHautADroite",
                   {0, 0, 10},
                   {0, 10, 0},
                   false,
                   false,
                   Legende::hautDroite},
        // Upper right first when no corner is less busy.
        CasLegende{"egalite",
                   {0, 10, 0, 10},
                   {0, 10, 10, 0},
                   false,
                   false,
                   Legende::hautDroite},
        CasLegende{"pleinEnHautADroite",
                   {0, 10, 9, 9.5, 0},
                   {0, 10, 9, 9.5, 10},
                   false,
                   false,
                   Legende::basDroite},
        CasLegende{"seulLeBasGaucheLibre",
                   {0, 10, 10, 0, 9, 9, 1, 5},
                   {10, 10, 0, 10, 10, 1, 9, 0},
                   false,
                   false,
                   Legende::basGauche},
        // NaN, and non-positive values on a log axis, are not drawn.
        CasLegende{"nonDessinesIgnores",
                   {0, 10, 10, kNaN, 10},
                   {0, 10, 10, 0, 10},
                   false,
                   false,
                   Legende::hautGauche},
        // 1e9 is in the upper right on a log axis, in the middle on a
        // linear one.
        CasLegende{"echelleLog",
                   {1, 1e10, 1e9, 1e9, -5},
                   {1, 1e10, 1e9, 2e9, 1},
                   true,
                   true,
                   Legende::hautGauche},
        CasLegende{"echelleLineaire",
                   {1, 1e10, 1e9, 1e9},
                   {1, 1e10, 1e9, 2e9},
                   false,
                   false,
                   Legende::hautGauche}),
    tables::NomDuCas());

TEST(PlaceDeLaLegende, ChoixExplicitesGardes) {
    modele::FigureCourbes f;
    f.courbes.push_back(courbe({0, 1}, {0, 1}));
    for (Legende l : {Legende::hautGauche, Legende::basDroite,
                      Legende::basGauche, Legende::dehors, Legende::aucune}) {
        f.coinLegende = l;
        EXPECT_EQ(modele::coinDeLegende(f), l);
    }
}

// Points counted only inside an explicit frame: outside it they are not
// drawn where the legend goes.
TEST(PlaceDeLaLegende, DansLeCadreSeulement) {
    modele::FigureCourbes f;
    f.courbes.push_back(courbe({0, 9, 9, 20}, {0, 9, 1, 20}));
    f.avecCadre = true;
    f.cadre = {0, 10, 0, 10};
    EXPECT_EQ(modele::coinDeLegende(f), Legende::hautGauche);
}

TEST(Bornes, CadreExpliciteGardeTelQuel) {
    modele::FigureCourbes f;
    f.courbes.push_back(courbe({0, 100}, {0, 100}, true));
    f.avecCadre = true;
    f.cadre = {0.1, 0.3, -2, 7};
    modele::Bornes b{};
    ASSERT_TRUE(modele::bornesTracees(f, b));
    EXPECT_EQ(b.xmin, 0.1);
    EXPECT_EQ(b.xmax, 0.3);
    EXPECT_EQ(b.ymin, -2);
    EXPECT_EQ(b.ymax, 7);
}

// Markers on the extreme points stay inside: 5 % of the extent on each
// side, in the axes' scale.
TEST(Bornes, MargePourLesMarqueurs) {
    modele::FigureCourbes f;
    f.courbes.push_back(courbe({0, 10}, {-1, 1}));
    modele::Bornes b{};
    EXPECT_FALSE(modele::bornesTracees(f, b)) << "lines only: Scilab's own";
    f.courbes.push_back(courbe({2, 4}, {3, kNaN}, true));
    ASSERT_TRUE(modele::bornesTracees(f, b));
    EXPECT_DOUBLE_EQ(b.xmin, -0.5);
    EXPECT_DOUBLE_EQ(b.xmax, 10.5);
    EXPECT_DOUBLE_EQ(b.ymin, -1.2);
    EXPECT_DOUBLE_EQ(b.ymax, 3.2);

    f.logX = f.logY = true;
    f.courbes = {courbe({1, 100, -3}, {10, 1000, 5}, true)};
    ASSERT_TRUE(modele::bornesTracees(f, b));
    EXPECT_DOUBLE_EQ(std::log10(b.xmin), -0.1);
    EXPECT_DOUBLE_EQ(std::log10(b.xmax), 2.1);
    EXPECT_DOUBLE_EQ(std::log10(b.ymin), 0.9);
    EXPECT_DOUBLE_EQ(std::log10(b.ymax), 3.1);

    // One point: a margin all the same.
    f.logX = f.logY = false;
    f.courbes = {courbe({2}, {0}, true)};
    ASSERT_TRUE(modele::bornesTracees(f, b));
    EXPECT_LT(b.xmin, 2);
    EXPECT_GT(b.xmax, 2);
    EXPECT_LT(b.ymin, 0);
    EXPECT_GT(b.ymax, 0);
}

}  // namespace
