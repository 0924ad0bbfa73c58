// The binary export: the files' names, the data's layout and mark, the
// loading script, written in memory, and the two files around them
// (replacing, sharing, failures).
#include <foncnum/Figure1D.h>
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "ecriture/Binaire.h"
#include "fichiers/MarqueDonnees.h"
#include "fichiers/NomsFichiers.h"
#include "fichiers/Verrou.h"
#include "scilab/ScriptFonction.h"
#include "support/console.h"
#include "support/doubles.h"
#include "support/echecs.h"
#include "support/fichiers.h"
#include "support/scripts_gardes.h"
#include "support/tables.h"
#include "support/textes_attendus.h"

namespace {

using fichiers::MarqueDonnees;

using tables::operator<<;

// What follows the doubles: checksum and identity (debut), the script's
// name, its length in 4 bytes little-endian, "foncnum1".
std::string marque(const std::string& debut, const std::string& script) {
    // The length goes through an unsigned value so that the shifts and masks split it cleanly,
    // lowest byte first: a 9-character name gives 09 00 00 00. Each byte is cast because braces
    // refuse a narrowing conversion to char.
    const auto n = static_cast<unsigned>(script.size());
    return debut + script +
           std::string{static_cast<char>(n & 0xFF),
                       static_cast<char>(n >> 8 & 0xFF),
                       static_cast<char>(n >> 16 & 0xFF),
                       static_cast<char>(n >> 24 & 0xFF)} +
           "foncnum1";
}

// One script name and the four names expected from it. script is both the input and an expected
// result, since the name given must come back unchanged.
struct CasNoms {
    const char* nom;
    const char* script;
    const char* binaire;
    // The names with their folder removed, as the loading script needs them to speak of files
    // beside itself.
    const char* scriptSansDossier;
    const char* binaireSansDossier;
};

class NomsBinaires : public testing::TestWithParam<CasNoms> {};

TEST_P(NomsBinaires, DonneesACoteDuScript) {
    const CasNoms& c = GetParam();
    const fichiers::NomsBinaires noms = fichiers::nomsBinaires(c.script);
    EXPECT_EQ(noms.script, c.script);
    EXPECT_EQ(noms.binaire, c.binaire);
    EXPECT_EQ(noms.scriptSansDossier, c.scriptSansDossier);
    EXPECT_EQ(noms.binaireSansDossier, c.binaireSansDossier);
}

// Only an extension of the last path component is replaced by .bin. In "grand.v2.sci" just ".sci"
// goes; in "v1.2/grand" the dot belongs to the folder, so .bin is appended; the leading dot of
// ".grand" starts a hidden name and is no extension. A script in .BIN gets a second suffix too,
// because grand.BIN and grand.bin are the same file where case is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cas, NomsBinaires,
    testing::Values(
        CasNoms{"simple", "grand.sci", "grand.bin", "grand.sci", "grand.bin"},
        CasNoms{"sce", "d/grand.sce", "d/grand.bin", "grand.sce", "grand.bin"},
        CasNoms{"sansExtension", "grand", "grand.bin", "grand", "grand.bin"},
        CasNoms{"deuxPoints", "grand.v2.sci", "grand.v2.bin", "grand.v2.sci",
                "grand.v2.bin"},
        CasNoms{"pointDansLeDossier", "v1.2/grand", "v1.2/grand.bin", "grand",
                "grand.bin"},
        CasNoms{"fichierCache", "d/.grand", "d/.grand.bin", ".grand",
                ".grand.bin"},
        // The data must not overwrite a script that is itself called .bin.
        CasNoms{"scriptEnBin", "grand.bin", "grand.bin.bin", "grand.bin",
                "grand.bin.bin"},
        CasNoms{"scriptEnBIN", "grand.BIN", "grand.BIN.bin", "grand.BIN",
                "grand.BIN.bin"},
        CasNoms{"pointFinal", "grand.", "grand.bin", "grand.", "grand.bin"}),
    tables::NomDuCas());

struct CasNom {
    const char* nom;
    const char* script;     // name given to exportScilabBin
    const char* binaire;    // data file expected beside it
    const char* litteral;   // the script's name in the script
    const char* litteralD;  // the data's name in the script
};

class NomsDuScriptBinaire : public testing::TestWithParam<CasNom> {};

TEST_P(NomsDuScriptBinaire, ScriptEtDonnees) {
    const CasNom& c = GetParam();
#ifdef _WIN32
    if (std::string(c.script).find_first_of("\"\n\t\r\x7F\x01\x1F") !=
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
    const std::string octets = lireFichier(dossier / c.binaire);
    ASSERT_GE(octets.size(), 48u + 24);
    const std::string nom = c.script;
    const std::string scriptSeul = nom.substr(nom.rfind('/') + 1);
    const std::string attendue = marque(octets.substr(48, 24), scriptSeul);
    EXPECT_EQ(octets.substr(48), attendue);
    // The first value of those doubles' checksum (computed apart).
    EXPECT_EQ(octets.substr(48, 8), std::string("\0\0\0\0\0\0\xF8\xC3", 8));
    EXPECT_EQ(lireDoubles(octets.substr(0, 48)),
              (std::vector<double>{0.0, 0.5, 1.0, 5.0, 6.0, 7.0}));
    // The script of the first case, with this case's names and the mark of
    // its data file.
    std::string ecrit = lireFichier(dossier / c.script);
    for (const auto& [ici, premier] :
         {std::pair<std::string, std::string>{c.litteralD, "\"grand.bin\""},
          {c.litteral, "\"grand.sci\""}}) {
        for (std::size_t p = ecrit.find(ici); p != std::string::npos;
             p = ecrit.find(ici, p + premier.size())) {
            ecrit.replace(p, ici.size(), premier);
        }
    }
    const MarqueDuChargeur lu = sansMarque(ecrit);
    EXPECT_EQ(lu.octets, attendue);
    EXPECT_EQ(lu.nombreLu, std::to_string(attendue.size()));
    EXPECT_EQ(lu.tailleDuFichier, std::to_string(48 + attendue.size()));
    const MarqueDuChargeur garde = sansMarque(lireFichier(
        std::string(FONCNUM_SOURCE) + "/tests/attendus/chargeur.sci"));
    EXPECT_EQ(lu.texte, natif(garde.texte));
    if (std::string(c.nom) == "simple") {
        comparerAuScriptGarde(sansIdentite(lireFichier(dossier / c.script)),
                              "chargeur.sci");
    }
}

// In a Scilab string both kinds of quote are doubled, whichever one delimits it, so a name holding
// quotes and parentheses stays one literal instead of ending early and running as code. Control
// bytes cannot stand in a literal: the name is cut around them and joined again with strcat, as in
// "a", ascii([10]), "b.sci" for a line feed. When adding cases, mind that a C++ \x escape swallows
// every hexadecimal digit after it; here a character such as z, t or a dot ends it.
INSTANTIATE_TEST_SUITE_P(
    Cas, NomsDuScriptBinaire,
    testing::Values(
        CasNom{"simple", "grand.sci", "grand.bin", "\"grand.sci\"",
               "\"grand.bin\""},
        CasNom{"pointDansLeDossier", "v1.2/grand", "v1.2/grand.bin",
               "\"grand\"", "\"grand.bin\""},
        CasNom{"scriptEnBin", "grand.BIN", "grand.BIN.bin", "\"grand.BIN\"",
               "\"grand.BIN.bin\""},
        CasNom{"guillemets", "a\"b'c.sci", "a\"b'c.bin", "\"a\"\"b''c.sci\"",
               "\"a\"\"b''c.bin\""},
        CasNom{"codeDansLeNom", "x\");unix(\"touch PIRATE\");(\"y.sci",
               "x\");unix(\"touch PIRATE\");(\"y.bin",
               "\"x\"\");unix(\"\"touch PIRATE\"\");(\"\"y.sci\"",
               "\"x\"\");unix(\"\"touch PIRATE\"\");(\"\"y.bin\""},
        CasNom{"finDeLigneDansLeNom", "a\nb.sci", "a\nb.bin",
               "strcat([\"a\" ascii([10]) \"b.sci\"])",
               "strcat([\"a\" ascii([10]) \"b.bin\"])"},
        CasNom{"tabulationRetourEtDel", "a\tb\rc\x7F.sci", "a\tb\rc\x7F.bin",
               "strcat([\"a\" ascii([9]) \"b\" ascii([13]) \"c\" ascii([127]) "
               "\".sci\"])",
               "strcat([\"a\" ascii([9]) \"b\" ascii([13]) \"c\" ascii([127]) "
               "\".bin\"])"},
        CasNom{"premierEtDernierOctetsDeControle", "a\x01z\x1F.sci",
               "a\x01z\x1F.bin",
               "strcat([\"a\" ascii([1]) \"z\" ascii([31]) \".sci\"])",
               "strcat([\"a\" ascii([1]) \"z\" ascii([31]) \".bin\"])"},
        // UTF-8 bytes (0x80 and above) pass through as they are.
        CasNom{"lettresAccentuees", "\xC3\xA9t\xC3\xA9.sci",
               "\xC3\xA9t\xC3\xA9.bin", "\"\xC3\xA9t\xC3\xA9.sci\"",
               "\"\xC3\xA9t\xC3\xA9.bin\""}),
    tables::NomDuCas());

// The data: points then values, 8 bytes each, little-endian, exact, then
// the mark.
TEST(DonneesBinaires, DoublesExactsPetitBoutisteEtMarque) {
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
    MarqueDonnees m;
    m.somme = {0xA0B0C0D001020304};
    m.script = "s.sci";
    for (std::size_t i = 0; i < m.identite.size(); ++i) {
        m.identite[i] = static_cast<unsigned char>(0xF0 + i);
    }
    std::ostringstream flux;
    ecriture::ecrireBinaire(flux, {&points, &valeurs}, m);
    const std::string octets = flux.str();
    ASSERT_EQ(octets.size(), 16 * valeurs.size() + 8 + 16 + 5 + 4 + 8);
    std::vector<double> attendu = points;
    attendu.insert(attendu.end(), valeurs.begin(), valeurs.end());
    const std::vector<double> lus =
        lireDoubles(octets.substr(0, 16 * valeurs.size()));
    for (std::size_t i = 0; i < lus.size(); ++i) {
        EXPECT_EQ(std::memcmp(&lus[i], &attendu[i], sizeof(double)), 0)
            << "double " << i;
    }
    // Little-endian: the sign bit of -0 is the last byte of the first value.
    EXPECT_EQ(octets.substr(8 * valeurs.size(), 8),
              std::string("\0\0\0\0\0\0\0\x80", 8));
    EXPECT_EQ(octets.substr(16 * valeurs.size()),
              "\x04\x03\x02\x01\xD0\xC0\xB0\xA0"
              "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF"
              "s.sci" +
                  std::string("\x05\0\0\0", 4) + "foncnum1");
}

TEST(MarqueDonnees, UneIdentiteParExportEtLeScriptRelu) {
    // Both marks are made from the same arguments, so only the identity can tell them apart.
    const MarqueDonnees a = MarqueDonnees::nouvelle("a.sci", {});
    const MarqueDonnees b = MarqueDonnees::nouvelle("a.sci", {});
    EXPECT_NE(a.identite, b.identite);
    std::string relu;
    // The mark is found from the end of the contents, so whatever precedes it, here the word
    // "doubles", does not matter.
    ASSERT_TRUE(MarqueDonnees::lireScript("doubles" + a.octets(), relu));
    EXPECT_EQ(relu, "a.sci");
    // A file that ends otherwise holds no mark.
    EXPECT_FALSE(MarqueDonnees::lireScript(a.octets() + "x", relu));
    // The closing word alone is not enough: there is no room before it for a length, a name, a
    // checksum and an identity.
    EXPECT_FALSE(MarqueDonnees::lireScript("foncnum1", relu));
}

// 10^6 points: 2,000,000 doubles in 61 blocks of 2^15 and the 1,152 left,
// each read twice; 6 bits number the blocks, so 14 values, the extreme
// ones among them.
TEST(ScriptChargeur, TexteExact) {
    MarqueDonnees m;
    m.somme = {0, 1, 0xFFFFFFFF, 0x100000000, 0xFFFFFFFFFFFFFFFF, 2, 3, 4, 5, 6,
               7, 8, 9,          10};
    m.script = "grand.sci";
    m.identite.fill(7);
    std::ostringstream flux;
    scilab::chargeur(flux, m, "grand.bin", 1000000);
    comparerAuScriptGarde(natif(flux.str()), "chargeur_million.sci");
}

// A double whose bytes hold 0x0A, a line feed: a file not opened as binary
// would turn it into CR LF on Windows.
TEST(ExportScilabBin, OctetsDeFinDeLigneIntacts) {
    const DossierTemporaire dossier;
    // The smallest subnormal has the bit pattern 1, so ten times it has the pattern 10: a first
    // byte of 0A followed by seven zeros.
    const double dix = 10 * std::numeric_limits<double>::denorm_min();
    const Grille1D grille(0.0, 1.0, 2);
    const FoncNum1D fonction(&grille,
                             std::vector<double>{dix, 0x1.0a0a0a0a0a0ap+10});
    bool ok = false;
    capturer([&] { ok = fonction.exportScilabBin(dossier / "s.sci"); });
    EXPECT_TRUE(ok);
    const std::string octets = lireFichier(dossier / "s.bin");
    // The two abscissas take the first 16 bytes, so the first value starts here. Looking at raw
    // bytes shows a line feed that gained a CR, which would also shift all that follows.
    EXPECT_EQ(octets.substr(16, 8), std::string("\x0A\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(lireDoubles(octets.substr(0, 32)),
              (std::vector<double>{0.0, 1.0, dix, 0x1.0a0a0a0a0a0ap+10}));
}

TEST(ExportScilabBin, GrilleVide) {
    const DossierTemporaire dossier;
    const Grille1D vide(0.0, 1.0, 0);
    const FoncNum1D fonction(&vide, std::vector<double>{});
    bool ok = false;
    capturer([&] { ok = fonction.exportScilabBin(dossier / "vide.sci"); });
    EXPECT_TRUE(ok);
    const std::string octets = lireFichier(dossier / "vide.bin");
    ASSERT_EQ(octets.size(), 24u + 8 + 12);
    EXPECT_EQ(octets.substr(0, 8), std::string(8, '\0'));
    EXPECT_EQ(octets.substr(24), marque("", "vide.sci"));
    comparerAuScriptGarde(sansIdentite(lireFichier(dossier / "vide.sci")),
                          "chargeur_vide.sci");
}

// A new export replaces both previous files, and leaves nothing else.
TEST(ExportScilabBin, RemplaceLaPaireEtRienDePlus) {
    const DossierTemporaire dossier;
    ancienFichier(dossier, "g.sci");
    ancienFichier(dossier, "g.bin");
    const Grille1D grille(0.0, 1.0, 2);
    const FoncNum1D fonction(&grille, std::vector<double>{3.0, 4.0});
    bool ok = false;
    capturer([&] { ok = fonction.exportScilabBin(dossier / "g.sci"); });
    EXPECT_TRUE(ok);
    const auto apres = instantane(dossier);
    ASSERT_EQ(apres.size(), 2u);
    EXPECT_EQ(lireDoubles(apres.at("g.bin").substr(0, 32)),
              (std::vector<double>{0.0, 1.0, 3.0, 4.0}));
    EXPECT_EQ(apres.at("g.bin").substr(32 + 24), marque("", "g.sci"));
    EXPECT_NE(apres.at("g.sci").find("\n  function [x,y]="), std::string::npos);
}

// f.sci and f.sce both name f.bin: the second export would change what the
// first loads, and is refused while the first is there.
TEST(ExportScilabBin, DeuxScriptsNePartagentPasLeursDonnees) {
    const DossierTemporaire dossier;
    const Grille1D grille(0.0, 1.0, 2);
    const FoncNum1D un(&grille, std::vector<double>{1.0, 1.0});
    const FoncNum1D deux(&grille, std::vector<double>{2.0, 2.0});
    bool ok = false;
    capturer([&] { ok = un.exportScilabBin(dossier / "f.sci"); });
    ASSERT_TRUE(ok);
    // Taken after the first export, so that the comparison below shows that the refusal changed
    // neither f.sci nor f.bin and created no f.sce.
    const auto avant = instantane(dossier);
    const Console refus =
        capturer([&] { ok = deux.exportScilabBin(dossier / "f.sce"); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(refus.sortie, "");
    // The message is in Latin-1, where E9 is an accented e. The literal is split after \xE9
    // because the next letter, e, is a hexadecimal digit and would be read as part of the escape.
    EXPECT_EQ(refus.erreurs,
              "fichier de donn\xE9"
              "es d\xE9j\xE0 pris : \"" +
                  commeCite(dossier / "f.bin") +
                  "\" est celui de \"f.sci\", qui est "
                  "toujours \xE0 c\xF4t\xE9 !\n");
    EXPECT_EQ(instantane(dossier), avant);

    // The same script again, or once the other one is gone: its own data.
    capturer([&] { ok = deux.exportScilabBin(dossier / "f.sci"); });
    EXPECT_TRUE(ok);
    // The mark in f.bin still names f.sci, but with that script gone nothing would load the data
    // any more, so f.sce may take the file over.
    std::filesystem::remove(dossier.chemin() / "f.sci");
    capturer([&] { ok = deux.exportScilabBin(dossier / "f.sce"); });
    EXPECT_TRUE(ok);
    // The file has changed owner: its mark now names f.sce.
    EXPECT_EQ(lireFichier(dossier / "f.bin").substr(32 + 24),
              marque("", "f.sce"));
}

// The same at the same moment, over and over: the second is refused, never
// both written with one's script beside the other's data.
TEST(ExportScilabBin, DeuxScriptsALaFoisUnSeulEcrit) {
    const Grille1D grille(0.0, 1.0, 2000);
    const FoncNum1D un(&grille, std::vector<double>(2000, 1.0));
    const FoncNum1D deux(&grille, std::vector<double>(2000, 2.0));
    for (int tour = 0; tour < 20; ++tour) {
        const DossierTemporaire dossier;
        bool ok[2] = {false, false};
        const Console c = capturer([&] {
            std::thread a(
                [&] { ok[0] = un.exportScilabBin(dossier / "t.sci"); });
            std::thread b(
                [&] { ok[1] = deux.exportScilabBin(dossier / "t.sce"); });
            a.join();
            b.join();
        });
        ASSERT_NE(ok[0], ok[1]) << "round " << tour << ": " << c.erreurs;
        const std::string gagnant = ok[0] ? "t.sci" : "t.sce";
        EXPECT_EQ(c.sortie, "fichier fini\n");
        EXPECT_NE(c.erreurs.find("est celui de \"" + gagnant + "\""),
                  std::string::npos)
            << c.erreurs;
        const std::string donnees = lireFichier(dossier / "t.bin");
        const std::string fin = marque("", gagnant);
        ASSERT_GE(donnees.size(), fin.size());
        EXPECT_EQ(donnees.substr(donnees.size() - fin.size()), fin);
        EXPECT_FALSE(
            std::filesystem::exists(dossier / (ok[0] ? "t.sce" : "t.sci")));
    }
}

#ifndef _WIN32
// A script's name that is a link to a script elsewhere: the pair goes
// beside the file it leads to, which is what Scilab runs, and the link
// stays a link.
TEST(ExportScilabBin, NomQuiEstUnLienSuivi) {
    const DossierTemporaire dossier;
    std::filesystem::create_directory(dossier / "a");
    std::filesystem::create_directory(dossier / "b");
    ecrireFichier(dossier / "b/t.sci", "ancien\n");
    std::filesystem::create_symlink("../b/t.sci", dossier / "a/lien.sci");
    // A link to a link, and one to no file yet.
    std::filesystem::create_symlink("lien.sci", dossier / "a/lien2.sci");
    std::filesystem::create_symlink("../b/neuf.sci", dossier / "a/neuf.sci");
    const Grille1D grille(0.0, 1.0, 3);
    const FoncNum1D f(&grille, std::vector<double>{1, 2, 3});
    for (const char* nom : {"a/lien.sci", "a/lien2.sci", "a/neuf.sci"}) {
        SCOPED_TRACE(nom);
        bool ok = false;
        const Console c =
            capturer([&] { ok = f.exportScilabBin(dossier / nom); });
        EXPECT_TRUE(ok) << c.erreurs;
        const std::string cible =
            std::string(nom) == "a/neuf.sci" ? "neuf" : "t";
        EXPECT_EQ(
            lireFichier(dossier / ("b/" + cible + ".bin")).substr(48 + 24),
            marque("", cible + ".sci"));
        EXPECT_NE(lireFichier(dossier / ("b/" + cible + ".sci"))
                      .find("\"" + cible + ".bin\""),
                  std::string::npos);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dossier / "a/lien.sci"));
    EXPECT_TRUE(std::filesystem::is_symlink(dossier / "a/neuf.sci"));
    std::set<std::string> dansA;
    for (const auto& e : std::filesystem::directory_iterator(dossier / "a")) {
        dansA.insert(e.path().filename().string());
    }
    EXPECT_EQ(dansA,
              (std::set<std::string>{"lien.sci", "lien2.sci", "neuf.sci"}));
}

// A pair's lock that cannot be taken (a directory planted at its name)
// fails the export, naming it; nothing is written.
TEST(ExportScilabBin, VerrouImpossibleNommeEtRienNEstEcrit) {
    const DossierTemporaire dossier;
    const std::string verrou =
        dossier / fichiers::Verrou::nomPour("t.bin").string();
    std::filesystem::create_directory(verrou);
    const Grille1D grille(0.0, 1.0, 3);
    const FoncNum1D f(&grille, std::vector<double>{1, 2, 3});
    bool ok = true;
    const Console c =
        capturer([&] { ok = f.exportScilabBin(dossier / "t.sci"); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(c.sortie, "");
    EXPECT_EQ(c.erreurs, "verrou impossible : \"" + commeCite(verrou) +
                             "\" ne peut pas \xEA"
                             "tre pris, rien n'est \xE9"
                             "crit !\n");
    EXPECT_FALSE(std::filesystem::exists(dossier / "t.sci"));
    EXPECT_FALSE(std::filesystem::exists(dossier / "t.bin"));
}

// An export behind another that holds the pair's lock (stopped, say) says
// so once after a few seconds, then waits, and ends when it is let go.
TEST(ExportScilabBin, AttenteDuVerrouDite) {
    const DossierTemporaire dossier;
    auto tenu = std::make_unique<fichiers::Verrou>(dossier.chemin() / "t.bin");
    ASSERT_TRUE(tenu->pris());
    const std::string verrou =
        dossier / fichiers::Verrou::nomPour("t.bin").string();
    const Grille1D grille(0.0, 1.0, 3);
    const FoncNum1D f(&grille, std::vector<double>{1, 2, 3});
    std::thread lacher([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(
            fichiers::Verrou::kSecondesAvantDeLeDire * 1000 + 500));
        tenu.reset();
    });
    bool ok = false;
    const Console c =
        capturer([&] { ok = f.exportScilabBin(dossier / "t.sci"); });
    lacher.join();
    EXPECT_TRUE(ok);
    EXPECT_EQ(c.sortie, "fichier fini\n");
    EXPECT_EQ(c.erreurs, "en attente : \"" + commeCite(verrou) +
                             "\" est tenu par un autre export de ces "
                             "fichiers, arr\xEAt\xE9 ou en cours ; celui-ci "
                             "attend qu'il le l\xE2"
                             "che.\n");
}
#endif

// The data file in the way, the script in the way, a full disk: neither
// previous file changes and nothing is left behind.
std::string scriptDejaUnDossier(const DossierTemporaire& d,
                                const std::string& nom) {
    ancienFichier(d, "s.bin");
    return dejaUnDossier(d, nom);
}
std::string anciennePaire(const DossierTemporaire& d, const std::string& nom) {
    ancienFichier(d, "s.bin");
    return ancienFichier(d, nom);
}
std::string anciennePaireScriptEnLectureSeule(const DossierTemporaire& d,
                                              const std::string& nom) {
    ancienFichier(d, "s.bin");
    return ancienEnLectureSeule(d, nom);
}
std::string anciennePaireDossierEnLectureSeule(const DossierTemporaire& d,
                                               const std::string& nom) {
    ancienFichier(d, "s.bin");
    return ancienDansUnDossierEnLectureSeule(d, nom);
}

class ExportBinaireImpossible : public TableEchecs {};

TEST_P(ExportBinaireImpossible, RapporteLErreurEtNeChangeRien) {
    const std::string script = preparer("s.sci");
    // A thousand points make 16,000 bytes of doubles, well over the 4096 of the
    // disquePleinSousLaPaire case, so the export cannot finish its data file there.
    const Grille1D grille(0.0, 1.0, 1000);
    const FoncNum1D fonction(&grille, std::vector<double>(1000, 2.0));
    verifierEchec([&] { return fonction.exportScilabBin(script); }, script);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ExportBinaireImpossible,
    testing::Values(
        CasEchec{"dossierInexistant", dansUnDossierAbsent, kOuverture},
        CasEchec{"scriptImpossible", scriptDejaUnDossier, kOuverture},
        CasEchec{"disquePleinSousLaPaire", anciennePaire, kEcriture,
                 sansLimiteDeTaille, 4096},
        CasEchec{"scriptEnLectureSeule", anciennePaireScriptEnLectureSeule,
                 kOuverture, sansDossierEnLectureSeule},
        CasEchec{"dossierEnLectureSeule", anciennePaireDossierEnLectureSeule,
                 kOuverture, sansDossierEnLectureSeule}),
    tables::NomDuCas());

// A device, a pipe or a stream has no "beside" for its data: refused with
// a message naming it, nothing written, no data file made next to it.
struct CasCible {
    const char* nom;
    // A function rather than a fixed path, because some targets have to be created in the
    // temporary folder, which exists only once the test runs.
    std::string (*preparer)(const DossierTemporaire&);
};

class CibleQuiNEstPasUnFichier : public testing::TestWithParam<CasCible> {};

TEST_P(CibleQuiNEstPasUnFichier, RefuseeSansRienEcrire) {
#ifdef _WIN32
    GTEST_SKIP() << "no devices nor pipes by name on Windows";
#else
    const DossierTemporaire dossier;
    const std::string cible = GetParam().preparer(dossier);
    // Names only: reading a pipe would wait for a writer.
    const auto noms = [&] {
        std::set<std::string> tous;
        for (const auto& e :
             std::filesystem::directory_iterator(dossier.chemin())) {
            tous.insert(e.path().filename().string());
        }
        return tous;
    };
    const std::set<std::string> avant = noms();
    // A target outside the directory (/dev/stdout) has its data name beside
    // it for every run on the machine: one left there before this run is
    // told apart from one this build writes, and only the latter removed.
    const std::string donnees = cible + ".bin";
    const bool laisse = std::filesystem::exists(donnees);
    const std::string laisseOctets = laisse ? lireFichier(donnees) : "";
    const Grille1D grille(0.0, 1.0, 3);
    const FoncNum1D fonction(&grille, std::vector<double>{1, 2, 3});
    Figure1D figure;
    figure.ajouter(fonction, "f", "");
    const std::string attendu =
        "fichier de donn\xE9"
        "es impossible : \"" +
        commeCite(cible) + "\" n'est pas un fichier ordinaire !\n";
    for (bool courbe : {true, false}) {
        bool ok = true;
        const Console console = capturer([&] {
            ok = courbe ? fonction.exportScilabBin(cible)
                        : figure.exportScilabBin(cible);
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(console.sortie, "");
        EXPECT_EQ(console.erreurs, attendu);
    }
    EXPECT_EQ(noms(), avant);
    if (!laisse) {
        EXPECT_FALSE(std::filesystem::exists(donnees))
            << donnees << " written by this build";
        std::error_code erreur;
        std::filesystem::remove(donnees, erreur);
    } else {
        EXPECT_EQ(lireFichier(donnees), laisseOctets)
            << donnees << ", left by an earlier run, written by this build";
        std::cout << "note: " << donnees
                  << " was left by an earlier run, and is left as it was\n";
    }
#endif
}

#ifndef _WIN32
// nom in the directory made a link to cible, or a pipe; its path.
std::string lienVers(const DossierTemporaire& d, const char* nom,
                     const char* cible) {
    std::filesystem::create_symlink(cible, d / nom);
    return d / nom;
}
std::string tubeNomme(const DossierTemporaire& d, const char* nom) {
    const std::string chemin = d / nom;
    EXPECT_EQ(mkfifo(chemin.c_str(), 0600), 0);
    return chemin;
}
std::string lienVersDevNull(const DossierTemporaire& d) {
    return lienVers(d, "s.sci", "/dev/null");
}
std::string tube(const DossierTemporaire& d) { return tubeNomme(d, "s.sci"); }
std::string sortieStandard(const DossierTemporaire&) { return "/dev/stdout"; }
std::string descripteur(const DossierTemporaire&) { return "/dev/fd/2"; }
#else
std::string lienVersDevNull(const DossierTemporaire&) { return ""; }
std::string tube(const DossierTemporaire&) { return ""; }
std::string sortieStandard(const DossierTemporaire&) { return ""; }
std::string descripteur(const DossierTemporaire&) { return ""; }
#endif

INSTANTIATE_TEST_SUITE_P(
    Cas, CibleQuiNEstPasUnFichier,
    testing::Values(CasCible{"lienVersDevNull", lienVersDevNull},
                    CasCible{"tube", tube},
                    CasCible{"sortieStandard", sortieStandard},
                    CasCible{"descripteur", descripteur}),
    tables::NomDuCas());

// The same for the data file's name: a script beside it could never load
// it (a device swallows it, a pipe would hold the export for ever), so the
// export is refused, naming it, before anything is written or waited on.
class DonneesQuiNeSontPasUnFichier : public testing::TestWithParam<CasCible> {};

TEST_P(DonneesQuiNeSontPasUnFichier, RefuseesSansRienEcrireNiAttendre) {
#ifdef _WIN32
    GTEST_SKIP() << "no devices nor pipes by name on Windows";
#else
    const DossierTemporaire dossier;
    GetParam().preparer(dossier);
    const auto avant = std::filesystem::symlink_status(dossier / "s.bin");
    const Grille1D grille(0.0, 1.0, 3);
    const FoncNum1D fonction(&grille, std::vector<double>{1, 2, 3});
    bool ok = true;
    const Console console =
        capturer([&] { ok = fonction.exportScilabBin(dossier / "s.sci"); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(console.sortie, "");
    EXPECT_EQ(console.erreurs,
              "fichier de donn\xE9"
              "es impossible : \"" +
                  commeCite(dossier / "s.bin") +
                  "\" n'est pas un fichier ordinaire !\n");
    EXPECT_FALSE(std::filesystem::exists(dossier / "s.sci"));
    EXPECT_EQ(std::filesystem::symlink_status(dossier / "s.bin").type(),
              avant.type());
#endif
}

#ifndef _WIN32
std::string donneesVersDevNull(const DossierTemporaire& d) {
    return lienVers(d, "s.bin", "/dev/null");
}
std::string donneesVersDevFull(const DossierTemporaire& d) {
    return lienVers(d, "s.bin", "/dev/full");
}
std::string donneesVersUnDossier(const DossierTemporaire& d) {
    std::filesystem::create_directory(d / "ailleurs");
    return lienVers(d, "s.bin", "ailleurs");
}
std::string donneesEnDossier(const DossierTemporaire& d) {
    std::filesystem::create_directory(d / "s.bin");
    return d / "s.bin";
}
std::string donneesEnTube(const DossierTemporaire& d) {
    return tubeNomme(d, "s.bin");
}
#else
std::string donneesVersDevNull(const DossierTemporaire&) { return ""; }
std::string donneesVersDevFull(const DossierTemporaire&) { return ""; }
std::string donneesVersUnDossier(const DossierTemporaire&) { return ""; }
std::string donneesEnDossier(const DossierTemporaire&) { return ""; }
std::string donneesEnTube(const DossierTemporaire&) { return ""; }
#endif

INSTANTIATE_TEST_SUITE_P(
    Cas, DonneesQuiNeSontPasUnFichier,
    testing::Values(CasCible{"lienVersDevNull", donneesVersDevNull},
                    CasCible{"lienVersDevFull", donneesVersDevFull},
                    CasCible{"lienVersUnDossier", donneesVersUnDossier},
                    CasCible{"dossier", donneesEnDossier},
                    CasCible{"tube", donneesEnTube}),
    tables::NomDuCas());

}  // namespace

namespace {

// A data file planted beside the script, ending like a mark: what its owner
// would be, if it had one.
std::string marquePlantee(const std::string& proprietaire,
                          std::uint32_t longueur) {
    // 24 bytes stand where the checksum and identity would be, and the 8 before them for one
    // double of data.
    std::string octets(24 + 8, '\x11');
    octets += proprietaire;
    // Writes the claimed length in little-endian order without comparing it with the name's real
    // size: 0xFFFFFFF0 becomes F0 FF FF FF.
    for (int k = 0; k < 4; ++k) {
        octets += static_cast<char>((longueur >> (8 * k)) & 0xFF);
    }
    return octets + "foncnum1";
}

struct CasPlante {
    const char* nom;
    // A std::string and not a const char*, since one case has a NUL inside the name.
    std::string proprietaire;
    std::uint32_t longueur;
};

class MarquePlantee : public testing::TestWithParam<CasPlante> {};

// A mark that claims an owner of absurd length, or an owner name that is a
// path (/, \, :) or holds a NUL, names no script beside it: the export
// goes ahead and replaces the file, and reads no more than the mark's end.
TEST_P(MarquePlantee, NeBloquePasLExport) {
    const CasPlante& c = GetParam();
    const DossierTemporaire dossier;
    std::filesystem::create_directory(dossier.chemin() / "d");
    // Every script those names could point to exists.
    for (const char* autre : {"d/x.sci", "x.sci", "d\\x.sci", "c:x.sci"}) {
#ifdef _WIN32
        // There a backslash is d/x.sci's separator, and c: a drive.
        if (std::string(autre).find_first_of("\\:") != std::string::npos) {
            continue;
        }
#endif
        ecrireFichier(dossier / autre, "ancien");
    }
    // p.bin is the data name that p.sci leads to, so the export below has to read this planted
    // mark before deciding whether it may replace the file.
    ecrireFichier(dossier / "p.bin", marquePlantee(c.proprietaire, c.longueur));
    const Grille1D grille(0.0, 1.0, 2);
    const FoncNum1D f(&grille, std::vector<double>{1, 2});
    bool ok = false;
    const Console console =
        capturer([&] { ok = f.exportScilabBin(dossier / "p.sci"); });
    EXPECT_TRUE(ok) << console.erreurs;
    std::string relu;
    EXPECT_TRUE(
        MarqueDonnees::lireScript(lireFichier(dossier / "p.bin"), relu));
    // The planted mark is gone and the new one names the script just exported.
    EXPECT_EQ(relu, "p.sci");
}

// Only longueurImmense lies about the length. The other lengths match their names, 7 characters or
// 6 with the NUL, so it is the content of the name that must be rejected.
INSTANTIATE_TEST_SUITE_P(
    Cas, MarquePlantee,
    testing::Values(CasPlante{"longueurImmense", "x.sci", 0xFFFFFFF0u},
                    CasPlante{"barreOblique", "d/x.sci", 7},
                    CasPlante{"barreInverse", "d\\x.sci", 7},
                    CasPlante{"deuxPoints", "c:x.sci", 7},
                    CasPlante{"octetNul", std::string("x.sci\0", 6), 6}),
    tables::NomDuCas());

// Every byte of the identity drawn at random: over 64 marks, each of its
// 16 places takes many values.
TEST(MarqueDonnees, ChaqueOctetDeLIdentiteAuHasard) {
    // One set for each place in the identity, collecting the distinct values seen there.
    std::vector<std::set<unsigned char>> valeurs(
        MarqueDonnees::kTailleIdentite);
    for (int i = 0; i < 64; ++i) {
        const MarqueDonnees m = MarqueDonnees::nouvelle("a.sci", {});
        for (std::size_t k = 0; k < m.identite.size(); ++k) {
            valeurs[k].insert(m.identite[k]);
        }
    }
    for (std::size_t k = 0; k < valeurs.size(); ++k) {
        // 64 draws of 256 values give about 56 distinct ones.
        EXPECT_GE(valeurs[k].size(), 32u) << "byte " << k;
    }
}

}  // namespace
