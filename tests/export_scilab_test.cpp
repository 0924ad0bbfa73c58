// The three-line script: its exact text, written in memory, and the file
// export around it (replacing, names, failures, console reports).
#include <foncnum/Figure1D.h>
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "scilab/ScriptFonction.h"
#include "support/console.h"
#include "support/echecs.h"
#include "support/fichiers.h"
#include "support/tables.h"
#include "support/textes_attendus.h"

namespace {

using tables::operator<<;

// Over the grid of 11 points from -1 to 1 the step is 0.2, so the second point, -0.8, gives 0.64.
double carre(double x) { return x * x; }

// Runs the writer on a string stream, so the text can be compared directly, without a directory, a
// console capture or the natif conversion that the file tests apply.
std::string script(const std::vector<double>& x, const std::vector<double>& y) {
    std::ostringstream flux;
    scilab::troisLignes(flux, x, y);
    return flux.str();
}

// The same kScriptDemo serves the file tests further down: the text in memory and the text on disk
// are held to one reference.
TEST(ScriptTexte, DeLaDemonstration) {
    const Grille1D demo(-1.0, 1.0, 11);
    const FoncNum1D carres(&demo, carre);
    EXPECT_EQ(script(demo.getPoints(), carres.getVals()), kScriptDemo);
}

// With no points the three lines still come out whole, and a single space stays between the
// brackets.
TEST(ScriptTexte, GrilleVide) {
    EXPECT_EQ(script({}, {}), "  x=[ ];\n  y=[ ];\n  plot2d(x,y);\n");
}

struct CasNombre {
    double valeur;
    const char* nom;  // also the text expected in the script
};

class EcritureDesNombres : public testing::TestWithParam<CasNombre> {};

// x is fixed at 2 and y holds one number. The whole script is compared, so a stray separator
// around the number fails as well.
TEST_P(EcritureDesNombres, TexteDansLeScript) {
    EXPECT_EQ(script({2.0}, {GetParam().valeur}),
              std::string("  x=[ 2 ];\n  y=[ ") + GetParam().nom +
                  " ];\n  plot2d(x,y);\n");
}

const double kInf = std::numeric_limits<double>::infinity();

// Numbers carry six significant digits: 1234567 has seven and becomes 1.23457e+06, while 123456
// fits as it is. Small values stay in fixed notation down to 0.0001 and change at 1e-05. Negative
// zero keeps its sign, and an infinite value puts its minus before the percent sign. The cases
// keep their default numbering, because texts such as "-0.8" are not valid GoogleTest parameter
// names.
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

// A locale that writes numbers the French way: 1 234,5.
struct Virgule : std::numpunct<char> {
    // With this separator -0.25 would be written -0,25, and a comma inside Scilab brackets
    // separates two elements.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
    // The string holds the byte of value 3, a group size, not the character '3'. Grouping would
    // put a space inside 1234.5, which Scilab would read as two numbers.
    std::string do_grouping() const override { return "\3"; }
};

TEST(ScriptTexte, IndependantDeLaLocale) {
    // The locale takes ownership of the new facet, so nothing deletes it here. The swap must come
    // before the call to script: a stream takes the global locale when it is constructed.
    const std::locale avant =
        std::locale::global(std::locale(std::locale::classic(), new Virgule));
    // Both the global locale and the stream's own.
    const std::string texte = script({0.0, 1.0}, {1234.5, -0.25});
    // Restored before the comparison, so that a failure message and the tests that follow run
    // under the former locale.
    std::locale::global(avant);
    EXPECT_EQ(texte, "  x=[ 0 1 ];\n  y=[ 1234.5 -0.25 ];\n  plot2d(x,y);\n");
}

class ExportScilab : public testing::Test {
  protected:
    DossierTemporaire dossier;
    const Grille1D demo{-1.0, 1.0, 11};
    // Must stay declared after demo: members are initialised in declaration order, and this one is
    // built from demo's address and points.
    const FoncNum1D carres{&demo, carre};
};

TEST_F(ExportScilab, EcritLeFichierEtLeDit) {
    // Starts at false so that success has to come from the export itself; the tests of refusals
    // start from true for the same reason.
    bool ok = false;
    const Console console =
        capturer([&] { ok = carres.exportScilab(dossier / "test.sci"); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(lireFichier(dossier / "test.sci"), natif(kScriptDemo));
    EXPECT_EQ(console.sortie, "fichier fini\n");
    EXPECT_EQ(console.erreurs, "");
}

TEST_F(ExportScilab, RemplaceLeContenuExistant) {
    const std::string nom = dossier / "test.sci";
    // The old content is far longer than a script of 11 points. If the export wrote over it
    // without dropping the rest, a tail of # would remain and the comparison would fail.
    ecrireFichier(nom, std::string(5000, '#') + "\nancien contenu\n");
    bool ok = false;
    capturer([&] {
        ok = carres.exportScilab(nom);
        // The second export replaces the file the first one just made; the && keeps a failure of
        // the first from being hidden by a success of the second.
        ok = ok && carres.exportScilab(nom);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(lireFichier(nom), natif(kScriptDemo));
}

TEST_F(ExportScilab, NomAvecEspacesEtLettresUtf8) {
    // \xC3\xA9 is one accented letter in two UTF-8 bytes. A hexadecimal escape runs on as long as
    // hexadecimal digits follow; here the t and the dot end it.
    const std::string nom = dossier / "mon script \xC3\xA9t\xC3\xA9.sci";
    bool ok = false;
    const Console console = capturer([&] { ok = carres.exportScilab(nom); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(console.sortie, "fichier fini\n");
    // On Windows too, the file on disk carries the UTF-8 name.
    EXPECT_EQ(instantane(dossier).count("mon script \xC3\xA9t\xC3\xA9.sci"),
              1u);
    EXPECT_EQ(lireFichier(nom), natif(kScriptDemo));
}

// Names that Scilab cannot open, refused on every system before anything
// is written, for text and binary exports: bytes that are not UTF-8
// (overlong forms and surrogates included; on Windows the file would also
// carry another name than the one the script opens), and outside Windows a
// backslash, which Scilab reads as a separator.
struct CasNomFichier {
    const char* nom;
    // Raw bytes of the file name, joined to the temporary directory before the export.
    const char* fichier;
    const char* cite;  // as the message quotes it, after the directory
    // Chooses between the two messages, and makes the case skip on Windows, where the backslash is
    // an ordinary separator.
    bool barreInverse;
};

class NomQueScilabNOuvrePas : public testing::TestWithParam<CasNomFichier> {};

TEST_P(NomQueScilabNOuvrePas, RefuseSansRienEcrire) {
    const CasNomFichier& c = GetParam();
#ifdef _WIN32
    if (c.barreInverse) GTEST_SKIP() << "a separator on Windows";
#endif
    const DossierTemporaire dossier;
    const std::string nom = dossier / c.fichier;
    // The bytes of the name are quoted as visible escapes, so \xE9 takes four characters, whereas
    // the accent in the message's own wording is a single Latin-1 byte.
    const std::string attendu =
        "nom de fichier invalide : \"" +
        commeCite(texteUtf8(dossier.chemin())) + "/" + c.cite + "\"" +
        (c.barreInverse ? " contient une barre oblique inverse, que Scilab "
                          "lit comme un s\xE9parateur !\n"
                        : " n'est pas du texte UTF-8 !\n");
    const Grille1D grille(-1.0, 1.0, 11);
    const FoncNum1D carres(&grille, carre);
    // Both start at true, so a refusal must be returned by both exports.
    bool texte = true, binaire = true;
    const Console console = capturer([&] {
        texte = carres.exportScilab(nom);
        binaire = carres.exportScilabBin(nom);
    });
    EXPECT_FALSE(texte);
    EXPECT_FALSE(binaire);
    EXPECT_EQ(console.sortie, "");
    // The two exports give the same message, hence the same text twice in a row.
    EXPECT_EQ(console.erreurs, attendu + attendu);
    // An empty directory shows that no script, data file or temporary file was left behind.
    EXPECT_TRUE(std::filesystem::is_empty(dossier.chemin()));
}

// Each byte case breaks a different rule. E9 announces three bytes but a t follows, and FF has no
// place in UTF-8. E0 80 80 and F0 80 80 80 spell zero in too many bytes. ED A0 80 would be the
// surrogate D800, and F4 90 80 80 would be 110000, one past the last code point. C3 lacks its
// second byte because a dot follows.
INSTANTIATE_TEST_SUITE_P(
    Cas, NomQueScilabNOuvrePas,
    testing::Values(
        CasNomFichier{"latin1", "\xE9t\xE9.sci", "\\xE9t\\xE9.sci", false},
        CasNomFichier{"octetFF", "\xFF.sci", "\\xFF.sci", false},
        CasNomFichier{"troisOctetsPourRien", "\xE0\x80\x80.sci",
                      "\\xE0\\x80\\x80.sci", false},
        CasNomFichier{"quatreOctetsPourRien", "\xF0\x80\x80\x80.sci",
                      "\\xF0\\x80\\x80\\x80.sci", false},
        CasNomFichier{"demiCodet", "\xED\xA0\x80.sci", "\\xED\\xA0\\x80.sci",
                      false},
        CasNomFichier{"auDelaDe10FFFF", "\xF4\x90\x80\x80.sci",
                      "\\xF4\\x90\\x80\\x80.sci", false},
        CasNomFichier{"debutSansSuite", "a\xC3.sci", "a\\xC3.sci", false},
        CasNomFichier{"barreInverse", "a\\b.sci", "a\\x5Cb.sci", true}),
    tables::NomDuCas());

// The directory counts too: a loader reads it back from Scilab, which
// cannot open it.
TEST(ExportScilabDossier, DossierQuiNEstPasDeLUtf8) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows names are UTF-16: any directory is text";
#else
    const DossierTemporaire dossier;
    const std::filesystem::path ici = std::filesystem::current_path();
    std::filesystem::create_directory(dossier.chemin() / "\xE9t\xE9");
    // The bad bytes are in the current directory alone, while the export receives the plain name
    // f.sci. The refusal therefore depends on the name being completed into a full path before it
    // is checked.
    std::filesystem::current_path(dossier.chemin() / "\xE9t\xE9");
    const Grille1D grille(-1.0, 1.0, 11);
    const FoncNum1D carres(&grille, carre);
    bool ok = true;
    const Console console =
        capturer([&] { ok = carres.exportScilabBin("f.sci"); });
    // The current directory belongs to the whole process, so it is put back before the checks and
    // before the temporary directory goes out of scope.
    std::filesystem::current_path(ici);
    EXPECT_FALSE(ok);
    EXPECT_EQ(console.erreurs, "nom de fichier invalide : \"" +
                                   commeCite(dossier.chemin().string()) +
                                   "/\\xE9t\\xE9/f.sci\" n'est pas du texte "
                                   "UTF-8 !\n");
    EXPECT_TRUE(std::filesystem::is_empty(dossier.chemin() / "\xE9t\xE9"));
#endif
}

// "a\0b.sci" would open a file a, and the binary export would write both
// files into it.
TEST_F(ExportScilab, NomAvecOctetNulRefuse) {
    // The length 7 is needed: built from the literal alone, the string would stop at the null byte
    // and hold just "a".
    const std::string nom = dossier / std::string("a\0b.sci", 7);
    const std::string attendu = "nom de fichier invalide : \"" +
                                commeCite(texteUtf8(dossier.chemin())) +
                                "/a\\x00b.sci\" contient un octet nul !\n";
    bool texte = true;
    bool binaire = true;
    const Console console = capturer([&] {
        texte = carres.exportScilab(nom);
        binaire = carres.exportScilabBin(nom);
    });
    EXPECT_FALSE(texte);
    EXPECT_FALSE(binaire);
    EXPECT_EQ(console.sortie, "");
    EXPECT_EQ(console.erreurs, attendu + attendu);
    EXPECT_TRUE(std::filesystem::is_empty(dossier.chemin()));
}

// A name the directory cannot hold, and one named like an export's
// temporaries or locks (which the next export into the directory would
// remove): refused, said as such, before anything is written. A script of
// 255 bytes is taken, its data file too; one whose data file's name would
// be too long is refused for it.
TEST_F(ExportScilab, NomsRefusesAvantToutEcrit) {
    struct Cas {
        std::string fichier;
        bool texte;  // whether the text export takes it
        std::string message;
    };
    const std::string longNom = std::string(252, 'a') + ".sci";  // 256 bytes
    const std::string dataLong =
        std::string(250, 'a') + ".bin";  // its .bin.bin
    const std::string motif = "nom de fichier trop long : \"";
    const std::vector<Cas> table = {
        {longNom, false,
         motif + commeCite(dossier / longNom) +
             "\" en a 256 octets, le dossier en prend 255 !\n"},
        {dataLong, true,
         motif + commeCite(dossier / (dataLong + ".bin")) +
             "\" en a 258 octets, le dossier en prend 255 !\n"},
        {".foncnum-0123456789abcdef.tmp", false,
         "nom de fichier r\xE9serv\xE9 : \"" +
             commeCite(dossier / ".foncnum-0123456789abcdef.tmp") +
             "\" est celui d'un fichier temporaire d'export, que le prochain "
             "export effacerait !\n"},
        {".foncnum-fedcba9876543210.verrou", false,
         "nom de fichier r\xE9serv\xE9 : \"" +
             commeCite(dossier / ".foncnum-fedcba9876543210.verrou") +
             "\" est celui d'un fichier temporaire d'export, que le prochain "
             "export effacerait !\n"},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.fichier);
        bool texte = !c.texte, binaire = true;
        const Console console = capturer([&] {
            texte = carres.exportScilab(dossier / c.fichier);
            if (c.texte) std::filesystem::remove(dossier / c.fichier);
            binaire = carres.exportScilabBin(dossier / c.fichier);
        });
        EXPECT_EQ(texte, c.texte);
        EXPECT_FALSE(binaire);
        EXPECT_EQ(console.sortie, c.texte ? "fichier fini\n" : "");
        EXPECT_EQ(console.erreurs, c.texte ? c.message : c.message + c.message);
        EXPECT_TRUE(std::filesystem::is_empty(dossier.chemin()));
    }
#ifndef _WIN32
    // 255 bytes: taken, by both (on Windows the whole path would pass the
    // 260 characters of its older programs).
    const std::string juste = std::string(251, 'b') + ".sci";
    bool ok = false;
    capturer([&] {
        ok = carres.exportScilab(dossier / juste) &&
             carres.exportScilabBin(dossier / juste);
    });
    EXPECT_TRUE(ok);
#endif
}

// More values as text than Scilab loads in 10 s and 2 GB: written all the
// same, then said once, the binary export named; at the limit, nothing.
TEST(ExportTexte, VolumineuxDitEtEcrit) {
    const DossierTemporaire dossier;
    struct Cas {
        std::size_t points;
        bool figure;
        std::string dit;
    };
    const std::string fin =
        " valeurs \xE9"
        "crites en texte, plus que les ";
    const std::vector<Cas> table = {
        {1000000, true, ""},
        {1000001, true,
         "export volumineux : 2000002" + fin +
             "2000000 que Scilab charge en 10 s et 2 Go ; exportScilabBin les "
             "charge en moins d'une seconde.\n"},
        {200000, false, ""},
        {200001, false,
         "export volumineux : 400002" + fin +
             "400000 que Scilab charge en 10 s et 2 Go ; exportScilabBin les "
             "charge en moins d'une seconde.\n"},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.points);
        const Grille1D grille(0.0, 1.0, static_cast<int>(c.points));
        const FoncNum1D f(&grille, std::vector<double>(c.points, 0.5));
        Figure1D figure;
        figure.ajouter(f, "f", "");
        bool ok = false;
        const Console console = capturer([&] {
            ok = c.figure ? figure.exportScilab(dossier / "v.sci")
                          : f.exportScilab(dossier / "v.sci");
        });
        EXPECT_TRUE(ok);
        EXPECT_EQ(console.sortie, "fichier fini\n");
        EXPECT_EQ(console.erreurs, c.dit);
        EXPECT_GT(std::filesystem::file_size(dossier / "v.sci"), c.points);
    }
}

// Has the shape of the preparing functions in the table below, but ignores both arguments: an
// empty name lies in no directory.
std::string nomVide(const DossierTemporaire&, const std::string&) { return ""; }

class ExportImpossible : public TableEchecs {};

// The name given to the export and the path handed to verifierEchec are separate, because some
// cases, such as the empty name, export to something other than test.sci in the directory.
TEST_P(ExportImpossible, RapporteLErreurEtNeChangeRien) {
    const std::string nom = preparer("test.sci");
    const Grille1D grille(-1.0, 1.0, 11);
    const FoncNum1D fonction(&grille, carre);
    verifierEchec([&] { return fonction.exportScilab(nom); },
                  dossier / "test.sci");
}

// The cases tell two stages apart: a target that cannot be opened expects kOuverture, a disk that
// fills up expects kEcriture.
INSTANTIATE_TEST_SUITE_P(
    Cas, ExportImpossible,
    testing::Values(
        CasEchec{"dossierInexistant", dansUnDossierAbsent, kOuverture},
        CasEchec{"nomQuiEstUnDossier", dejaUnDossier, kOuverture},
        CasEchec{"nomVide", nomVide, kOuverture},
        CasEchec{"dossierEnLectureSeule", dansUnDossierEnLectureSeule,
                 kOuverture, sansDossierEnLectureSeule},
        CasEchec{"ancienDansUnDossierEnLectureSeule",
                 ancienDansUnDossierEnLectureSeule, kOuverture,
                 sansDossierEnLectureSeule},
        CasEchec{"ancienEnLectureSeule", ancienEnLectureSeule, kOuverture,
                 sansDossierEnLectureSeule},
        CasEchec{"disquePlein", versDisquePlein, kEcriture, sansDisquePlein},
        // The 1 MiB partial script over the previous one, measured before.
        CasEchec{"disquePleinSousLAncien", ancienFichier, kEcriture,
                 sansLimiteDeTaille, 64}),
    tables::NomDuCas());

#if defined(_GLIBCXX_HAS_GTHREADS) || !defined(__GLIBCXX__)
// Two threads exporting at once: each message and its line end leave in
// one write, so no two messages ever share a line.
TEST(MessagesDeLExport, UneLigneParMessageEntreDeuxFils) {
    const DossierTemporaire dossier;
    const Grille1D grille(0.0, 1.0, 2);
    const FoncNum1D fonction(&grille, std::vector<double>{1.0, 2.0});
    constexpr int kExports = 2000;
    const Console console = capturer([&] {
        const auto exporter = [&](const std::string& nom) {
            for (int i = 0; i < kExports; ++i) {
                // The directory absent is not created, so this call fails at opening and puts one
                // message on standard error.
                static_cast<void>(fonction.exportScilab(dossier / "absent/a"));
                if (i % 10 == 0) {
                    // Each thread has its own file name, so the two do not compete for one target;
                    // what they share is the console.
                    static_cast<void>(fonction.exportScilab(dossier / nom));
                }
            }
        };
        std::thread un(exporter, "un.sci");
        std::thread deux(exporter, "deux.sci");
        // Both joins belong inside the captured block: the threads write to the captured streams
        // and use locals by reference.
        un.join();
        deux.join();
    });
    std::string attenduErreurs;
    std::string attenduSortie;
    // Over 4000 rounds this gives 4000 errors and 400 successes, that is 2000 and 200 per thread.
    // Messages on one stream are identical, so the order in which the threads take turns does not
    // matter. kOuverture already carries its line end.
    for (int i = 0; i < 2 * kExports; ++i) {
        attenduErreurs += kOuverture;
        if (i % 10 == 0) attenduSortie += "fichier fini\n";
    }
    EXPECT_EQ(console.erreurs, attenduErreurs);
    EXPECT_EQ(console.sortie, attenduSortie);
}
#endif

}  // namespace
