// The grid: its points and counts, by step and by count, and the fatal
// report for impossible grids.
#include <foncnum/Grille1D.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "support/console.h"
#include "support/tables.h"
#include "support/textes_attendus.h"

namespace {

using tables::operator<<;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The points with six significant digits, separated by spaces.
std::string enTexte(const std::vector<double>& points) {
    std::string texte;
    for (double p : points) {
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "%g", p);
        if (!texte.empty()) texte += ' ';
        texte += nombre;
    }
    return texte;
}

struct CasPas {
    const char* nom;
    double a, b, h;
    int nbPoints;
    const char* points;
};

class GrilleParPas : public testing::TestWithParam<CasPas> {};

TEST_P(GrilleParPas, PointsEtNombre) {
    const CasPas& c = GetParam();
    const Grille1D grille(c.a, c.b, c.h);
    EXPECT_EQ(grille.getNbPoints(), c.nbPoints);
    EXPECT_EQ(grille.getPoints().size(), static_cast<size_t>(c.nbPoints));
    if (c.points) {
        EXPECT_EQ(enTexte(grille.getPoints()), c.points);
    }
    EXPECT_EQ(grille.getA(), c.a);
    EXPECT_EQ(grille.detB(), c.b);
}

// Counts that Scilab 6.1 gives for size(A:h:B, 2).
INSTANTIATE_TEST_SUITE_P(
    Cas, GrilleParPas,
    testing::Values(
        CasPas{"quarts", 0, 1, 0.25, 5, "0 0.25 0.5 0.75 1"},
        CasPas{"BHorsGrille", 0, 1, 0.3, 4, "0 0.3 0.6 0.9"},
        // 3 * 0.1 is just past 0.3, but within the tolerance: kept.
        CasPas{"dernierPointArrondi", 0, 0.3, 0.1, 4, "0 0.1 0.2 0.3"},
        // 2 * h is past 1 by more than the tolerance, although (B - A) / h
        // rounds to 2.
        CasPas{"pasUnUlpTropLong", 0, 1, 0.5000000000000001, 2, "0 0.5"},
        CasPas{"tiersUnUlpTropLong", 0, 1, 0.3333333333333335, 3, nullptr},
        CasPas{"commeParNombre", -1, 1, 0.2, 11,
               "-1 -0.8 -0.6 -0.4 -0.2 0 0.2 0.4 0.6 0.8 1"},
        CasPas{"grandesBornes", 1e6, 1e6 + 0.3, 0.1, 4,
               "1e+06 1e+06 1e+06 1e+06"},
        CasPas{"descendante", 1, 0, -0.25, 5, "1 0.75 0.5 0.25 0"},
        CasPas{"moinsDUnPasAContreSens", 0, -0.2, 0.25, 0, ""},
        CasPas{"bornesEgales", 2, 2, 0.1, 1, "2"},
        CasPas{"pasInfini", 3, 4, kInf, 1, "3"},
        // 1e16 + 1 rounds to 1e16, on B; 1e16 + 2 is within the tolerance.
        CasPas{"pointsConfondusAvecB", 1e16, 1e16, 1, 3, nullptr},
        // Points 1 and 2 round onto B, point 3 lands 2 past it, within the
        // tolerance: the search must not stop at the first point past B.
        CasPas{"demiPasConfonduAvecB", 1e16, 1e16, 0.5, 4, nullptr},
        // From 4 down to 1 in one step h = -3 - k * 2^-53: the second point
        // lands k * 2^-53 below 1, where the tolerance DBL_EPSILON * 4 is
        // 8 * 2^-53. Kept when strictly closer.
        CasPas{"demiTolerance", 4, 1, -3 - 4 * 0x1p-53, 2, nullptr},
        CasPas{"justeSousLaTolerance", 4, 1 - 0x1p-53, -3 - 8 * 0x1p-53, 2,
               nullptr},
        CasPas{"exactementLaTolerance", 4, 1, -3 - 8 * 0x1p-53, 1, "4"},
        CasPas{"deuxFoisLaTolerance", 4, 1, -3 - 16 * 0x1p-53, 1, "4"}),
    tables::NomDuCas());

struct CasNombre {
    const char* nom;
    double a, b;
    int n;
    const char* points;
};

class GrilleParNombre : public testing::TestWithParam<CasNombre> {};

TEST_P(GrilleParNombre, PointsEtNombre) {
    const CasNombre& c = GetParam();
    const Grille1D grille(c.a, c.b, c.n);
    EXPECT_EQ(grille.getNbPoints(), c.n);
    EXPECT_EQ(enTexte(grille.getPoints()), c.points);
    EXPECT_EQ(grille.getA(), c.a);
    EXPECT_EQ(grille.detB(), c.b);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, GrilleParNombre,
    testing::Values(CasNombre{"demonstration", -1, 1, 11,
                              "-1 -0.8 -0.6 -0.4 -0.2 0 0.2 0.4 0.6 0.8 1"},
                    CasNombre{"deuxPoints", 0, 1, 2, "0 1"},
                    // One point: the lower bound, not 0 * infinity + A.
                    CasNombre{"unPoint", 0.5, 1, 1, "0.5"},
                    CasNombre{"unPointBornesEgales", 3, 3, 1, "3"},
                    CasNombre{"aucunPoint", 0, 1, 0, ""}),
    tables::NomDuCas());

// A count of any integer type, as v.size() gives; a double is a step.
TEST(Grille1D, NombreDeToutTypeEntier) {
    const std::vector<double> v(4);
    EXPECT_EQ(Grille1D(0, 1, v.size()).getNbPoints(), 4);
    EXPECT_EQ(Grille1D(0.0, 1.0, 3L).getNbPoints(), 3);
    EXPECT_EQ(Grille1D(0.0, 1.0, static_cast<unsigned short>(2)).getNbPoints(),
              2);
    EXPECT_EQ(Grille1D(0.0, 1.0, 0.5).getNbPoints(), 3);
    EXPECT_EQ(enTexte(Grille1D(0, 1, v.size()).getPoints()),
              "0 0.333333 0.666667 1");
}

TEST(Grille1D, CentreDeLaDemonstrationExactementNul) {
    const std::vector<double> points = Grille1D(-1.0, 1.0, 11).getPoints();
    EXPECT_EQ(points[5], 0.0);
    EXPECT_EQ(points[10], 1.0);
}

// Adding the step point after point would drift; each point comes from its
// own index.
TEST(Grille1D, ChaquePointCalculeDepuisSonIndice) {
    const std::vector<double> points = Grille1D(0.0, 1.0, 1001).getPoints();
    EXPECT_EQ(points[500], 0.5);
    EXPECT_EQ(points[1000], 1.0);
}

TEST(Grille1D, GetPointsRendUneCopie) {
    static_assert(
        std::is_same_v<decltype(std::declval<const Grille1D&>().getPoints()),
                       std::vector<double>>,
        "getPoints returns a copy, by value");
    const Grille1D grille(0.0, 1.0, 0.25);
    grille.getPoints()[0] = 42.0;
    grille.getPoints().push_back(7.0);
    EXPECT_EQ(enTexte(grille.getPoints()), "0 0.25 0.5 0.75 1");
}

struct CasInvalide {
    const char* nom;
    double a, b, h;
};

class Grille1DDeathTest : public testing::TestWithParam<CasInvalide> {};

TEST_P(Grille1DDeathTest, PasInvalideEstFatal) {
    const CasInvalide& c = GetParam();
    verifierRapportFatal([&] { Grille1D(c.a, c.b, c.h); }, kPointsInvalides);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Grille1DDeathTest,
    testing::Values(CasInvalide{"pasNul", 0, 1, 0},
                    CasInvalide{"pasNulBornesEgales", 0, 0, 0},
                    CasInvalide{"pasMoinsZero", 0, 1, -0.0},
                    CasInvalide{"pasNaN", 0, 1, kNaN},
                    CasInvalide{"borneNaN", kNaN, 1, 0.1},
                    CasInvalide{"borneInfinie", 0, kInf, 1},
                    CasInvalide{"mauvaisSens", 0, 1, -0.1},
                    CasInvalide{"tropDePoints", 0, 1, 1e-10},
                    CasInvalide{"justeAuDelaDeIntMax", 0, INT_MAX, 1},
                    // INT_MAX points up to 2^31 - 2, then the next one is kept
                    // by the tolerance: one too many.
                    CasInvalide{"intMaxPuisLePointGarde", 0, 2147483646.9999998,
                                1},
                    // Rounding keeps every point on A: the count has no end.
                    CasInvalide{"pointsTousConfondus", 1e300, 1e300, 1}),
    tables::NomDuCas());

TEST(Grille1DDeathTest, NombreNegatifOuTropGrandEstFatal) {
    for (int n : {-1, INT_MIN}) {
        SCOPED_TRACE(n);
        verifierRapportFatal([&] { Grille1D(0.0, 1.0, n); }, kPointsInvalides);
    }
    verifierRapportFatal([] { Grille1D(0.0, 1.0, -1LL); }, kPointsInvalides);
    verifierRapportFatal([] { Grille1D(0.0, 1.0, std::size_t{1} << 31); },
                         kPointsInvalides);
    verifierRapportFatal([] { Grille1D(0.0, 1.0, (1LL << 32) + 3); },
                         kPointsInvalides);
}

}  // namespace
