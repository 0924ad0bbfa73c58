#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "FoncNum1D.h"
#include "Grille1D.h"
#include "dossier_temporaire.h"
#include "sortie_capturee.h"
#include "textes_attendus.h"

namespace {

double carre(double x) { return x * x; }

class ExportScilab : public testing::Test {
  protected:
    // Exports and returns what the console received; *resultat gets the
    // return value.
    Console exporter(const FoncNum1D& fonction, const std::string& nom,
                     bool* resultat) {
        return capturer([&] { *resultat = fonction.exportScilab(nom); });
    }

    DossierTemporaire dossier;
    const Grille1D demo{-1.0, 1.0, 11};
    const FoncNum1D carres{&demo, carre};
};

TEST_F(ExportScilab, ScriptDeLaDemonstration) {
    bool ok = false;
    const Console console = exporter(carres, dossier / "test.sci", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(lireFichier(dossier / "test.sci"), natif(kScriptDemo));
    EXPECT_EQ(console.sortie, "fichier fini\n");
    EXPECT_EQ(console.erreurs, "");
}

TEST_F(ExportScilab, GrilleVide) {
    const Grille1D vide(0.0, 1.0, 0);
    const FoncNum1D fonction(&vide, std::vector<double>{});
    bool ok = false;
    exporter(fonction, dossier / "vide.sci", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(lireFichier(dossier / "vide.sci"),
              natif("  x=[ ];\n  y=[ ];\n  plot2d(x,y);\n"));
}

TEST_F(ExportScilab, RemplaceLeContenuExistant) {
    const std::string nom = dossier / "test.sci";
    ecrireFichier(nom, std::string(5000, '#') + "\nancien contenu\n");
    bool ok = false;
    exporter(carres, nom, &ok);
    exporter(carres, nom, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(lireFichier(nom), natif(kScriptDemo));
}

TEST_F(ExportScilab, NomAvecEspacesEtOctetsNonAscii) {
    const std::string nom = dossier / "mon script \xE9t\xE9 \xC3\xA9.sci";
    bool ok = false;
    const Console console = exporter(carres, nom, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(lireFichier(nom), natif(kScriptDemo));
    EXPECT_EQ(console.sortie, "fichier fini\n");
}

// A destination that cannot be written, made inside a fresh directory, and
// why it cannot be made here, if it cannot.
struct CasEchec {
    const char* nom;
    std::string (*preparer)(const DossierTemporaire&);
    const char* erreur;
    std::string (*sauter)() = nullptr;
};

void PrintTo(const CasEchec& c, std::ostream* os) { *os << c.nom; }

std::string dossierInexistant(const DossierTemporaire& d) {
    return d / "absent/test.sci";
}
std::string nomQuiEstUnDossier(const DossierTemporaire& d) {
    std::filesystem::create_directory(d / "test.sci");
    return d / "test.sci";
}
std::string nomVide(const DossierTemporaire&) { return ""; }
std::string disquePlein(const DossierTemporaire&) { return "/dev/full"; }
std::string dossierEnLectureSeule(const DossierTemporaire& d) {
    d.interdireLEcriture();
    return d / "test.sci";
}

class ExportImpossible : public testing::TestWithParam<CasEchec> {};

TEST_P(ExportImpossible, RapporteLErreurEtRendFaux) {
    const CasEchec& c = GetParam();
    const std::string raison = c.sauter ? c.sauter() : "";
    if (!raison.empty()) GTEST_SKIP() << raison;
    const DossierTemporaire dossier;
    const std::string nom = c.preparer(dossier);
    const Grille1D grille(-1.0, 1.0, 11);
    const FoncNum1D fonction(&grille, carre);
    bool ok = true;
    const Console console = capturer([&] { ok = fonction.exportScilab(nom); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(console.erreurs, c.erreur);
    EXPECT_EQ(console.sortie, "");
    EXPECT_FALSE(std::filesystem::is_regular_file(nom));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ExportImpossible,
    testing::Values(
        CasEchec{"dossierInexistant", dossierInexistant, kOuverture},
        CasEchec{"nomQuiEstUnDossier", nomQuiEstUnDossier, kOuverture},
        CasEchec{"nomVide", nomVide, kOuverture},
        CasEchec{"dossierEnLectureSeule", dossierEnLectureSeule, kOuverture,
                 sansDossierEnLectureSeule},
        CasEchec{"disquePlein", disquePlein, kEcriture, sansDisquePlein}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasNombre {
    double valeur;
    const char* texte;
};
void PrintTo(const CasNombre& c, std::ostream* os) { *os << c.texte; }

class EcritureDesNombres : public testing::TestWithParam<CasNombre> {};

TEST_P(EcritureDesNombres, TexteDansLeScript) {
    const DossierTemporaire dossier;
    const Grille1D unPoint(2.0, 3.0, 1);
    const FoncNum1D fonction(&unPoint, std::vector<double>{GetParam().valeur});
    capturer([&] { fonction.exportScilab(dossier / "n.sci"); });
    EXPECT_EQ(lireFichier(dossier / "n.sci"),
              natif(std::string("  x=[ 2 ];\n  y=[ ") + GetParam().texte +
                    " ];\n  plot2d(x,y);\n"));
}

const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, EcritureDesNombres,
    testing::Values(CasNombre{-1.0, "-1"}, CasNombre{-0.8, "-0.8"},
                    CasNombre{0.64, "0.64"}, CasNombre{1e-05, "1e-05"},
                    CasNombre{1e+06, "1e+06"},
                    CasNombre{1234567.0, "1.23457e+06"},
                    CasNombre{123456.0, "123456"}, CasNombre{0.0001, "0.0001"},
                    CasNombre{3.14159265, "3.14159"}, CasNombre{-0.0, "-0"},
                    CasNombre{std::numeric_limits<double>::quiet_NaN(), "%nan"},
                    CasNombre{kInf, "%inf"}, CasNombre{-kInf, "-%inf"}));

}  // namespace

namespace {

// A locale that writes numbers the French way: 1 234,5.
struct Virgule : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(ExportScilab, IndependantDeLaLocaleGlobale) {
    const std::locale avant =
        std::locale::global(std::locale(std::locale::classic(), new Virgule));
    const Grille1D grille(0.0, 1.0, 2);
    const FoncNum1D fonction(&grille, std::vector<double>{1234.5, -0.25});
    bool ok = false;
    exporter(fonction, dossier / "l.sci", &ok);
    std::locale::global(avant);
    EXPECT_EQ(lireFichier(dossier / "l.sci"),
              natif("  x=[ 0 1 ];\n  y=[ 1234.5 -0.25 ];\n  plot2d(x,y);\n"));
}

}  // namespace
