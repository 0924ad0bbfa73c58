// Values the graphical Scilab cannot draw as given, in a curve, a map, a
// surface and contour lines, in their figures, in one window and in
// motion: the scripts end normally, every struct holds
// its doubles bit for bit, and what is not drawn is named in one warning.
#include <foncnum/Animation2D.h>
#include <foncnum/Figure1D.h>
#include <foncnum/Figure2D.h>
#include <foncnum/Planche.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "support/console.h"
#include "support/doubles.h"
#include "support/fichiers.h"
#include "support/scilab.h"
#include "support/tables.h"

namespace {

using tables::operator<<;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kSousNormal = std::numeric_limits<double>::denorm_min();

struct CasExtremes {
    const char* nom;
    std::vector<double> valeurs;  // four of them
    // What Scilab cannot draw (seen in Scilab 6.1.1: a span beyond DBL_MAX
    // stops a map and aborts on a curve or a surface; a span of a few
    // subnormal ulps aborts), so is left out with a warning.
    bool horsDePortee;
    // A surface of one value at the largest double: Scilab widens it past
    // the doubles and aborts, while a map and a curve of it draw.
    bool surfaceHorsDePortee = false;
};

// The values as the scripts print them, exactly: mprintf(" %.17g", v(:))
// less its first space, NaN as Nan.
std::string commeScilab(const std::vector<double>& valeurs) {
    std::string ligne;
    for (double v : valeurs) {
        char texte[32];
        std::snprintf(texte, sizeof texte, " %.17g", v);
        ligne += std::isnan(v) ? std::string(" Nan") : texte;
    }
    ligne.erase(0, 1);
    return ligne;
}

// The scripts ended normally, the structs hold the values exactly, and
// exactly what Scilab cannot draw is named in a warning.
void verifier(const CasExtremes& c,
              const std::map<std::string, std::string>& lu) {
    ASSERT_EQ(lu.count("FIN"), 1u) << "the scripts ended normally";
    // Four structs, the lines joined as the reader joins them.
    const std::string ligne = commeScilab(c.valeurs);
    EXPECT_EQ(lu.at("VALEURS"), ligne + ligne + ligne + ligne);
    const auto avertissements = lu.find("WARNING:");
    const std::string dits =
        avertissements == lu.end() ? "" : avertissements->second;
    for (const char* element : {"la courbe c ", "le champ m ", "le champ s "}) {
        const bool surface = std::string(element) == "le champ s ";
        EXPECT_EQ(dits.find(element) != std::string::npos,
                  c.horsDePortee || (surface && c.surfaceHorsDePortee))
            << element << " in: " << dits;
    }
    for (const char* dessine : {"la courbe d ", "le champ n ", "pu "}) {
        EXPECT_EQ(dits.find(dessine), std::string::npos) << dits;
    }
}

class ValeursExtremes : public ScilabGraphique,
                        public testing::WithParamInterface<CasExtremes> {};

TEST_P(ValeursExtremes, StructsExactsEtAvertissements) {
    const CasExtremes& c = GetParam();
    const std::vector<double> x = {1, 2, 3, 4};
    Figure1D courbes;
    courbes.ajouter(x, c.valeurs, "c", "c");
    courbes.ajouter(x, x, "d", "d");
    const Grille1D gx(0.0, 1.0, 2), gy(0.0, 1.0, 2);
    const FoncNum2D champ(&gx, &gy, c.valeurs);
    Figure2D champs;
    champs.ajouter(champ, "m", "carte");
    champs.ajouter(champ, "s", "surface", Rendu2D::surface);
    champs.ajouter(champ, "n", "niveaux", Rendu2D::niveaux);
    // Each figure alone, then both in one window.
    for (const bool planche : {false, true}) {
        SCOPED_TRACE(planche ? "Planche" : "Figure1D, Figure2D");
        std::string scripts;
        if (planche) {
            Planche p;
            p.ajouter(courbes);
            p.ajouter(champs);
            capturer(
                [&] { ASSERT_TRUE(p.exportScilabBin(dossier / "p.sci")); });
            scripts = "exec(" + litteral(dossier / "p.sci") + ", -1);\n";
        } else {
            capturer([&] {
                ASSERT_TRUE(courbes.exportScilabBin(dossier / "c.sci"));
                ASSERT_TRUE(champs.exportScilab(dossier / "m.sci"));
            });
            scripts = "exec(" + litteral(dossier / "c.sci") + ", -1);\n" +
                      "exec(" + litteral(dossier / "m.sci") + ", -1);\n";
        }
        verifier(c, executer(scripts + "for v = list(c.y, m.z, s.z, n.z)\n"
                                       "  mprintf(\"VALEURS\");\n"
                                       "  mprintf(\" %.17g\", v(:));\n"
                                       "  mprintf(\"\\n\");\n"
                                       "end\n"
                                       "mprintf(\"FIN 1\\n\");\n"));
    }
}

// The same values as two states of a map and a surface in motion: played
// or left out as the figure's, the struct exact.
TEST_P(ValeursExtremes, EnMouvement) {
    const CasExtremes& c = GetParam();
    const Grille1D gx(0.0, 1.0, 2), gy(0.0, 1.0, 2);
    const std::vector<FoncNum2D> etats = {FoncNum2D(&gx, &gy, c.valeurs),
                                          FoncNum2D(&gx, &gy, c.valeurs)};
    Animation2D a;
    a.duree(0.1);
    a.ajouter(etats, {0, 1}, "m", "carte");
    a.ajouter(etats, {0, 1}, "s", "surface", Rendu2D::surface);
    capturer([&] { ASSERT_TRUE(a.exportScilabBin(dossier / "a.sci")); });
    const auto lu = executer("exec(" + litteral(dossier / "a.sci") +
                             ", -1);\n"
                             "for v = list(m.z, s.z)\n"
                             "  mprintf(\"VALEURS\");\n"
                             "  mprintf(\" %.17g\", v(:));\n"
                             "  mprintf(\"\\n\");\n"
                             "end\n"
                             "mprintf(\"FIN 1\\n\");\n");
    ASSERT_EQ(lu.count("FIN"), 1u) << "the script ended normally";
    const std::string ligne = commeScilab(c.valeurs);
    // Both states in each struct, the two structs' lines joined.
    const std::string deux = ligne + " " + ligne;
    EXPECT_EQ(lu.at("VALEURS"), deux + deux);
    const auto avertissements = lu.find("WARNING:");
    const std::string dits =
        avertissements == lu.end() ? "" : avertissements->second;
    EXPECT_EQ(dits.find("le champ m ") != std::string::npos, c.horsDePortee)
        << dits;
    EXPECT_EQ(dits.find("le champ s ") != std::string::npos,
              c.horsDePortee || c.surfaceHorsDePortee)
        << dits;
    EXPECT_EQ(dits.find("pu "), std::string::npos) << dits;
}

INSTANTIATE_TEST_SUITE_P(
    ScilabGraphique, ValeursExtremes,
    testing::Values(
        CasExtremes{"dblMax", {-DBL_MAX, DBL_MAX, 0, 1}, true},
        CasExtremes{"auDelaDeDblMax", {-1e308, 1e308, 0, 1}, true},
        CasExtremes{"sousNormaux",
                    {kSousNormal, 2 * kSousNormal, 3 * kSousNormal, 0},
                    true},
        CasExtremes{"grandsMaisTracables", {-1e307, 1e307, 0, 1}, false},
        CasExtremes{"toutNaN", {kNaN, kNaN, kNaN, kNaN}, false},
        CasExtremes{"uneSeuleValeur", {kNaN, 7, kNaN, kNaN}, false},
        CasExtremes{"constant", {3, 3, 3, 3}, false},
        CasExtremes{
            "constantSousNormal", {3e-310, 3e-310, 3e-310, 3e-310}, false},
        CasExtremes{"constantDblMax",
                    {DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX},
                    false,
                    true},
        CasExtremes{"constantMoinsDblMax",
                    {-DBL_MAX, -DBL_MAX, -DBL_MAX, -DBL_MAX},
                    false,
                    true},
        CasExtremes{"presqueDblMax", {DBL_MAX, DBL_MAX, DBL_MAX, 1e308}, false},
        CasExtremes{"constantGrand", {1e308, 1e308, 1e308, 1e308}, false}),
    tables::NomDuCas());

}  // namespace
