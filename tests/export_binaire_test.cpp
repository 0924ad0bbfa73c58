// The binary export: the data's layout and the loading script, written in
// memory, and the two files around them (names, failures).
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptsScilab.h"
#include "support/console.h"
#include "support/doubles.h"
#include "support/echecs.h"
#include "support/fichiers.h"
#include "support/tables.h"
#include "support/textes_attendus.h"

namespace {

using tables::operator<<;

// The loading script, with LF line ends: y holds the directory, then the
// file descriptor, and x both vectors, until each gets its own.
std::string script(const std::string& nomScript, const std::string& nomDonnees,
                   int n) {
    return "  try\n"
           "    y=get_absolute_file_path(" +
           nomScript +
           ");\n"
           "  catch\n"
           "    y=get_absolute_file_path();\n"
           "  end\n"
           "  y=mopen(y+" +
           nomDonnees +
           ",\"rb\");\n"
           "  x=mget(" +
           std::to_string(2 * n) +
           ",\"dl\",y);\n"
           "  y=mclose(y);\n"
           "  y=x(" +
           std::to_string(n + 1) +
           ":$);\n"
           "  x=x(1:" +
           std::to_string(n) +
           ");\n"
           "  plot2d(x,y);\n";
}

struct CasNom {
    const char* nom;
    const char* script;     // name given to exportScilabBin
    const char* donnees;    // data file expected beside it
    const char* litteral;   // the script's name in the script
    const char* litteralD;  // the data's name in the script
};

class NomsDuScriptBinaire : public testing::TestWithParam<CasNom> {};

TEST_P(NomsDuScriptBinaire, ScriptEtDonnees) {
    const CasNom& c = GetParam();
#ifdef _WIN32
    if (std::string(c.script).find_first_of("\"\n\t\r\x7F") !=
        std::string::npos) {
        GTEST_SKIP() << "a Windows file name cannot hold control characters "
                        "or \"";
    }
#endif
    const DossierTemporaire dossier;
    std::filesystem::create_directory(dossier.chemin() / "v1.2");
    const Grille1D grille(0.0, 1.0, 3);
    const FoncNum1D fonction(&grille, std::vector<double>{5.0, 6.0, 7.0});
    bool ok = false;
    const Console console =
        capturer([&] { ok = fonction.exportScilabBin(dossier / c.script); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(console.sortie, "fichier fini\n");
    EXPECT_EQ(console.erreurs, "");
    EXPECT_EQ(lireFichier(dossier / c.script),
              natif(script(c.litteral, c.litteralD, 3)));
    EXPECT_EQ(lireDoubles(lireFichier(dossier / c.donnees)),
              (std::vector<double>{0.0, 0.5, 1.0, 5.0, 6.0, 7.0}));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, NomsDuScriptBinaire,
    testing::Values(
        CasNom{"simple", "grand.sci", "grand.bin", "\"grand.sci\"",
               "\"grand.bin\""},
        CasNom{"sansExtension", "grand", "grand.bin", "\"grand\"",
               "\"grand.bin\""},
        CasNom{"pointDansLeDossier", "v1.2/grand", "v1.2/grand.bin",
               "\"grand\"", "\"grand.bin\""},
        CasNom{"fichierCache", ".grand", ".grand.bin", "\".grand\"",
               "\".grand.bin\""},
        // The data must not overwrite a script that is itself called .bin.
        CasNom{"scriptEnBin", "grand.BIN", "grand.BIN.bin", "\"grand.BIN\"",
               "\"grand.BIN.bin\""},
        CasNom{"guillemets", "a\"b'c.sci", "a\"b'c.bin", "\"a\"\"b''c.sci\"",
               "\"a\"\"b''c.bin\""},
        CasNom{"codeDansLeNom", "x\");unix(\"touch PIRATE\");(\"y.sci",
               "x\");unix(\"touch PIRATE\");(\"y.bin",
               "\"x\"\");unix(\"\"touch PIRATE\"\");(\"\"y.sci\"",
               "\"x\"\");unix(\"\"touch PIRATE\"\");(\"\"y.bin\""},
        CasNom{"finDeLigneDansLeNom", "a\nb.sci", "a\nb.bin",
               "\"a\"+ascii(10)+\"b.sci\"", "\"a\"+ascii(10)+\"b.bin\""},
        CasNom{"tabulationRetourEtDel", "a\tb\rc\x7F.sci", "a\tb\rc\x7F.bin",
               "\"a\"+ascii(9)+\"b\"+ascii(13)+\"c\"+ascii(127)+\".sci\"",
               "\"a\"+ascii(9)+\"b\"+ascii(13)+\"c\"+ascii(127)+\".bin\""},
        // UTF-8 bytes (0x80 and above) pass through as they are.
        CasNom{"lettresAccentuees", "\xC3\xA9t\xC3\xA9.sci",
               "\xC3\xA9t\xC3\xA9.bin", "\"\xC3\xA9t\xC3\xA9.sci\"",
               "\"\xC3\xA9t\xC3\xA9.bin\""}),
    tables::NomDuCas());

// The data: points then values, 8 bytes each, little-endian, exact.
TEST(DonneesBinaires, DoublesExactsEtPetitBoutiste) {
    const double speciaux[] = {-0.0,
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::denorm_min(),
                               -4.9406564584124654e-320,
                               0.1,
                               -1.0 / 3.0};
    const std::vector<double> valeurs(std::begin(speciaux), std::end(speciaux));
    const std::vector<double> points = Grille1D(-1.0, 1.0, 8).getPoints();
    std::ostringstream flux;
    scripts::donnees(flux, points, valeurs);
    const std::string octets = flux.str();
    ASSERT_EQ(octets.size(), 16 * valeurs.size());
    std::vector<double> attendu = points;
    attendu.insert(attendu.end(), valeurs.begin(), valeurs.end());
    const std::vector<double> lus = lireDoubles(octets);
    for (std::size_t i = 0; i < lus.size(); ++i) {
        EXPECT_EQ(std::memcmp(&lus[i], &attendu[i], sizeof(double)), 0)
            << "double " << i;
    }
    // Little-endian: the sign bit of -0 is the last byte of the first value.
    EXPECT_EQ(octets.substr(8 * valeurs.size(), 8),
              std::string("\0\0\0\0\0\0\0\x80", 8));
}

TEST(ScriptChargeur, TexteExact) {
    std::ostringstream flux;
    scripts::chargeur(flux, "grand.sci", "grand.bin", 1000000);
    EXPECT_EQ(flux.str(), script("\"grand.sci\"", "\"grand.bin\"", 1000000));
}

// A double whose bytes hold 0x0A, a line feed: a file not opened as binary
// would turn it into CR LF on Windows.
TEST(ExportScilabBin, OctetsDeFinDeLigneIntacts) {
    const DossierTemporaire dossier;
    const double dix = 10 * std::numeric_limits<double>::denorm_min();
    const Grille1D grille(0.0, 1.0, 2);
    const FoncNum1D fonction(&grille,
                             std::vector<double>{dix, 0x1.0a0a0a0a0a0ap+10});
    bool ok = false;
    capturer([&] { ok = fonction.exportScilabBin(dossier / "s.sci"); });
    EXPECT_TRUE(ok);
    const std::string octets = lireFichier(dossier / "s.bin");
    EXPECT_EQ(octets.substr(16, 8), std::string("\x0A\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(lireDoubles(octets),
              (std::vector<double>{0.0, 1.0, dix, 0x1.0a0a0a0a0a0ap+10}));
}

TEST(ExportScilabBin, GrilleVide) {
    const DossierTemporaire dossier;
    const Grille1D vide(0.0, 1.0, 0);
    const FoncNum1D fonction(&vide, std::vector<double>{});
    bool ok = false;
    capturer([&] { ok = fonction.exportScilabBin(dossier / "vide.sci"); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(lireFichier(dossier / "vide.bin"), "");
    EXPECT_TRUE(std::filesystem::exists(dossier / "vide.bin"));
    EXPECT_EQ(lireFichier(dossier / "vide.sci"),
              natif(script("\"vide.sci\"", "\"vide.bin\"", 0)));
}

// The data file in the way: the script, written second, must not appear.
std::string donneesDejaUnDossier(const DossierTemporaire& d,
                                 const std::string& nom) {
    dejaUnDossier(d, "s.bin");
    return d / nom;
}
std::string donneesVersDisquePlein(const DossierTemporaire& d,
                                   const std::string& nom) {
    versDisquePlein(d, "s.bin");
    return d / nom;
}

class ExportBinaireImpossible : public TableEchecs {};

TEST_P(ExportBinaireImpossible, RapporteLErreurEtRendFaux) {
    const std::string script = preparer("s.sci");
    const Grille1D grille(0.0, 1.0, 1000);
    const FoncNum1D fonction(&grille, std::vector<double>(1000, 2.0));
    verifierEchec([&] { return fonction.exportScilabBin(script); }, script);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ExportBinaireImpossible,
    testing::Values(
        CasEchec{"dossierInexistant", dansUnDossierAbsent, kOuverture},
        CasEchec{"donneesImpossibles", donneesDejaUnDossier, kOuverture},
        CasEchec{"scriptImpossible", dejaUnDossier, kOuverture},
        CasEchec{"disquePlein", donneesVersDisquePlein, kEcriture,
                 sansDisquePlein}),
    tables::NomDuCas());

}  // namespace
