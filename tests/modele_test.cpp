// Where a figure's legend and bounds go: corners counted from the drawn
// points, margins that keep markers inside, an explicit frame kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "modele/Bornes.h"
#include "modele/Carte.h"
#include "modele/CoinDeLegende.h"
#include "modele/Disposition.h"
#include "modele/Echelle.h"
#include "modele/Epaisseur.h"
#include "modele/Graduations.h"
#include "modele/Police.h"
#include "modele/Tracable.h"
#include "scilab/Limites.h"
#include "support/tables.h"

namespace {

// The rules as a Scilab script is given them, whose numbers the cases
// below were measured with.
const modele::Limites& kLimites = scilab::limites();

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

// A cloud of markers in a frame of its extent ([0, 10] x [0, 10], or
// [1, 1e10] on log axes) that leaves one corner free.
TEST_P(PlaceDeLaLegende, CoinLeMoinsCharge) {
    const CasLegende& c = GetParam();
    modele::FigureCourbes f;
    f.logX = c.logX;
    f.logY = c.logY;
    f.courbes.push_back(courbe(c.x, c.y, true));
    f.courbes.back().ligne = false;
    modele::Bornes e;
    ASSERT_TRUE(modele::etendueDe(f, f.courbes.back(), e));
    const auto reel = [](double u, bool log) {
        return log ? std::pow(10.0, u) : u;
    };
    f.avecCadre = true;
    f.cadre = {reel(e.xmin, c.logX), reel(e.xmax, c.logX), reel(e.ymin, c.logY),
               reel(e.ymax, c.logY)};
    EXPECT_EQ(modele::coinDeLegende(f, kLimites), c.attendue);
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
        // Outside when every corner holds a marker.
        CasLegende{"chaqueCoinOccupe",
                   {0, 10, 0, 10},
                   {0, 10, 10, 0},
                   false,
                   false,
                   Legende::dehors},
        // Upper right first when no corner is busier.
        CasLegende{"egalite",
                   {0, 10, 5, 5},
                   {5, 5, 0, 10},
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
                   Legende::hautGauche},
        // Log x, linear y: 1e9 on the right (on a linear x axis it would
        // be on the left, and the lower right would be the free corner).
        CasLegende{"logXSeulement",
                   {1, 1e10, 1e9, 1e9},
                   {0, 10, 9, 9.5},
                   true,
                   false,
                   Legende::hautGauche},
        // A point exactly on the upper right box's edges (6, 6 of 0..10)
        // is inside it: no corner is free.
        CasLegende{"pointSurLeBordDuCoin",
                   {0, 0, 10, 6},
                   {0, 10, 0, 6},
                   false,
                   false,
                   Legende::dehors}),
    tables::NomDuCas());

// Lines count where they cross, not only at their points: in [0, 10]^2,
// the segment from (5, 10) to (10, 5) crosses the upper right box with
// neither end in it.
// A long curve crossing every corner a few times keeps its legend inside,
// in the least crossed corner; a short one crossing them goes outside.
TEST(PlaceDeLaLegende, PeuDeTraverseesPlutotQueDehors) {
    for (const std::size_t n : {1000u, 10u}) {
        modele::FigureCourbes f;
        std::vector<double> x, y;
        for (std::size_t i = 0; i < n; ++i) {
            x.push_back(static_cast<double>(i));
            y.push_back(0.5);
        }
        // Spikes into the four corners, near both ends.
        for (const std::size_t i : {std::size_t{1}, n - 2}) y[i] = 1;
        for (const std::size_t i : {std::size_t{2}, n - 3}) y[i] = 0;
        f.courbes.push_back(courbe(x, y));
        EXPECT_EQ(modele::coinDeLegende(f, kLimites),
                  n == 1000 ? Legende::hautDroite : Legende::dehors)
            << n;
    }
}

TEST(PlaceDeLaLegende, SegmentsQuiTraversent) {
    const double kInf = std::numeric_limits<double>::infinity();
    struct Cas {
        const char* nom;
        std::vector<double> x, y;
        bool ligne, marqueurs;
        Legende attendue;
    } cas[] = {
        {"ligne", {5, 10}, {10, 5}, true, false, Legende::hautGauche},
        {"marqueursSeuls", {5, 10}, {10, 5}, false, true, Legende::hautDroite},
        {"coupeeParNaN",
         {5, kNaN, 10},
         {10, 0, 5},
         true,
         false,
         Legende::hautDroite},
        // An infinite point is left out: its neighbours are joined.
        {"jointeParDessusLInfini",
         {5, kInf, 10},
         {10, 0, 5},
         true,
         false,
         Legende::hautGauche},
        // Around the frame: every box crossed, none holding a point.
        {"autourDuCadre",
         {5, 10, 5, 0, 5},
         {10, 5, 0, 5, 10},
         true,
         false,
         Legende::dehors},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        modele::FigureCourbes f;
        f.avecCadre = true;
        f.cadre = {0, 10, 0, 10};
        f.courbes.push_back(courbe(c.x, c.y, c.marqueurs));
        f.courbes.back().ligne = c.ligne;
        EXPECT_EQ(modele::coinDeLegende(f, kLimites), c.attendue);
    }
}

TEST(PlaceDeLaLegende, ChoixExplicitesGardes) {
    modele::FigureCourbes f;
    f.courbes.push_back(courbe({0, 1}, {0, 1}));
    for (Legende l : {Legende::hautGauche, Legende::basDroite,
                      Legende::basGauche, Legende::dehors, Legende::aucune}) {
        f.coinLegende = l;
        EXPECT_EQ(modele::coinDeLegende(f, kLimites), l);
    }
}

// Points counted only inside an explicit frame: outside it they are not
// drawn where the legend goes.
TEST(PlaceDeLaLegende, DansLeCadreSeulement) {
    modele::FigureCourbes f;
    f.courbes.push_back(courbe({0, 9, 9, 20}, {0, 9, 1, 20}));
    f.avecCadre = true;
    f.cadre = {0, 10, 0, 10};
    EXPECT_EQ(modele::coinDeLegende(f, kLimites), Legende::hautGauche);
}

// An explicit frame on log axes is counted in the axes' scale: 1e3 and
// 5e3 of [1, 1e4] are in the upper right there (in the lower left on
// linear axes).
TEST(PlaceDeLaLegende, CadreSurDesAxesLog) {
    modele::FigureCourbes f;
    f.logX = f.logY = true;
    f.courbes.push_back(courbe({1e3, 5e3}, {1e3, 5e3}));
    f.avecCadre = true;
    f.cadre = {1, 1e4, 1, 1e4};
    EXPECT_EQ(modele::coinDeLegende(f, kLimites), Legende::hautGauche);
    f.logX = f.logY = false;
    EXPECT_EQ(modele::coinDeLegende(f, kLimites), Legende::hautDroite);
}

TEST(Bornes, CadreExpliciteGardeTelQuel) {
    modele::FigureCourbes f;
    f.courbes.push_back(courbe({0, 100}, {0, 100}, true));
    f.avecCadre = true;
    f.cadre = {0.1, 0.3, -2, 7};
    modele::Bornes b{};
    ASSERT_TRUE(modele::bornesTracees(f, b, kLimites));
    EXPECT_EQ(b.xmin, 0.1);
    EXPECT_EQ(b.xmax, 0.3);
    EXPECT_EQ(b.ymin, -2);
    EXPECT_EQ(b.ymax, 7);
}

// Markers on the extreme points stay inside: 5 % of the extent on each
// side, in the axes' scale.
TEST(Bornes, MargePourLesMarqueurs) {
    modele::FigureCourbes f;
    // Lines only: x on the data's extent, never Scilab's next ticks (the
    // square wave on [-pi, pi] is not drawn on [-4, 4]); y 5 % of its span
    // wider on each side, off the frame; a lone value widened.
    const double pi = std::acos(-1.0);
    f.courbes.push_back(courbe({-pi, 0, pi}, {-1, 1, -1}));
    modele::Bornes b{};
    ASSERT_TRUE(modele::bornesTracees(f, b, kLimites));
    EXPECT_EQ(b.xmin, -pi);
    EXPECT_EQ(b.xmax, pi);
    EXPECT_DOUBLE_EQ(b.ymin, -1.1);
    EXPECT_DOUBLE_EQ(b.ymax, 1.1);
    f.courbes = {courbe({0, 10}, {2, 2})};
    ASSERT_TRUE(modele::bornesTracees(f, b, kLimites));
    EXPECT_EQ(b.xmin, 0);
    EXPECT_EQ(b.xmax, 10);
    EXPECT_LT(b.ymin, 2);
    EXPECT_GT(b.ymax, 2);
    f.courbes = {courbe({kNaN}, {kNaN})};
    EXPECT_FALSE(modele::bornesTracees(f, b, kLimites))
        << "nothing drawn: Scilab's own";

    f.courbes = {courbe({0, 10}, {-1, 1})};
    f.courbes.push_back(courbe({2, 4}, {3, kNaN}, true));
    ASSERT_TRUE(modele::bornesTracees(f, b, kLimites));
    EXPECT_DOUBLE_EQ(b.xmin, -0.5);
    EXPECT_DOUBLE_EQ(b.xmax, 10.5);
    EXPECT_DOUBLE_EQ(b.ymin, -1.2);
    EXPECT_DOUBLE_EQ(b.ymax, 3.2);

    f.logX = f.logY = true;
    f.courbes = {courbe({1, 100, -3}, {10, 1000, 5}, true)};
    ASSERT_TRUE(modele::bornesTracees(f, b, kLimites));
    EXPECT_DOUBLE_EQ(std::log10(b.xmin), -0.1);
    EXPECT_DOUBLE_EQ(std::log10(b.xmax), 2.1);
    EXPECT_DOUBLE_EQ(std::log10(b.ymin), 0.9);
    EXPECT_DOUBLE_EQ(std::log10(b.ymax), 3.1);

    // One log axis alone: x linear, y in decades.
    f.logX = false;
    f.logY = true;
    f.courbes = {courbe({0, 10}, {10, 1000}, true)};
    ASSERT_TRUE(modele::bornesTracees(f, b, kLimites));
    EXPECT_DOUBLE_EQ(b.xmin, -0.5);
    EXPECT_DOUBLE_EQ(b.xmax, 10.5);
    EXPECT_DOUBLE_EQ(std::log10(b.ymin), 0.9);
    EXPECT_DOUBLE_EQ(std::log10(b.ymax), 3.1);
    f.logX = true;
    f.logY = false;
    f.courbes = {courbe({10, 1000}, {0, 10}, true)};
    ASSERT_TRUE(modele::bornesTracees(f, b, kLimites));
    EXPECT_DOUBLE_EQ(std::log10(b.xmin), 0.9);
    EXPECT_DOUBLE_EQ(std::log10(b.xmax), 3.1);
    EXPECT_DOUBLE_EQ(b.ymin, -0.5);
    EXPECT_DOUBLE_EQ(b.ymax, 10.5);

    // One point: a margin all the same.
    f.logX = f.logY = false;
    f.courbes = {courbe({2}, {0}, true)};
    ASSERT_TRUE(modele::bornesTracees(f, b, kLimites));
    EXPECT_LT(b.xmin, 2);
    EXPECT_GT(b.xmax, 2);
    EXPECT_LT(b.ymin, 0);
    EXPECT_GT(b.ymax, 0);
}

// The values' margin: 5 % of their span in the axis's scale, never past
// the doubles; x left on the data.
TEST(Bornes, MargeDesValeurs) {
    modele::FigureCourbes f;
    f.logY = true;
    f.courbes = {courbe({1, 2}, {1e-2, 1e2})};
    modele::Bornes b{};
    ASSERT_TRUE(modele::bornesTracees(f, b, kLimites));
    EXPECT_DOUBLE_EQ(b.ymin, std::pow(10.0, -2.2));
    EXPECT_DOUBLE_EQ(b.ymax, std::pow(10.0, 2.2));
    EXPECT_EQ(b.xmin, 1);
    EXPECT_EQ(b.xmax, 2);
    f.logY = false;
    f.courbes = {courbe({1, 2}, {0, 1e308})};
    ASSERT_TRUE(modele::bornesTracees(f, b, kLimites));
    EXPECT_DOUBLE_EQ(b.ymin, -5e306);
    EXPECT_DOUBLE_EQ(b.ymax, 1.05e308);
    // A span Scilab draws, which the margin would take past DBL_MAX: kept.
    f.courbes = {courbe({1, 2}, {-8.5e307, 8.5e307})};
    ASSERT_TRUE(modele::bornesTracees(f, b, kLimites));
    EXPECT_EQ(b.ymin, -8.5e307);
    EXPECT_EQ(b.ymax, 8.5e307);
}

// What is not drawn widens nothing: x = 0 on a log x axis is left out of
// the extent, and so are the markers of a curve left out (spanning more
// than Scilab draws), which would otherwise add their margin.
TEST(Bornes, CeQuiNEstPasDessineNElargitRien) {
    modele::FigureCourbes f;
    f.logX = true;
    f.courbes = {courbe({0, 10, 100}, {1, 2, 3})};
    modele::Bornes b{};
    ASSERT_TRUE(modele::bornesTracees(f, b, kLimites));
    EXPECT_EQ(b.xmin, 10);
    EXPECT_EQ(b.xmax, 100);
    f.logX = false;
    f.courbes = {courbe({0, 10}, {0, 1}),
                 courbe({-DBL_MAX, DBL_MAX}, {0, 1}, true)};
    ASSERT_TRUE(modele::bornesTracees(f, b, kLimites));
    EXPECT_EQ(b.xmin, 0);
    EXPECT_EQ(b.xmax, 10);
    EXPECT_DOUBLE_EQ(b.ymin, -0.05);
    EXPECT_DOUBLE_EQ(b.ymax, 1.05);
}

// Levels of contour lines: round, inside, increasing and few, whatever the
// range. Each list is what a reader picks by hand for that range.
struct CasNiveaux {
    const char* nom;
    double min, max;
    std::vector<double> attendus;
};

class Niveaux : public testing::TestWithParam<CasNiveaux> {};

TEST_P(Niveaux, RondsDansLIntervalle) {
    const CasNiveaux& c = GetParam();
    const std::vector<double> obtenus = modele::niveaux(c.min, c.max);
    ASSERT_EQ(obtenus.size(), c.attendus.size());
    for (std::size_t k = 0; k < obtenus.size(); ++k) {
        EXPECT_DOUBLE_EQ(obtenus[k], c.attendus[k]) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Niveaux,
    testing::Values(
        CasNiveaux{"unADix", 1, 10, {2, 3, 4, 5, 6, 7, 8, 9}},
        CasNiveaux{
            "signes", -1, 1, {-0.8, -0.6, -0.4, -0.2, 0, 0.2, 0.4, 0.6, 0.8}},
        CasNiveaux{"constant", 3, 3, {}}, CasNiveaux{"renverse", 2, 1, {}},
        CasNiveaux{"nan", kNaN, 1, {}},
        CasNiveaux{"infini", 0, std::numeric_limits<double>::infinity(), {}},
        // No double lies strictly between 1 and the next one.
        CasNiveaux{"unUlp", 1, 1 + DBL_EPSILON, {}},
        CasNiveaux{"quatreUlps",
                   1,
                   1 + 4 * DBL_EPSILON,
                   {1 + DBL_EPSILON, 1 + 2 * DBL_EPSILON, 1 + 3 * DBL_EPSILON}},
        CasNiveaux{"sousNormaux",
                   0,
                   1e-320,
                   {1e-321, 2e-321, 3e-321, 4e-321, 5e-321, 6e-321, 7e-321,
                    8e-321, 9e-321}},
        CasNiveaux{"plusPetitSousNormal",
                   0,
                   std::numeric_limits<double>::denorm_min(),
                   {}},
        CasNiveaux{"toutLesDoubles",
                   -DBL_MAX,
                   DBL_MAX,
                   {-1.5e308, -1e308, -5e307, 0, 5e307, 1e308, 1.5e308}},
        CasNiveaux{
            "presDeDblMax",
            1e308,
            DBL_MAX,
            {1.1e308, 1.2e308, 1.3e308, 1.4e308, 1.5e308, 1.6e308, 1.7e308}}),
    tables::NomDuCas());

// Any two doubles, from their bits: the computation ends, with at most 20
// finite levels strictly inside, increasing.
TEST(Niveaux, TouteIntervalleDeDoubles) {
    std::mt19937_64 alea(20261224);
    auto hasard = [&] {
        const std::uint64_t bits = alea();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    };
    for (int essai = 0; essai < 200000; ++essai) {
        double a = hasard();
        // Half the pairs close together: one to a few thousand ulps.
        double b = essai % 2 ? hasard()
                             : std::nextafter(a, a + 1.0) +
                                   (a - std::nextafter(a, 0.0)) *
                                       static_cast<double>(alea() % 4096);
        if (b < a) std::swap(a, b);
        const std::vector<double> n = modele::niveaux(a, b);
        ASSERT_LE(n.size(), 20u) << a << " " << b;
        for (std::size_t k = 0; k < n.size(); ++k) {
            ASSERT_TRUE(std::isfinite(n[k]));
            ASSERT_GT(n[k], a);
            ASSERT_LT(n[k], b);
            if (k) {
                ASSERT_GT(n[k], n[k - 1]);
            }
        }
    }
}

// The colour scale of a constant field, or of one that spans every double,
// stays finite and increasing, as Scilab's bounds must.
// A constant map's scale: 5 % of its value on each side, 0.5 around 0.
TEST(EchelleCommune, ChampConstant) {
    const std::vector<double> sept = {7, 7, kNaN}, zero = {0, 0};
    double min = 0, max = 0;
    modele::etendueCommune({&sept}, min, max, kLimites);
    EXPECT_DOUBLE_EQ(min, 6.65);
    EXPECT_DOUBLE_EQ(max, 7.35);
    modele::etendueCommune({&zero}, min, max, kLimites);
    EXPECT_EQ(min, -0.5);
    EXPECT_EQ(max, 0.5);
}

TEST(EchelleCommune, FinieEtCroissante) {
    const std::vector<std::vector<double>> champs = {
        {DBL_MAX, DBL_MAX}, {-DBL_MAX, DBL_MAX, 0}, {5e-324, 5e-324}, {0, 0},
        {kNaN, 7, kNaN},    {-1e308, 1e308}};
    for (const std::vector<double>& z : champs) {
        double min = 0, max = 0;
        modele::etendueCommune({&z}, min, max, kLimites);
        EXPECT_TRUE(std::isfinite(min) && std::isfinite(max) && min < max)
            << z[0] << "...: " << min << " " << max;
    }
}

// Which scales diverge: both signs significant, or forced; a sign below a
// millionth of the other is rounding, and the scale starts from 0.
struct CasSignes {
    const char* nom;
    std::vector<double> z;
    Rendu2D rendu;
    modele::Divergence divergence;
    double min, max;
    bool divergente;
};

class Signes : public testing::TestWithParam<CasSignes> {};

TEST_P(Signes, DivergenteQuandLesDeuxComptent) {
    const CasSignes& c = GetParam();
    modele::FigureChamps f;
    modele::Champ champ;
    champ.rendu = c.rendu;
    champ.z = c.z;
    f.champs = {champ};
    f.divergence = c.divergence;
    const modele::EchelleDeCouleurs e = modele::echelles(f, kLimites)[0];
    EXPECT_EQ(e.min, c.min);
    EXPECT_EQ(e.max, c.max);
    EXPECT_EQ(e.divergente, c.divergente);
}

constexpr auto kAuto = modele::Divergence::automatique;
constexpr auto kForcee = modele::Divergence::forcee;
constexpr auto kInterdite = modele::Divergence::interdite;

INSTANTIATE_TEST_SUITE_P(
    EchelleCommune, Signes,
    testing::Values(
        CasSignes{"deuxSignes", {-1, 0.5}, Rendu2D::carte, kAuto, -1, 1, true},
        // The Poisson error: rounding below 0.
        CasSignes{"arrondiSous0",
                  {-1.2e-16, 5e-4},
                  Rendu2D::carte,
                  kAuto,
                  0,
                  5e-4,
                  false},
        CasSignes{"arrondiAuDessusDe0",
                  {-3, 2e-6},
                  Rendu2D::carte,
                  kAuto,
                  -3,
                  0,
                  false},
        // Exactly a millionth is no longer rounding.
        CasSignes{
            "unMillionieme", {-1e-6, 1}, Rendu2D::carte, kAuto, -1, 1, true},
        CasSignes{"unSigne", {0.5, 2}, Rendu2D::carte, kAuto, 0.5, 2, false},
        CasSignes{"moinsZeroEtPositifs",
                  {-0.0, 2},
                  Rendu2D::carte,
                  kAuto,
                  -0.0,
                  2,
                  false},
        CasSignes{
            "surfaceDeuxSignes", {-2, 1}, Rendu2D::surface, kAuto, -2, 2, true},
        CasSignes{
            "niveauxJamais", {-2, 1}, Rendu2D::niveaux, kAuto, -2, 1, false},
        CasSignes{"forceeUnSigne",
                  {0.5, 2},
                  Rendu2D::carteEtNiveaux,
                  kForcee,
                  -2,
                  2,
                  true},
        CasSignes{"forceeArrondi",
                  {-1.2e-16, 5e-4},
                  Rendu2D::carte,
                  kForcee,
                  -5e-4,
                  5e-4,
                  true},
        CasSignes{"interdite",
                  {-1, 0.5},
                  Rendu2D::surface,
                  kInterdite,
                  -1,
                  0.5,
                  false},
        // Scilab cannot draw [-DBL_MAX, DBL_MAX] in colours: sequential.
        CasSignes{"auxExtremes",
                  {-DBL_MAX, DBL_MAX / 2},
                  Rendu2D::carte,
                  kAuto,
                  -DBL_MAX,
                  DBL_MAX / 2,
                  false},
        CasSignes{"arrondiAuxExtremes",
                  {-DBL_MAX, 1},
                  Rendu2D::carte,
                  kAuto,
                  -DBL_MAX,
                  0,
                  false}),
    tables::NomDuCas());

// The rows of a surface that are drawn: all up to 60, otherwise 60 spread
// evenly (neighbouring gaps differ by one at most), the first and the last
// among them.
TEST(LignesTracees, SoixanteAuPlusPremiereEtDerniere) {
    for (std::size_t n : {1u, 2u, 59u, 60u, 61u, 119u, 626u, 1000u, 100000u}) {
        const std::vector<std::size_t> i = modele::rangsTraces(n, kLimites);
        SCOPED_TRACE(n);
        ASSERT_EQ(i.size(), std::min<std::size_t>(n, 60));
        EXPECT_EQ(i.front(), 0u);
        EXPECT_EQ(i.back(), n - 1);
        std::size_t plusPetit = n, plusGrand = 0;
        for (std::size_t k = 1; k < i.size(); ++k) {
            ASSERT_GT(i[k], i[k - 1]);
            plusPetit = std::min(plusPetit, i[k] - i[k - 1]);
            plusGrand = std::max(plusGrand, i[k] - i[k - 1]);
        }
        if (i.size() > 1) {
            EXPECT_LE(plusGrand - plusPetit, 1u);
        }
    }
}

// Lines 2 pixels thick while they hold at most 10^5 points in all, the
// longest thinned first; markers dots past 10^4 points.
struct CasTrait {
    const char* nom;
    std::vector<std::size_t> longueurs;
    std::vector<bool> lignes;  // true: a line (else markers only)
    double epaisseurDuStyle;   // of the first curve; 0: none set
    std::vector<int> epaisseurs;
    bool marqueursFins;
};

// Curves c0, c1... of those lengths, each a line or markers only.
modele::FigureCourbes courbesDeLongueurs(
    const std::vector<std::size_t>& longueurs,
    const std::vector<bool>& lignes) {
    modele::FigureCourbes f;
    for (std::size_t k = 0; k < longueurs.size(); ++k) {
        f.courbes.push_back(courbe(std::vector<double>(longueurs[k]),
                                   std::vector<double>(longueurs[k])));
        f.courbes.back().nom = "c" + std::to_string(k);
        f.courbes.back().ligne = lignes[k];
        f.courbes.back().marqueurs = !lignes[k];
    }
    return f;
}

class Epaisseur : public testing::TestWithParam<CasTrait> {};

TEST_P(Epaisseur, LesPlusLonguesAffineesDAbord) {
    const CasTrait& c = GetParam();
    modele::FigureCourbes f = courbesDeLongueurs(c.longueurs, c.lignes);
    if (c.epaisseurDuStyle > 0) {
        Style s;
        s.epaisseur = c.epaisseurDuStyle;
        f.styles.push_back({"c0", s});
    }
    const modele::Trait t = modele::trait(f, kLimites);
    EXPECT_EQ(t.epaisseurs, c.epaisseurs);
    EXPECT_EQ(t.marqueursFins, c.marqueursFins);
}

INSTANTIATE_TEST_SUITE_P(
    Modele, Epaisseur,
    testing::Values(
        // Four curves of a Fourier sum, 16,004 points: all thick.
        CasTrait{"quatreDe4001",
                 {4001, 4001, 4001, 4001},
                 {true, true, true, true},
                 0,
                 {2, 2, 2, 2},
                 true},
        CasTrait{
            "unMillionEtDix", {1000000, 10}, {true, true}, 0, {1, 2}, true},
        CasTrait{"auBudgetPres", {60000, 40000}, {true, true}, 0, {2, 2}, true},
        CasTrait{"unDeTrop", {60000, 40001}, {true, true}, 0, {1, 2}, true},
        CasTrait{"egalesLaPremiere",
                 {40000, 40000, 40000},
                 {true, true, true},
                 0,
                 {1, 2, 2},
                 true},
        // Markers do not take from the lines' budget.
        CasTrait{
            "marqueursSeuls", {200000, 10}, {false, true}, 0, {2, 2}, true},
        // A width the user set is kept, and neither is the other thinned.
        CasTrait{"largeurDuStyle", {200000, 10}, {true, true}, 3, {2, 2}, true},
        CasTrait{"dixMille", {10000}, {true}, 0, {2}, false},
        CasTrait{"dixMilleUn", {10001}, {true}, 0, {2}, true}),
    tables::NomDuCas());

// The order curves are drawn in: lines from the widest to the thinnest,
// then markers alone, then the curves a style puts on top; the order
// added among equals.
struct CasOrdre {
    const char* nom;
    std::vector<std::size_t> longueurs;
    std::vector<bool> lignes;      // true: a line (else markers only)
    std::vector<double> largeurs;  // the style's width; 0: none set
    std::vector<bool> dessus;      // the style's dessus
    std::vector<std::size_t> ordre;
};

class OrdreDeTrace : public testing::TestWithParam<CasOrdre> {};

TEST_P(OrdreDeTrace, AucuneNEnCacheUneAutre) {
    const CasOrdre& c = GetParam();
    modele::FigureCourbes f = courbesDeLongueurs(c.longueurs, c.lignes);
    for (std::size_t k = 0; k < c.longueurs.size(); ++k) {
        Style s;
        s.epaisseur = c.largeurs[k];
        s.dessus = c.dessus[k];
        f.styles.push_back({f.courbes[k].nom, s});
    }
    EXPECT_EQ(modele::ordreDeTrace(f, modele::trait(f, kLimites)), c.ordre);
}

INSTANTIATE_TEST_SUITE_P(
    Modele, OrdreDeTrace,
    testing::Values(
        CasOrdre{"egalesDansLOrdre",
                 {10, 10, 10},
                 {true, true, true},
                 {0, 0, 0},
                 {false, false, false},
                 {0, 1, 2}},
        // The longest thinned to 1 px: drawn over the 2-px one.
        CasOrdre{"fineSurEpaisse",
                 {200000, 10},
                 {true, true},
                 {0, 0},
                 {false, false},
                 {1, 0}},
        CasOrdre{"largeurDuStyle",
                 {10, 10, 10},
                 {true, true, true},
                 {0, 4, 1},
                 {false, false, false},
                 {1, 0, 2}},
        CasOrdre{"marqueursSurLesLignes",
                 {10, 10},
                 {false, true},
                 {0, 0},
                 {false, false},
                 {1, 0}},
        // On top, even thinner, even of markers: last, in their order.
        CasOrdre{"dessusEnDernier",
                 {10, 10, 10, 10},
                 {true, false, true, true},
                 {1, 0, 0, 0},
                 {true, true, false, false},
                 {2, 3, 0, 1}}),
    tables::NomDuCas());

// Ticks a reader trusts: round steps, integers for integer data, every
// decade or every second, at least 3, labels in plain decimals or with one
// exponent for the axis. Each row is what a reader picks by hand.
struct CasGraduations {
    const char* nom;
    bool log;
    double min, max;
    bool entieres;
    std::vector<double> positions;
    std::vector<std::string> etiquettes;
};

class Graduer : public testing::TestWithParam<CasGraduations> {};

TEST_P(Graduer, CommeALaMain) {
    const CasGraduations& c = GetParam();
    const modele::Graduations g =
        c.log ? modele::graduationsLog(c.min, c.max)
              : modele::graduationsLineaires(c.min, c.max, c.entieres);
    EXPECT_EQ(g.positions, c.positions);
    EXPECT_EQ(g.etiquettes, c.etiquettes);
}

INSTANTIATE_TEST_SUITE_P(
    Modele, Graduer,
    testing::Values(
        CasGraduations{"unite",
                       false,
                       0,
                       1,
                       false,
                       {0, 0.2, 0.4, 0.6, 0.8, 1},
                       {"0", "0.2", "0.4", "0.6", "0.8", "1"}},
        // Iterations 0 to 8 with their margin: no 0.5 steps.
        CasGraduations{"iterations",
                       false,
                       -0.4,
                       8.4,
                       true,
                       {0, 1, 2, 3, 4, 5, 6, 7, 8},
                       {"0", "1", "2", "3", "4", "5", "6", "7", "8"}},
        CasGraduations{"entiersSurUnPas",
                       false,
                       2.85,
                       3.15,
                       true,
                       {2.85, 2.9, 2.95, 3, 3.05, 3.1, 3.15},
                       {"2.85", "2.9", "2.95", "3", "3.05", "3.1", "3.15"}},
        // A colour bar of a Poisson error: never "1e-04".
        CasGraduations{"erreurPetite",
                       false,
                       0,
                       5e-4,
                       false,
                       {0, 1e-4, 2e-4, 3e-4, 4e-4, 5e-4},
                       {"0", "0.0001", "0.0002", "0.0003", "0.0004", "0.0005"}},
        CasGraduations{"millions",
                       false,
                       0,
                       2e6,
                       false,
                       {0, 5e5, 1e6, 1.5e6, 2e6},
                       {"0",
                        "0.5\xC3\x97"
                        "10\xE2\x81\xB6",
                        "1\xC3\x97"
                        "10\xE2\x81\xB6",
                        "1.5\xC3\x97"
                        "10\xE2\x81\xB6",
                        "2\xC3\x97"
                        "10\xE2\x81\xB6"}},
        CasGraduations{"negatifs",
                       false,
                       -1.1,
                       1.1,
                       false,
                       {-1, -0.5, 0, 0.5, 1},
                       {"-1", "-0.5", "0", "0.5", "1"}},
        CasGraduations{"uneValeur", false, 1, 1, false, {}, {}},
        // Twelve decades: every second.
        CasGraduations{
            "douzeDecades",
            true,
            1e-12,
            1,
            false,
            {1e-12, 1e-10, 1e-8, 1e-6, 1e-4, 1e-2, 1},
            {"10\xE2\x81\xBB\xC2\xB9\xC2\xB2",
             "10\xE2\x81\xBB\xC2\xB9\xE2\x81\xB0", "10\xE2\x81\xBB\xE2\x81\xB8",
             "10\xE2\x81\xBB\xE2\x81\xB6", "10\xE2\x81\xBB\xE2\x81\xB4",
             "10\xE2\x81\xBB\xC2\xB2", "10\xE2\x81\xB0"}},
        CasGraduations{
            "quatreDecades",
            true,
            1,
            1000,
            false,
            {1, 10, 100, 1000},
            {"10\xE2\x81\xB0", "10\xC2\xB9", "10\xC2\xB2", "10\xC2\xB3"}},
        // Less than a decade: 1, 2 and 5 times it, 3 labels at least.
        CasGraduations{"moinsDUneDecade",
                       true,
                       10,
                       80,
                       false,
                       {10, 20, 50},
                       {"10", "20", "50"}},
        CasGraduations{"moinsDUneDecadeToutPetit",
                       true,
                       1e-6,
                       8e-6,
                       false,
                       {1e-6, 2e-6, 5e-6},
                       {"10\xE2\x81\xBB\xE2\x81\xB6",
                        "2\xC3\x97"
                        "10\xE2\x81\xBB\xE2\x81\xB6",
                        "5\xC3\x97"
                        "10\xE2\x81\xBB\xE2\x81\xB6"}},
        CasGraduations{"logNegatif", true, -1, 10, false, {}, {}}),
    tables::NomDuCas());

// Spans at the doubles' ends still get 3 to 9 ticks inside.
TEST(Graduer, AuxExtremesDesDoubles) {
    for (const auto& [min, max] : std::vector<std::pair<double, double>>{
             {-DBL_MAX, DBL_MAX}, {0, 1e-320}, {1e300, 1.0000001e300}}) {
        const modele::Graduations g =
            modele::graduationsLineaires(min, max, false);
        EXPECT_GE(g.positions.size(), 3u) << min << " " << max;
        EXPECT_LE(g.positions.size(), 9u) << min << " " << max;
        for (const double v : g.positions) {
            EXPECT_GE(v, min);
            EXPECT_LE(v, max);
        }
    }
}

// A map's cells centred on the nodes, whichever way the grids run.
TEST(Cellules, CentreesSurLesNoeuds) {
    modele::Champ c;
    c.x = {0, 1, 2};
    c.y = {3, 2.5, 2};
    const modele::Bornes b = modele::cellules(c);
    EXPECT_EQ(b.xmin, -0.5);
    EXPECT_EQ(b.xmax, 2.5);
    EXPECT_EQ(b.ymin, 1.75);
    EXPECT_EQ(b.ymax, 3.25);
}

// Nodes not evenly spaced: each node's own sample holds it, whichever way
// the nodes run; so many that samples would pass the cap, as many samples as
// nodes.
TEST(Cellules, EchantillonsDesNoeudsQuelconques) {
    const double pi = std::acos(-1.0);
    for (const std::size_t n : {4, 10, 60}) {
        std::vector<double> x;  // Chebyshev's, decreasing
        for (std::size_t k = 0; k < n; ++k) {
            x.push_back(std::cos(pi * (2.0 * k + 1) / (2.0 * n)));
        }
        EXPECT_FALSE(modele::uniforme(x));
        for (const bool inverse : {false, true}) {
            if (inverse) std::reverse(x.begin(), x.end());
            SCOPED_TRACE(std::to_string(n) + (inverse ? " up" : " down"));
            modele::Champ c;
            c.x = x;
            c.y = x;
            const modele::Bornes b = modele::cellules(c);
            const std::vector<double> e = modele::echantillons(x);
            ASSERT_LE(e.size(), modele::kEchantillonsMax);
            for (std::size_t i = 0; i < n; ++i) {
                const auto k = static_cast<std::size_t>(
                    (x[i] - b.xmin) / (b.xmax - b.xmin) *
                    static_cast<double>(e.size()));
                EXPECT_EQ(e[k], static_cast<double>(i + 1)) << "node " << i;
            }
        }
    }
    std::vector<double> serres = {0};
    for (int k = 0; k < 3000; ++k) serres.push_back(1 + k * 1e-6);
    EXPECT_EQ(modele::echantillons(serres).size(), serres.size());
}

// Equal units, automatically, when the spans are equal: a map's spans are
// its cells', contour lines' their nodes' (the lines end there). Nodes on
// [0, 1] x [0, 1], two in x and three in y: the nodes' rectangle is a
// square, the cells' is not ([-0.5, 1.5] x [-0.25, 1.25]). A surface, never.
TEST(Disposition, MemesUnitesSurLesNoeudsPourLesNiveaux) {
    modele::FigureChamps f;
    modele::Champ c;
    c.x = {0, 1};
    c.y = {0, 0.5, 1};
    c.z = {1, 2, 3, 4, 5, 6};
    c.rendu = Rendu2D::niveaux;
    EXPECT_TRUE(modele::memesUnites(f, c));
    c.rendu = Rendu2D::carte;
    EXPECT_FALSE(modele::memesUnites(f, c));
    c.rendu = Rendu2D::carteEtNiveaux;
    EXPECT_FALSE(modele::memesUnites(f, c));
    // The cells' square, as a map's: y's cells [-1/3, 5/3].
    c.y = {0, 2.0 / 3, 4.0 / 3};
    EXPECT_TRUE(modele::memesUnites(f, c));
    c.rendu = Rendu2D::niveaux;
    EXPECT_FALSE(modele::memesUnites(f, c));
    c.rendu = Rendu2D::surface;
    f.memesUnites = modele::MemesUnites::oui;
    EXPECT_FALSE(modele::memesUnites(f, c));
}

// A sample centred exactly on the bound between two cells takes the cell
// of the greater coordinate, whichever way the nodes run. Nodes 0, 1, 4, 5
// have cells [-0.5, 0.5], [0.5, 2.5], [2.5, 4.5], [4.5, 5.5]; seven samples
// of 6/7 put the fourth's centre at 2.5.
TEST(Cellules, EchantillonSurUneLimiteVersLeHaut) {
    EXPECT_EQ(modele::echantillons({0, 1, 4, 5}),
              (std::vector<double>{1, 2, 2, 3, 3, 3, 4}));
    EXPECT_EQ(modele::echantillons({5, 4, 1, 0}),
              (std::vector<double>{4, 3, 3, 2, 2, 2, 1}));
}

// Evenly spaced to a thousandth of a step: the uniform grids' points, far
// from 0 too, not a step moved by a hundredth.
TEST(Cellules, Uniformes) {
    EXPECT_TRUE(modele::uniforme({1e6, 1e6 + 0.1, 1e6 + 0.2, 1e6 + 0.3}));
    EXPECT_TRUE(modele::uniforme({3, 2.5, 2}));
    EXPECT_TRUE(modele::uniforme({0, 1}));
    EXPECT_FALSE(modele::uniforme({0, 1.01, 2, 3}));
    EXPECT_FALSE(modele::uniforme({-1e308, 0, 1e308, 1.7e308}));
    EXPECT_TRUE(modele::uniforme({-1e308, 0, 1e308}));
}

// Up to three panels in a row; beyond, rows and columns close to the
// picture's shape, no row or column empty.
TEST(Disposition, GrilleProcheDeLaForme) {
    const modele::Taille defaut, haute{true, 400, 1200}, large{true, 2000, 300};
    struct Cas {
        std::size_t n;
        modele::Taille taille;
        std::size_t rangees, colonnes;
    } cas[] = {{1, defaut, 1, 1}, {3, defaut, 1, 3},  {4, defaut, 2, 2},
               {5, defaut, 2, 3}, {6, defaut, 2, 3},  {7, defaut, 3, 3},
               {9, defaut, 3, 3}, {10, defaut, 3, 4}, {4, haute, 4, 1},
               {6, haute, 6, 1},  {3, haute, 1, 3},   {8, large, 2, 4},
               {4, large, 1, 4}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.n) + " in " +
                     std::to_string(c.taille.largeur));
        const modele::Disposition d =
            modele::disposition(c.n, c.taille, kLimites);
        EXPECT_EQ(d.rangees, c.rangees);
        EXPECT_EQ(d.colonnes, c.colonnes);
        EXPECT_GE(d.rangees * d.colonnes, c.n);
        EXPECT_LT((d.rangees - 1) * d.colonnes, c.n) << "an empty row";
        EXPECT_LT(d.rangees * (d.colonnes - 1), c.n) << "an empty column";
    }
}

// Spans the graphical Scilab draws: finite, and 0 or at least DBL_MIN
// (seen in Scilab 6.1.1: [-1e308, 1e308] and a span of three subnormal
// ulps abort it).
TEST(Tracable, EtenduesQueScilabDessine) {
    const double kSousNormal = std::numeric_limits<double>::denorm_min();
    EXPECT_TRUE(modele::etendueTracable(0, 1, kLimites));
    EXPECT_TRUE(modele::etendueTracable(3, 3, kLimites));
    EXPECT_TRUE(modele::etendueTracable(0, DBL_MIN, kLimites));
    EXPECT_TRUE(modele::etendueTracable(-8.9e307, 8.9e307, kLimites));
    EXPECT_FALSE(modele::etendueTracable(-1e308, 1e308, kLimites));
    EXPECT_FALSE(modele::etendueTracable(-DBL_MAX, DBL_MAX, kLimites));
    EXPECT_FALSE(
        modele::etendueTracable(kSousNormal, 3 * kSousNormal, kLimites));
    EXPECT_FALSE(modele::etendueTracable(kNaN, 1, kLimites));
}

// The rules follow the limits they are given, none of their own: a
// language that draws less refuses and leaves out more.
TEST(Limites, LesReglesSuiventLesLimitesDonnees) {
    modele::Limites petites = kLimites;
    petites.coteMax = 100;
    petites.plusPetiteEtendue = 0.5;
    petites.rangsDeSurface = 4;
    petites.pointsEnTraitEpais = 3;
    petites.largeurParDefaut = 100;
    petites.hauteurParDefaut = 400;
    const modele::Taille t{true, 200, 50};
    EXPECT_TRUE(modele::tailleAcceptable(t, kLimites));
    EXPECT_FALSE(modele::tailleAcceptable(t, petites));
    EXPECT_TRUE(modele::etendueTracable(0, 0.25, kLimites));
    EXPECT_FALSE(modele::etendueTracable(0, 0.25, petites));
    EXPECT_EQ(modele::rangsTraces(10, kLimites).size(), 10u);
    EXPECT_EQ(modele::rangsTraces(10, petites),
              (std::vector<std::size_t>{0, 3, 6, 9}));
    modele::FigureCourbes f;
    f.courbes.push_back({});
    f.courbes.back().x = {1, 2, 3, 4};
    EXPECT_EQ(modele::trait(f, kLimites).epaisseurs, std::vector<int>{2});
    EXPECT_EQ(modele::trait(f, petites).epaisseurs, std::vector<int>{1});
    // Four panels: two by two in 610 x 460, four in a column in 100 x 400.
    EXPECT_EQ(modele::disposition(4, {}, kLimites).colonnes, 2u);
    EXPECT_EQ(modele::disposition(4, {}, petites).colonnes, 1u);
}

// In order, a curve that would widen the axes beyond what Scilab draws is
// left out; on a log axis the span is that of the logarithms.
TEST(Tracable, CourbesLaisseesDeCote) {
    modele::FigureCourbes f;
    f.courbes = {courbe({0, 1}, {0, 1}), courbe({2}, {1e308}),
                 courbe({3}, {-1e308}), courbe({4}, {kNaN}),
                 courbe({5}, {0.5})};
    EXPECT_EQ(modele::courbesTracees(f, kLimites).tracees,
              (std::vector<bool>{true, true, false, true, true}));
    // The frame follows the drawn curves only.
    f.courbes[0].marqueurs = true;
    modele::Bornes b{};
    ASSERT_TRUE(modele::bornesTracees(f, b, kLimites));
    EXPECT_GT(b.ymin, -1e307) << "not down to the curve left out";
    f.logY = true;
    f.courbes[2].y = {1e-300};
    EXPECT_EQ(modele::courbesTracees(f, kLimites).tracees,
              (std::vector<bool>{true, true, true, true, true}));
}

// A picture's texts follow its size: the lesser side's ratio to 610 x 460,
// never below 1; a chosen font holds, the lines following the size still.
struct CasPolice {
    const char* nom;
    modele::Taille taille;
    int points;
    bool parDefaut;
    double base, axes, titre, lignes;
};

class PoliceDeLImage : public testing::TestWithParam<CasPolice> {};

TEST_P(PoliceDeLImage, SuitLaTaille) {
    const CasPolice& c = GetParam();
    const modele::Police p = modele::police(c.taille, c.points, kLimites);
    EXPECT_EQ(p.parDefaut, c.parDefaut);
    if (c.parDefaut) return;
    EXPECT_DOUBLE_EQ(p.base, c.base);
    EXPECT_DOUBLE_EQ(p.axes, c.axes);
    EXPECT_DOUBLE_EQ(p.titre, c.titre);
    EXPECT_DOUBLE_EQ(p.lignes, c.lignes);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PoliceDeLImage,
    testing::Values(
        CasPolice{"sansTaille", {}, 0, true, 0, 0, 0, 1},
        CasPolice{"tailleDeScilab", {true, 610, 460}, 0, true, 0, 0, 0, 1},
        CasPolice{"plusPetite", {true, 300, 200}, 0, true, 0, 0, 0, 1},
        CasPolice{"largeMaisBasse", {true, 2440, 460}, 0, true, 0, 0, 0, 1},
        CasPolice{"doublee", {true, 1220, 920}, 0, false, 20, 26, 30, 2},
        CasPolice{"leMoindreCote", {true, 2440, 920}, 0, false, 20, 26, 30, 2},
        CasPolice{"choisie", {}, 14, false, 14, 18.2, 21, 1},
        CasPolice{
            "choisieEtDoublee", {true, 1220, 920}, 14, false, 14, 18.2, 21, 2}),
    tables::NomDuCas());

}  // namespace
