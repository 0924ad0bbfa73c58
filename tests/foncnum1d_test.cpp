// The sampled function: its values from a list or from a function, and the
// fatal report for a list of the wrong length.
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <type_traits>
#include <vector>

#include "support/console.h"
#include "support/fichiers.h"
#include "support/textes_attendus.h"

namespace {

std::vector<double> pointsVus;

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
    pointsVus.clear();
    const FoncNum1D fonction(&grille, carreEnNotant);
    EXPECT_EQ(pointsVus, grille.getPoints());
    std::vector<double> attendu;
    for (double x : grille.getPoints()) attendu.push_back(x * x);
    EXPECT_EQ(fonction.getVals(), attendu);
}

TEST(FoncNum1D, FonctionJamaisAppeleeSurGrilleVide) {
    const Grille1D grille(0.0, -0.2, 0.25);
    pointsVus.clear();
    const FoncNum1D fonction(&grille, carreEnNotant);
    EXPECT_TRUE(pointsVus.empty());
    EXPECT_TRUE(fonction.getVals().empty());
}

TEST(FoncNum1DDeathTest, NombreDeValeursDifferentEstFatal) {
    const DossierTemporaire dossier;
    const std::string script = dossier / "f.sci";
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
                const FoncNum1D fonction(&grille, c.valeurs);
                static_cast<void>(fonction.exportScilab(script));
            },
            kDonneesIncompatibles);
        EXPECT_FALSE(std::filesystem::exists(script));
    }
}

}  // namespace
