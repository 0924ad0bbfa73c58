#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "FoncNum1D.h"
#include "Grille1D.h"
#include "dossier_temporaire.h"
#include "sortie_capturee.h"
#include "textes_attendus.h"

namespace {

// The doubles of a data file, read as little-endian whatever the host.
std::vector<double> lireDoubles(const std::string& octets) {
    std::vector<double> valeurs;
    for (std::size_t i = 0; i + 8 <= octets.size(); i += 8) {
        std::uint64_t bits = 0;
        for (int k = 7; k >= 0; --k) {
            bits = bits << 8 | static_cast<unsigned char>(octets[i + k]);
        }
        double v;
        std::memcpy(&v, &bits, sizeof v);
        valeurs.push_back(v);
    }
    return valeurs;
}

std::string script(const std::string& nomScript, const std::string& nomDonnees,
                   int n) {
    const std::string N = std::to_string(n);
    return natif("  d=get_absolute_file_path(" + nomScript +
                 ");\n"
                 "  fd=mopen(d+" +
                 nomDonnees +
                 ",\"rb\");\n"
                 "  x=mget(" +
                 N +
                 ",\"dl\",fd);\n"
                 "  y=mget(" +
                 N +
                 ",\"dl\",fd);\n"
                 "  mclose(fd);\n"
                 "  plot2d(x,y);\n");
}

struct CasNom {
    const char* nom;
    const char* script;     // name given to exportScilabBin
    const char* donnees;    // data file expected beside it
    const char* litteral;   // the script's name in the script
    const char* litteralD;  // the data's name in the script
};

void PrintTo(const CasNom& c, std::ostream* os) { *os << c.nom; }

class NomsDuScriptBinaire : public testing::TestWithParam<CasNom> {};

TEST_P(NomsDuScriptBinaire, ScriptEtDonnees) {
    const CasNom& c = GetParam();
#ifdef _WIN32
    if (std::string(c.script).find_first_of("\"\n") != std::string::npos) {
        GTEST_SKIP() << "a Windows file name cannot hold \" or a line end";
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
              script(c.litteral, c.litteralD, 3));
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
               "\"a\"+ascii(10)+\"b.sci\"", "\"a\"+ascii(10)+\"b.bin\""}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(ExportScilabBin, DoublesExacts) {
    const DossierTemporaire dossier;
    const double speciaux[] = {-0.0,
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::denorm_min(),
                               -4.9406564584124654e-320,
                               0.1,
                               -1.0 / 3.0};
    const std::vector<double> valeurs(std::begin(speciaux), std::end(speciaux));
    const Grille1D grille(-1.0, 1.0, static_cast<int>(valeurs.size()));
    const FoncNum1D fonction(&grille, valeurs);
    capturer([&] { fonction.exportScilabBin(dossier / "s.sci"); });

    const std::string octets = lireFichier(dossier / "s.bin");
    ASSERT_EQ(octets.size(), 16 * valeurs.size());
    std::vector<double> attendu = grille.getPoints();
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
              script("\"vide.sci\"", "\"vide.bin\"", 0));
}

// A destination that cannot be written; which of the two files must not
// exist afterwards.
struct CasEchec {
    const char* nom;
    void (*preparer)(const DossierTemporaire&);
    const char* script;
    const char* erreur;
    const char* absent;
    std::string (*sauter)() = nullptr;  // why it cannot run here, if it cannot
};

void PrintTo(const CasEchec& c, std::ostream* os) { *os << c.nom; }

void rien(const DossierTemporaire&) {}
void scriptEstUnDossier(const DossierTemporaire& d) {
    std::filesystem::create_directory(d / "s.sci");
}
void donneesEstUnDossier(const DossierTemporaire& d) {
    std::filesystem::create_directory(d / "s.bin");
}
void donneesVersDisquePlein(const DossierTemporaire& d) {
    std::filesystem::create_symlink("/dev/full", d / "s.bin");
}

class ExportBinaireImpossible : public testing::TestWithParam<CasEchec> {};

TEST_P(ExportBinaireImpossible, RapporteLErreurEtRendFaux) {
    const CasEchec& c = GetParam();
    const std::string raison = c.sauter ? c.sauter() : "";
    if (!raison.empty()) GTEST_SKIP() << raison;
    const DossierTemporaire dossier;
    c.preparer(dossier);
    const Grille1D grille(0.0, 1.0, 1000);
    const FoncNum1D fonction(&grille, std::vector<double>(1000, 2.0));
    bool ok = true;
    const Console console =
        capturer([&] { ok = fonction.exportScilabBin(dossier / c.script); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(console.erreurs, c.erreur);
    EXPECT_EQ(console.sortie, "");
    EXPECT_FALSE(std::filesystem::is_regular_file(dossier / c.absent));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ExportBinaireImpossible,
    testing::Values(CasEchec{"dossierInexistant", rien, "absent/s.sci",
                             kOuverture, "absent/s.bin"},
                    CasEchec{"donneesImpossibles", donneesEstUnDossier, "s.sci",
                             kOuverture, "s.sci"},
                    CasEchec{"scriptImpossible", scriptEstUnDossier, "s.sci",
                             kOuverture, "s.sci"},
                    CasEchec{"disquePlein", donneesVersDisquePlein, "s.sci",
                             kEcriture, "s.sci", sansDisquePlein}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
