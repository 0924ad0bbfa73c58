// Number writing: the same text as a standard stream, on hard cases and a
// random sample, and through the buffer on a large script.
#include <foncnum/Grille1D.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ecriture/NombresPortables.h"
#include "scilab/EcrivainScilab.h"
#include "scilab/Mathematiques.h"
#include "scilab/ScriptFonction.h"
#include "support/tables.h"

namespace {

using scilab::EcrivainScilab;

std::string ecrit(double v) {
    char texte[EcrivainScilab::kLongueurMaxNombre];
    return std::string(texte, EcrivainScilab::ecrireNombre(texte, v));
}

// What a standard stream with its default formatting writes for v.
class Reference {
  public:
    std::string operator()(double v) {
        flux.str(std::string());
        flux << v;
        return flux.str();
    }

  private:
    std::ostringstream flux;
};

std::vector<double> casDifficiles() {
    const double limites[] = {
        // Ties and near ties at the sixth significant digit.
        0.1234565, 999999.5, 1234565.0, 1234575.0, 123456.5, 2.5e-5, 9.999995,
        0.9999995, 99999.95,
        // Where the notation changes.
        0.0001, 9.99999e-05, 9.999995e-05, 999999.0, 999999.4999, 1e+06,
        999999.5000001, 100000.0, 0.001, 1e-04 * (1 - DBL_EPSILON),
        // Extremes.
        std::numeric_limits<double>::denorm_min(), 1.5e-323, 2.2250738585e-308,
        DBL_MIN, DBL_MIN * (1 - DBL_EPSILON), DBL_MAX,
        std::nextafter(DBL_MAX, 0.0), 0.0, -0.0, 1.0, 0.5, 1.0 / 3.0};
    std::vector<double> cas;
    for (double v : limites) {
        cas.push_back(v);
        cas.push_back(-v);
        cas.push_back(std::nextafter(v, 0.0));
        cas.push_back(std::nextafter(v, 2 * v + 1));
    }
    for (int e = -320; e <= 308; ++e) cas.push_back(std::pow(10.0, e));
    std::vector<double> finis;
    for (double v : cas) {
        if (std::isfinite(v)) finis.push_back(v);
    }
    return finis;
}

TEST(EcrivainScilab, CommeLeFluxStandardSurLesCasDifficiles) {
    Reference reference;
    for (double v : casDifficiles()) {
        ASSERT_EQ(ecrit(v), reference(v)) << std::hexfloat << v;
    }
}

// Random bit patterns cover every exponent; random decimals with a 5 in the
// seventh digit land on or next to rounding ties. The seed is fixed so that
// a failure reproduces.
TEST(EcrivainScilab, CommeLeFluxStandardSurUnEchantillonAleatoire) {
    std::mt19937_64 alea(20261222);
    std::uniform_int_distribution<int> exposant(-30, 30);
    std::uniform_int_distribution<std::int64_t> mantisse(1000000, 9999999);
    Reference reference;
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t bits = alea();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) {
            ASSERT_EQ(ecrit(v), reference(v)) << std::hexfloat << v;
        }
        const double presqueEgalite =
            (static_cast<double>(mantisse(alea)) * 10 + 5) *
            std::pow(10.0, exposant(alea));
        ASSERT_EQ(ecrit(presqueEgalite), reference(presqueEgalite))
            << std::hexfloat << presqueEgalite;
    }
}

std::string exact(double v) {
    char texte[EcrivainScilab::kLongueurMaxExact];
    return std::string(texte, EcrivainScilab::ecrireNombreExact(texte, v));
}

// v in scientific notation with k significant digits ("%.*e").
std::string scientifique(double v, int k) {
    char texte[40];
    std::snprintf(texte, sizeof texte, "%.*e", k - 1, v);
    return texte;
}

// Exact writing, checked by reading back (strtod, as Scilab reads): every
// finite double returns to itself, and a double that some k-digit decimal
// gives is written in no more characters than that decimal needs.
TEST(EcrivainScilab, ExactRelitLeMemeDoubleAuPlusCourt) {
    std::mt19937_64 alea(20261223);
    std::uniform_int_distribution<int> exposant(-320, 300);
    std::uniform_int_distribution<int> longueur(1, 15);
    std::vector<double> cas = casDifficiles();
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t bits = alea();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) cas.push_back(v);
    }
    for (double v : cas) {
        const std::string texte = exact(v);
        const double relu = std::strtod(texte.c_str(), nullptr);
        ASSERT_EQ(std::memcmp(&relu, &v, sizeof v), 0)
            << std::hexfloat << v << " written " << texte;
    }
    for (int i = 0; i < 100000; ++i) {
        const int k = longueur(alea);
        std::string decimal = std::to_string(
            std::uniform_int_distribution<std::int64_t>(1, 9)(alea));
        for (int j = 1; j < k; ++j) {
            decimal += static_cast<char>('0' + alea() % 10);
        }
        decimal += "e" + std::to_string(exposant(alea));
        const double v = std::strtod(decimal.c_str(), nullptr);
        if (!std::isfinite(v) || v == 0 || std::fpclassify(v) == FP_SUBNORMAL) {
            continue;
        }
        ASSERT_LE(exact(v).size(), scientifique(v, k).size())
            << decimal << " written " << exact(v);
    }
    EXPECT_EQ(exact(-0.0), "-0");
    EXPECT_EQ(exact(0.1), "0.1");
    EXPECT_EQ(exact(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(exact(std::numeric_limits<double>::quiet_NaN()), "%nan");
    EXPECT_EQ(exact(-std::numeric_limits<double>::infinity()), "-%inf");
}

TEST(EcrivainScilab, NonNombresEnLitterauxScilab) {
    EXPECT_EQ(ecrit(std::numeric_limits<double>::quiet_NaN()), "%nan");
    EXPECT_EQ(ecrit(-std::numeric_limits<double>::quiet_NaN()), "%nan");
    EXPECT_EQ(ecrit(std::numeric_limits<double>::infinity()), "%inf");
    EXPECT_EQ(ecrit(-std::numeric_limits<double>::infinity()), "-%inf");
}

// A script far larger than the writer's buffer comes out whole.
TEST(EcrivainScilab, GrandScriptIdentiqueAuFluxStandard) {
    const std::vector<double> points = Grille1D(-3.0, 7.0, 50001).getPoints();
    std::vector<double> valeurs;
    for (double x : points) valeurs.push_back(std::exp(x) - 20);
    std::ostringstream ecrit;
    scilab::troisLignes(ecrit, points, valeurs);

    std::ostringstream attendu;
    attendu << "  x=[";
    for (double x : points) attendu << ' ' << x;
    attendu << " ];\n  y=[";
    for (double y : valeurs) attendu << ' ' << y;
    attendu << " ];\n  plot2d(x,y);\n";
    EXPECT_EQ(ecrit.str(), attendu.str());
}

// The longest exact number, 25 bytes with its space, written at every
// offset across the end of the writer's buffer: nothing lost, nothing
// written past the buffer (which AddressSanitizer watches).
TEST(EcrivainScilab, PlusLongNombreExactAuBordDuTampon) {
    const std::string plusLong = " -2.2250738585072014e-308";
    for (std::size_t decalage = 0; decalage < plusLong.size(); ++decalage) {
        std::ostringstream flux;
        EcrivainScilab ecrivain(flux);
        ecrivain.ecrire(std::string(decalage, '#'));
        std::string attendu(decalage, '#');
        for (int i = 0; i < 2700; ++i) {
            ecrivain.espaceNombreExact(-DBL_MIN);
            attendu += plusLong;
        }
        ecrivain.vider();
        ASSERT_EQ(flux.str(), attendu) << "offset " << decalage;
    }
}

// Without floating-point std::to_chars, snprintf and strtod give the same
// bytes: for hard cases, random bit patterns and random short decimals.
TEST(NombresPortables, MemesOctetsQueToChars) {
    std::vector<double> cas = casDifficiles();
    std::mt19937_64 alea(20261222);
    for (int i = 0; i < 300000; ++i) {
        const std::uint64_t bits = alea();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) cas.push_back(v);
    }
    for (int i = 0; i < 100000; ++i) {
        const std::string decimal =
            std::to_string(alea() % 1000000) + "e" +
            std::to_string(static_cast<int>(alea() % 40) - 20);
        cas.push_back(std::strtod(decimal.c_str(), nullptr));
    }
    for (double v : {0.0, -0.0, 1.0, 1e22, 1e21, 1e23, 123456.0, 1234567.0,
                     0.0001, 0.00001, 5e-324, 1.7976931348623157e308}) {
        cas.push_back(v);
        cas.push_back(-v);
    }
    for (double v : cas) {
        char attendu[32];
        char obtenu[32];
        std::string a(attendu, std::to_chars(attendu, attendu + 32, v).ptr);
        std::string o(obtenu, nombres::plusCourt(obtenu, v));
        ASSERT_EQ(o, a) << std::hexfloat << v;
        a.assign(attendu, std::to_chars(attendu, attendu + 32, v,
                                        std::chars_format::general, 6)
                              .ptr);
        o.assign(obtenu, nombres::general6(obtenu, v));
        ASSERT_EQ(o, a) << std::hexfloat << v;
    }
}

}  // namespace

namespace {

// Every "..." piece of a Scilab text expression, unquoted.
std::vector<std::string> guillemets(const std::string& ligne) {
    std::vector<std::string> pieces;
    for (std::size_t i = ligne.find('"'); i != std::string::npos;) {
        std::string piece;
        std::size_t j = i + 1;
        for (; j < ligne.size(); ++j) {
            if (ligne[j] == '"' && j + 1 < ligne.size() &&
                ligne[j + 1] == '"') {
                piece += '"';
                ++j;
            } else if (ligne[j] == '"') {
                break;
            } else {
                piece += ligne[j];
            }
        }
        pieces.push_back(piece);
        i = ligne.find('"', j + 1);
    }
    return pieces;
}

// A long text of three-byte characters is cut between characters only,
// every piece under Scilab's limit between quotes; and a text of many
// control characters is joined by strcat([...]) calls of a bounded number
// of pieces each, whatever its length.
TEST(EcrivainScilab, TexteLongEnMorceauxBornes) {
    std::string euros;
    for (int i = 0; i < 2000; ++i) euros += "\xE2\x82\xAC";
    std::ostringstream flux;
    {
        EcrivainScilab e(flux);
        e.affecterTexte("t", euros);
        e.vider();
    }
    std::string relu;
    for (const std::string& piece : guillemets(flux.str())) {
        EXPECT_LT(piece.size(), 16383u);
        // Never a character cut: each piece starts and ends on one.
        EXPECT_EQ(piece.size() % 3, 0u);
        EXPECT_EQ(piece.rfind("\xE2", 0), 0u);
        relu += piece;
    }
    EXPECT_EQ(relu, euros);

    std::string melange;
    for (int i = 0; i < 3000; ++i) melange += i % 2 ? "a" : "\n";
    std::ostringstream flux2;
    {
        EcrivainScilab e(flux2);
        e.affecterTexte("t", melange);
        e.vider();
    }
    std::istringstream lignes(flux2.str());
    int nombreDeLignes = 0;
    for (std::string ligne; std::getline(lignes, ligne); ++nombreDeLignes) {
        // The pieces of one line: its "..." and its ascii([...]).
        std::size_t pieces = guillemets(ligne).size();
        for (std::size_t i = ligne.find("ascii(["); i != std::string::npos;
             i = ligne.find("ascii([", i + 1)) {
            ++pieces;
        }
        EXPECT_LE(pieces, 50u) << ligne.substr(0, 80);
    }
    EXPECT_GE(nombreDeLignes, 3000 / 50);
}

// Pieces of exactly 4,000 bytes of text: 4,000 in one, 4,001 in two, a
// doubled quote counted once.
TEST(EcrivainScilab, MorceauxDeQuatreMilleOctets) {
    const std::string a(4000, 'a');
    EXPECT_EQ(EcrivainScilab::litteral(a), "\"" + a + "\"");
    EXPECT_EQ(EcrivainScilab::litteral(a + "b"),
              "strcat([\"" + a + "\" \"b\"])");
    EXPECT_EQ(EcrivainScilab::litteral(a + a),
              "strcat([\"" + a + "\" \"" + a + "\"])");
    const std::string guillemets(4000, '"');
    EXPECT_EQ(EcrivainScilab::litteral(guillemets + "c"),
              "strcat([\"" + guillemets + guillemets + "\" \"c\"])");
}

// Numbers are written with a point whatever the C locale's decimal
// separator, which snprintf would follow.
TEST(EcrivainScilab, PointDecimalSousUneLocaleAVirgule) {
    const char* locales[] = {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8"};
    const std::string avant = std::setlocale(LC_NUMERIC, nullptr);
    const char* trouvee = nullptr;
    for (const char* l : locales) {
        if (std::setlocale(LC_NUMERIC, l)) {
            trouvee = l;
            break;
        }
    }
    if (!trouvee) {
        GTEST_SKIP() << "no locale with a decimal comma (fr_FR.UTF-8)";
    }
    char verification[16];
    std::snprintf(verification, sizeof verification, "%g", 0.5);
    const std::string virgule = verification;
    // The writer's, and the forms built on snprintf and strtod that stand
    // in for std::to_chars where the library has none.
    std::vector<std::string> ecrits;
    std::vector<std::string> portables;
    for (double v : {0.5, -1.25e-7, 1.0 / 3, 123456.789, 1e300}) {
        ecrits.push_back(ecrit(v) + " " + exact(v));
        char a[32], b[32];
        portables.push_back(std::string(a, nombres::general6(a, v)) + " " +
                            std::string(b, nombres::plusCourt(b, v)));
    }
    std::setlocale(LC_NUMERIC, avant.c_str());
    EXPECT_EQ(virgule, "0,5") << trouvee << " has no decimal comma";
    const std::vector<std::string> attendus = {
        "0.5 0.5", "-1.25e-07 -1.25e-07", "0.333333 0.3333333333333333",
        "123457 123456.789", "1e+300 1e+300"};
    EXPECT_EQ(ecrits, attendus);
    EXPECT_EQ(portables, attendus);
}

}  // namespace

namespace {

using tables::operator<<;

// Math among words, as Scilab draws LaTeX only in a text that is one
// $...$: made one, its words in \text{}, or left as typed when it could
// not show every character.
struct CasMath {
    const char* nom;
    const char* texte;
    const char* affiche;
};

class TexteMathematique : public testing::TestWithParam<CasMath> {};

TEST_P(TexteMathematique, UnSeulLatexOuTelQuel) {
    EXPECT_EQ(scilab::texteAffiche(GetParam().texte), GetParam().affiche);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, TexteMathematique,
    testing::Values(
        CasMath{"uniteApres", "$t$ (s)", "$t\\text{ (s)}$"},
        CasMath{"deuxMaths", "$u_h$ contre $u$", "$u_h\\text{ contre }u$"},
        CasMath{"accentsEtEchappes", "co\xC3\xBBt $a_b$ en % & #_{}",
                "$\\text{co\xC3\xBBt }a_b\\text{ en \\% \\& \\#\\_\\{\\}}$"},
        CasMath{"sansMath", "temps (s)", "temps (s)"},
        CasMath{"latexEntier", "$\\frac{1}{2}$", "$\\frac{1}{2}$"},
        CasMath{"dollarSeul", "5 $ de plus", "5 $ de plus"},
        CasMath{"troisDollars", "$a$ b $c", "$a$ b $c"},
        CasMath{"mathVide", "x $$ y", "x $$ y"},
        CasMath{"accoladesOuvertes", "$\\frac{1}{$ x", "$\\frac{1}{$ x"},
        CasMath{"barreEnFin", "$a\\$ b", "$a\\$ b"},
        CasMath{"barreDansLesMots", "a\\b $x$", "a\\b $x$"},
        CasMath{"circonflexeDansLesMots", "x^2 vaut $y$", "x^2 vaut $y$"},
        CasMath{"finDeLigneDansLesMots", "a\nb $y$", "a\nb $y$"},
        CasMath{"accoladeEchappee", "$\\{x\\}$ ensemble",
                "$\\{x\\}\\text{ ensemble}$"}),
    tables::NomDuCas());

}  // namespace
