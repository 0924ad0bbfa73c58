// The sampled function: its values from a list or from a function, and the
// fatal report for a list of the wrong length.
#include <foncnum/Figure1D.h>
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>
#include <gtest/gtest.h>
#include <math.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "support/console.h"
#include "support/fichiers.h"
#include "support/textes_attendus.h"

namespace {

// Checks sampled functions of one variable by building them on small grids and comparing getVals
// with exact lists. It covers values given as a list, several kinds of callable, moves, forms that
// must not compile, and the fatal report on a wrong count. This vector is shared state:
// carreEnNotant appends to it, so a test that uses that function must clear it first.
std::vector<double> pointsVus;

// A plain function cannot carry state, so it records its calls in the global vector.
double carreEnNotant(double x) {
    pointsVus.push_back(x);
    return x * x;
}

TEST(FoncNum1D, AdopteLesValeurs) {
    const Grille1D grille(0.0, 1.0, 3);
    const FoncNum1D fonction(&grille, std::vector<double>{4.0, -5.5, 6.25});
    EXPECT_EQ(fonction.getVals(), (std::vector<double>{4.0, -5.5, 6.25}));
}

TEST(FoncNum1D, GetValsRendUneCopie) {
    static_assert(
        std::is_same_v<decltype(std::declval<const FoncNum1D&>().getVals()),
                       std::vector<double>>,
        "getVals returns a copy, by value");
    const Grille1D grille(0.0, 1.0, 2);
    const FoncNum1D fonction(&grille, std::vector<double>{1.0, 2.0});
    // Both calls change a temporary. The values read afterwards must be the original ones.
    fonction.getVals()[0] = 99.0;
    fonction.getVals().clear();
    EXPECT_EQ(fonction.getVals(), (std::vector<double>{1.0, 2.0}));
}

TEST(FoncNum1D, GrilleVideEtListeVide) {
    const Grille1D grille(0.0, 1.0, 0);
    const FoncNum1D fonction(&grille, std::vector<double>{});
    EXPECT_TRUE(fonction.getVals().empty());
}

TEST(FoncNum1D, FonctionAppeleeUneFoisParPointDansLOrdre) {
    const Grille1D grille(-1.0, 1.0, 11);
    // Drops what another test may have recorded in the same process.
    pointsVus.clear();
    const FoncNum1D fonction(&grille, carreEnNotant);
    // Equality of the two lists checks three things at once: the points, their order, and one call
    // for each.
    EXPECT_EQ(pointsVus, grille.getPoints());
    std::vector<double> attendu;
    for (double x : grille.getPoints()) attendu.push_back(x * x);
    EXPECT_EQ(fonction.getVals(), attendu);
}

TEST(FoncNum1D, FonctionJamaisAppeleeSurGrilleVide) {
    // The interval runs from 0 down to -0.2 with a positive third argument of 0.25, and must give
    // no point.
    const Grille1D grille(0.0, -0.2, 0.25);
    pointsVus.clear();
    const FoncNum1D fonction(&grille, carreEnNotant);
    EXPECT_TRUE(pointsVus.empty());
    EXPECT_TRUE(fonction.getVals().empty());
}

// Parameters travel with the function: a capturing lambda, a functor with
// state, a std::function. Each is called once per point, in order.
struct Compteur {
    // Held by pointer, so any copy of the functor still records into the caller's vector.
    std::vector<double>* vus;
    // Not const on purpose of the check: a callable whose call operator is not const must be
    // accepted too.
    double operator()(double x) {
        vus->push_back(x);
        return 2 * x;
    }
};

TEST(FoncNum1D, AccepteToutAppelable) {
    // The points are 0, 0.25, 0.5, 0.75 and 1, exact in binary like their small multiples, so the
    // lists below can be compared with ==.
    const Grille1D grille(0.0, 1.0, 5);
    const std::vector<double> points = grille.getPoints();
    const double a = 3;
    const FoncNum1D lambda(&grille, [a](double x) { return a * x; });
    EXPECT_EQ(lambda.getVals(), (std::vector<double>{0, 0.75, 1.5, 2.25, 3}));

    std::vector<double> vus;
    const FoncNum1D foncteur(&grille, Compteur{&vus});
    EXPECT_EQ(vus, points);
    EXPECT_EQ(foncteur.getVals(), (std::vector<double>{0, 0.5, 1, 1.5, 2}));

    // At 0 this gives -0.0, which == treats as equal to 0.0, so the sign of the first value is not
    // tested.
    const std::function<double(double)> fonction = [](double x) { return -x; };
    EXPECT_EQ(FoncNum1D(&grille, fonction).getVals(),
              (std::vector<double>{-0.0, -0.25, -0.5, -0.75, -1}));
}

double moitie(double x) { return x / 2; }

// The functions of <cmath>, overloaded for float and long double, take
// their double overload; with libstdc++ and libc++ alike.
TEST(FoncNum1D, FonctionsDeLaBibliothequeStandard) {
    const Grille1D grille(0.0, 1.0, 3);
    const std::vector<double> attendu = {std::sin(0.0), std::sin(0.5),
                                         std::sin(1.0)};
    // An overloaded name gives a template nothing to deduce from. This compiles without a cast
    // only if a constructor's parameter type itself selects double(double).
    EXPECT_EQ(FoncNum1D(&grille, std::sin).getVals(), attendu);
    EXPECT_EQ(FoncNum1D(&grille, ::sin).getVals(), attendu);
    // Index 2 is the last point, x = 1; on the next line index 1 is the middle one, x = 0.5.
    EXPECT_EQ(FoncNum1D(&grille, std::exp).getVals()[2], std::exp(1.0));
    EXPECT_EQ(FoncNum1D(&grille, &std::sqrt).getVals()[1], std::sqrt(0.5));
}

// Moves do not copy the lists: a vector of them grows by moving, and a
// moved-from grid is empty, a moved-from figure an empty figure.
TEST(FoncNum1D, DeplacementsSansCopie) {
    // When it grows, std::vector copies its copyable elements if their move might throw, so
    // noexcept matters here, not just the presence of a move.
    static_assert(std::is_nothrow_move_constructible_v<Grille1D> &&
                  std::is_nothrow_move_assignable_v<Grille1D>);
    static_assert(std::is_nothrow_move_constructible_v<FoncNum1D> &&
                  std::is_nothrow_move_assignable_v<FoncNum1D>);
    Grille1D grille(0.0, 1.0, 1000);
    {
        // The inner block ends f and g, which were built on the address of grille, before grille
        // itself is moved from.
        FoncNum1D f(&grille, std::vector<double>(1000, 1.0));
        const std::vector<double> avant = f.getVals();
        FoncNum1D g(std::move(f));
        EXPECT_EQ(g.getVals(), avant);
    }
    Grille1D deplacee(std::move(grille));
    EXPECT_EQ(deplacee.getNbPoints(), 1000);
    EXPECT_EQ(grille.getNbPoints(), 0);
    EXPECT_TRUE(grille.getPoints().empty());
    // A moved-from grid can be assigned to again. The figure below needs this, since it samples on
    // grille.
    grille = std::move(deplacee);
    EXPECT_EQ(grille.getNbPoints(), 1000);
    EXPECT_EQ(deplacee.getNbPoints(), 0);

    Figure1D figure;
    // The function is a temporary, gone at the end of this statement, yet the exports come later:
    // the figure must not depend on it.
    figure.ajouter(FoncNum1D(&grille, [](double x) { return x; }), "f", "f");
    Figure1D autre(std::move(figure));
    const DossierTemporaire dossier;
    // Both flags start at the opposite of what is expected, so each export has to set its own.
    bool vide = true;
    bool pleine = false;
    // Both exports share one capture, so the exact error text below also shows that the full
    // figure reported none.
    const Console console = capturer([&] {
        vide = figure.exportScilab(dossier / "vide.sci");
        pleine = autre.exportScilab(dossier / "pleine.sci");
    });
    EXPECT_FALSE(vide);
    EXPECT_TRUE(pleine);
    EXPECT_EQ(console.erreurs, "figure vide : aucune courbe \xE0 tracer !\n");
    // Move assignment into the emptied figure makes it usable again and empties the other in turn,
    // as the two exports below confirm.
    figure = std::move(autre);
    capturer([&] { EXPECT_TRUE(figure.exportScilab(dossier / "b.sci")); });
    capturer([&] { EXPECT_FALSE(autre.exportScilab(dossier / "c.sci")); });
}

// The forms that worked before still do, and none is ambiguous: a plain
// function, a captureless lambda, a braced list, a vector.
TEST(FoncNum1D, FormesHabituellesSansAmbiguite) {
    const Grille1D grille(0.0, 1.0, 3);
    EXPECT_EQ(FoncNum1D(&grille, moitie).getVals(),
              (std::vector<double>{0, 0.25, 0.5}));
    EXPECT_EQ(FoncNum1D(&grille, &moitie).getVals(),
              (std::vector<double>{0, 0.25, 0.5}));
    EXPECT_EQ(FoncNum1D(&grille, [](double x) { return x + 1; }).getVals(),
              (std::vector<double>{1, 1.5, 2}));
    // A braced list of doubles must be taken as the values, without a named vector type.
    EXPECT_EQ(FoncNum1D(&grille, {7.0, 8.0, 9.0}).getVals(),
              (std::vector<double>{7, 8, 9}));
    const std::vector<double> valeurs{1, 2, 3};
    EXPECT_EQ(FoncNum1D(&grille, valeurs).getVals(), valeurs);
    // is_constructible looks at declarations only. The constructors must therefore rule these
    // types out in their signatures; an error inside a body would still count as constructible.
    static_assert(
        !std::is_constructible_v<FoncNum1D, const Grille1D*, std::string>,
        "a string is neither values nor a function");
    static_assert(!std::is_constructible_v<FoncNum1D, const Grille1D*,
                                           double (*)(double, double)>,
                  "a function of two variables is not a sample function");
    static_assert(!std::is_constructible_v<FoncNum1D, const Grille1D*,
                                           std::string (*)(double)>,
                  "a callable must give a double");
    static_assert(
        !std::is_constructible_v<FoncNum1D, const Grille1D*, void (*)(double)>,
        "a callable that gives nothing is not a sample function");
}

// GoogleTest runs suites whose names end in DeathTest before the others, so the suffix has an
// effect.
TEST(FoncNum1DDeathTest, NombreDeValeursDifferentEstFatal) {
    const DossierTemporaire dossier;
    const std::string script = dossier / "f.sci";
    // Too few values, one value for an empty grid, and no value for two points.
    const struct {
        int nbPoints;
        std::vector<double> valeurs;
    } cas[] = {{11, {1.0, 2.0, 3.0}}, {0, {1.0}}, {2, {}}};
    for (const auto& c : cas) {
        const Grille1D grille(-1.0, 1.0, c.nbPoints);
        SCOPED_TRACE(testing::Message() << c.nbPoints << " points, "
                                        << c.valeurs.size() << " valeurs");
        verifierRapportFatal(
            [&] {
                // Construction should already be fatal. If it let the mismatch through, the export
                // would create the script and the check on the file below would fail.
                const FoncNum1D fonction(&grille, c.valeurs);
                static_cast<void>(fonction.exportScilab(script));
            },
            kDonneesIncompatibles);
        EXPECT_FALSE(std::filesystem::exists(script));
    }
}

}  // namespace
