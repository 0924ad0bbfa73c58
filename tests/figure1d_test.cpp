// Figures: the script's exact text, the refusals, the copies taken, and the
// binary variant's data and failures.
#include <foncnum/Figure1D.h>
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/console.h"
#include "support/doubles.h"
#include "support/echecs.h"
#include "support/fichiers.h"
#include "support/scripts_gardes.h"
#include "support/tables.h"
#include "support/textes_attendus.h"

namespace {

using tables::operator<<;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// Shared by the frame cases: the message is the same whichever bound is at fault. It has no line
// end, like the other messages of the refusal table.
const char kCadreInvalide[] =
    "cadre invalide : il faut xmin < xmax et ymin < ymax, finis, et "
    "positifs sur un axe logarithmique !";

// Two curves on different grids, one drawn as markers; every setting used.
class FigureDeDeuxCourbes : public testing::Test {
  protected:
    // The body runs once all members are built, so it may use the curves and the figure together.
    // The order of the two additions fixes the numbering in the script: fine becomes _x1, _y1 and
    // _h(1), noeuds becomes _x2, _y2 and _h(2).
    FigureDeDeuxCourbes() {
        figure.titre("Ph\xC3\xA9nom\xC3\xA8ne de Runge");
        figure.etiquettes("x", "y = f(x)");
        figure.echelleLog(false, true);
        // The lower y bound must be positive, because the line above makes the y axis logarithmic.
        figure.cadre(-1, 1, 1e-3, 2);
        figure.ajouter(fine, "f", "1/(1+25x\xC2\xB2)");
        // Trace::points turns into line_mode off and mark_mode on in the drawing, where the first
        // curve gets a thickness instead.
        figure.ajouter(noeuds, "n3", "n\xC5\x93uds", Trace::points);
    }

    // With an integer as third argument the grid takes a number of points: -1, 0 and 1.
    const Grille1D grilleFine{-1.0, 1.0, 3};
    // With a double as third argument the grid takes a step: 0.25 from 0 to 0.75 gives four
    // points. Writing 1 instead of 1.0 in such a place would select the other meaning.
    const Grille1D grilleNoeuds{0.0, 0.75, 0.25};
    const FoncNum1D fine{&grilleFine, std::vector<double>{0.1, 1.0, 1e-20}};
    // Awkward values on purpose of coverage: the logarithmic filter _y>0 drops negative zero and
    // NaN, and isinf drops the infinity, so just the last point, at 0.75, is drawn. The data
    // themselves keep all four values.
    const FoncNum1D noeuds{&grilleNoeuds,
                           std::vector<double>{-0.0, kNaN, kInf, 1.0 / 3}};
    Figure1D figure;
    DossierTemporaire dossier;
};

TEST_F(FigureDeDeuxCourbes, ScriptExact) {
    bool ok = false;
    const Console console =
        capturer([&] { ok = figure.exportScilab(dossier / "runge.sci"); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(console.sortie, "fichier fini\n");
    // -0 on the log axis and the infinity; NaN is a break in the line.
    EXPECT_EQ(console.erreurs,
              "la courbe n3 : 2 points sur 4 ne sont pas dessin\xE9s (infinis, "
              "ou nuls ou n\xE9gatifs sur un axe logarithmique).\n");
    comparerAuScriptGarde(lireFichier(dossier / "runge.sci"),
                          "deux_courbes.sci");
}

TEST_F(FigureDeDeuxCourbes, ScriptBinaireEtDonnees) {
    bool ok = false;
    const Console console =
        capturer([&] { ok = figure.exportScilabBin(dossier / "runge.sci"); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(console.sortie, "fichier fini\n");
    const std::string octets = lireFichier(dossier / "runge.bin");
    ASSERT_EQ(octets.size(), 14 * 8 + 24 + 9 + 4 + 8);
    // The mark: the checksum, a random identity, then the script's name, its
    // length and the signature.
    const std::string marque = octets.substr(14 * 8);
    EXPECT_EQ(marque.substr(24),
              "runge.sci" + std::string("\x09\0\0\0", 4) + "foncnum1");
    comparerAuScriptGarde(sansIdentite(lireFichier(dossier / "runge.sci")),
                          "deux_courbes_bin.sci");
    const std::vector<double> lus = lireDoubles(octets.substr(0, 14 * 8));
    const std::vector<double> attendus = {
        -1, 0, 1, 0.1, 1, 1e-20, 0, 0.25, 0.5, 0.75, -0.0, kNaN, kInf, 1.0 / 3};
    ASSERT_EQ(lus.size(), attendus.size());
    for (std::size_t i = 0; i < lus.size(); ++i) {
        EXPECT_TRUE(memeDouble(lus[i], attendus[i])) << "double " << i;
    }
}

// The legend's corner and entries as the script writes them: the lower
// left, when only it is free; and with a curve left out before the drawn
// ones, each entry beside its own curve's handle, the left-out one in none.
TEST(Figure1D, LegendeEcriteCommeDecidee) {
    Figure1D coins;
    coins.ajouter({0, 1, 1}, {1, 1, 0}, "p", "points", Trace::points);
    Figure1D exclue;
    exclue.ajouter({-DBL_MAX, DBL_MAX}, {0, 1}, "e", "exclue");
    exclue.ajouter({0, 1}, {0, 1}, "d",
                   "dessin\xC3\xA9"
                   "e");
    exclue.ajouter({0, 1}, {1, 0}, "f", "autre");
    const DossierTemporaire dossier;
    capturer([&] {
        ASSERT_TRUE(coins.exportScilab(dossier / "c.sci"));
        ASSERT_TRUE(exclue.exportScilab(dossier / "e.sci"));
    });
    EXPECT_NE(
        lireFichier(dossier / "c.sci").find("legend(_h,_l,\"in_lower_left\");"),
        std::string::npos);
    const std::string e = lireFichier(dossier / "e.sci");
    // In this order, each once.
    std::size_t depuis = 0;
    for (const char* fragment :
         {"la courbe e n''est pas dessin", "_x=_d(3);", "_h(1)=gce()",
          "_x=_d(5);", "_h(2)=gce()", "_l=emptystr(2,1);",
          "_t=\"dessin\xC3\xA9"
          "e\";",
          "_l(1)=_t;", "_t=\"autre\";", "_l(2)=_t;", "legend(_h,_l,"}) {
        const std::size_t ici = e.find(fragment, depuis);
        ASSERT_NE(ici, std::string::npos) << fragment << " after " << depuis;
        depuis = ici + 1;
    }
    EXPECT_EQ(e.find("_t=\"exclue\";"), std::string::npos);
}

// Rows of 1000 numbers, then the remainder: linear time in Scilab.
TEST(Figure1D, LignesDeMilleNombres) {
    // 2500 points with a step of 1 make the value equal to its index, so the first number of a row
    // shows where the row was cut: 1, 1001, 2001.
    const Grille1D grille(1.0, 2500.0, 2500);
    const FoncNum1D f(&grille, [](double x) { return x; });
    Figure1D figure;
    figure.ajouter(f, "f", "");
    const DossierTemporaire dossier;
    // An ASSERT inside the lambda leaves the lambda alone; the test goes on after the capture.
    capturer([&] { ASSERT_TRUE(figure.exportScilab(dossier / "f.sci")); });
    const std::string texte = lireFichier(dossier / "f.sci");
    for (const char* debut :
         {"  _x1(1:1000)=[ 1 2 ", "  _x1(1001:2000)=[ 1001 ",
          "  _x1(2001:2500)=[ 2001 ", " 2499 2500 ];"}) {
        EXPECT_NE(texte.find(debut), std::string::npos) << debut;
    }
    // The last row ends at 2500, so no further range may be opened after it.
    EXPECT_EQ(texte.find("(2501:"), std::string::npos);
}

// What was added is a copy: the curve and its grid may go, the figure
// stays; and a copied figure is independent, either way.
TEST(Figure1D, CopieLesCourbesAjoutees) {
    Figure1D figure;
    {
        const auto grille = std::make_unique<Grille1D>(0.0, 1.0, 2);
        const auto f = std::make_unique<FoncNum1D>(grille.get(),
                                                   std::vector<double>{5, 6});
        figure.ajouter(*f, "f", "f");
    }
    Figure1D copie = figure;
    const Grille1D autre(0.0, 1.0, 1);
    copie.ajouter(FoncNum1D(&autre, std::vector<double>{7}), "g", "g");
    const DossierTemporaire dossier;
    capturer([&] {
        ASSERT_TRUE(figure.exportScilab(dossier / "a.sci"));
        ASSERT_TRUE(copie.exportScilab(dossier / "b.sci"));
    });
    const std::string a = lireFichier(dossier / "a.sci");
    EXPECT_NE(a.find("_x1(1:2)=[ 0 1 ];"), std::string::npos);
    EXPECT_NE(a.find("_y1(1:2)=[ 5 6 ];"), std::string::npos);
    EXPECT_NE(a.find("[f]=%foncnum_d(:);"), std::string::npos);
    EXPECT_NE(lireFichier(dossier / "b.sci").find("[f,g]=%foncnum_d(:);"),
              std::string::npos);
    // Assignment copies every setting and curve, into a figure that had
    // its own.
    Figure1D affectee;
    affectee.titre("autre");
    affectee.ajouter(FoncNum1D(&autre, std::vector<double>{1}), "h", "h");
    affectee = copie;
    capturer([&] { ASSERT_TRUE(affectee.exportScilab(dossier / "c.sci")); });
    EXPECT_EQ(lireFichier(dossier / "c.sci"), lireFichier(dossier / "b.sci"));
    // A change to the figure copied from shows in neither copy.
    figure.titre("chang\xC3\xA9");
    figure.ajouter(FoncNum1D(&autre, std::vector<double>{8}), "k", "k");
    capturer([&] {
        ASSERT_TRUE(copie.exportScilab(dossier / "d.sci"));
        ASSERT_TRUE(affectee.exportScilab(dossier / "e.sci"));
    });
    EXPECT_EQ(lireFichier(dossier / "d.sci"), lireFichier(dossier / "b.sci"));
    EXPECT_EQ(lireFichier(dossier / "e.sci"), lireFichier(dossier / "b.sci"));
}

// Moves take the content whole, allocate nothing, throw nothing; the
// moved-from figure is empty (refused as such) and usable again; a copy of
// it is empty too.
TEST(Figure1D, DeplacementsEtCopiesDUneFigureVidee) {
    // The standard containers rely on this: a growing vector moves its elements instead of copying
    // them only when the move cannot throw, or when no copy exists.
    static_assert(std::is_nothrow_move_constructible_v<Figure1D> &&
                  std::is_nothrow_move_assignable_v<Figure1D>);
    const Grille1D grille(0.0, 1.0, 2);
    const FoncNum1D f(&grille, std::vector<double>{5, 6});
    Figure1D source;
    source.ajouter(f, "f", "f");
    // The content travels from source to deplacee, then to affectee, where it replaces the curve
    // g. The script of affectee must therefore end up with f alone.
    Figure1D deplacee(std::move(source));
    Figure1D affectee;
    affectee.ajouter(f, "g", "g");
    affectee = std::move(deplacee);
    // Reading source after its move is intended: the figure promises to be empty then, which is
    // more than the unspecified state the standard library leaves.
    const Figure1D copieDeVide = source;
    Figure1D affecteeDeVide;
    affecteeDeVide.ajouter(f, "h", "h");
    // Assigning an emptied figure must also erase what the target had, here the curve h.
    affecteeDeVide = deplacee;
    const DossierTemporaire dossier;
    // Four ways to become empty: moved from by construction, moved from by assignment, copied from
    // an empty figure, and assigned from one.
    const std::vector<const Figure1D*> vides = {&source, &deplacee,
                                                &copieDeVide, &affecteeDeVide};
    for (const Figure1D* vide : vides) {
        bool ok = true;
        const Console console =
            capturer([&] { ok = vide->exportScilab(dossier / "v.sci"); });
        EXPECT_FALSE(ok);
        EXPECT_EQ(console.erreurs,
                  "figure vide : aucune courbe \xE0 tracer !\n");
    }
    // The emptied figure takes a new curve; its script must name k alone, with no trace of f.
    source.ajouter(f, "k", "k");
    capturer([&] {
        ASSERT_TRUE(affectee.exportScilab(dossier / "a.sci"));
        ASSERT_TRUE(source.exportScilab(dossier / "s.sci"));
    });
    EXPECT_NE(lireFichier(dossier / "a.sci").find("[f]=%foncnum_d(:);"),
              std::string::npos);
    EXPECT_NE(lireFichier(dossier / "s.sci").find("[k]=%foncnum_d(:);"),
              std::string::npos);
}

// A refused figure: false, one message on standard error, no file at all.
struct CasRefus {
    const char* nom;
    // A plain function pointer, so the lambdas of the table must capture nothing. It receives an
    // empty figure and a valid curve of three points, and makes the figure wrong.
    void (*preparer)(Figure1D&, const FoncNum1D&);
    const char* message;
};

class FigureRefusee : public testing::TestWithParam<CasRefus> {};

// The preparation goes through even with bad values: the setters take them as they come, and the
// refusal is checked on the finished figure, where settings that depend on one another can be
// judged together.
TEST_P(FigureRefusee, RienNEstEcrit) {
    const Grille1D grille(0.0, 1.0, 3);
    const FoncNum1D f(&grille, std::vector<double>{1, 2, 3});
    Figure1D figure;
    GetParam().preparer(figure, f);
    verifierFigureRefusee(figure, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FigureRefusee,
    testing::Values(
        CasRefus{"vide", [](Figure1D&, const FoncNum1D&) {},
                 "figure vide : aucune courbe \xE0 tracer !"},
        CasRefus{
            "chiffreEnTete",
            [](Figure1D& g, const FoncNum1D& f) { g.ajouter(f, "5p", ""); },
            "nom de courbe invalide : \"5p\" (une lettre ASCII, puis des "
            "lettres, des chiffres ou _) !"},
        CasRefus{"nomVide",
                 [](Figure1D& g, const FoncNum1D& f) { g.ajouter(f, "", ""); },
                 "nom de courbe invalide : \"\" (une lettre ASCII, puis des "
                 "lettres, des chiffres ou _) !"},
        CasRefus{
            "soulignementEnTete",
            [](Figure1D& g, const FoncNum1D& f) { g.ajouter(f, "_x1", ""); },
            "nom de courbe invalide : \"_x1\" (une lettre ASCII, puis des "
            "lettres, des chiffres ou _) !"},
        // One byte more than Scilab reads in a name.
        CasRefus{"nomTropLong",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, std::string(16383, 'n'), "");
                 },
                 "nom de courbe trop long : \"nnnnnnnnnnnnnnnnnnnn\"... a "
                 "16383 caract\xE8res (Scilab en lit 16382 au plus) !"},
        CasRefus{"codeDansLeNom",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "a=1;unix(\"touch PIRATE\")\n", "");
                 },
                 "nom de courbe invalide : \"a=1;unix(\\x22touch "
                 "PIRATE\\x22)\\x0A\" (une lettre ASCII, puis des lettres, des "
                 "chiffres ou _) !"},
        CasRefus{"delEtBarreOblique",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "a\x7F\\b", "");
                 },
                 "nom de courbe invalide : \"a\\x7F\\x5Cb\" (une lettre "
                 "ASCII, puis des lettres, des chiffres ou _) !"},
        CasRefus{
            "lettreAccentuee",
            [](Figure1D& g, const FoncNum1D& f) {
                g.ajouter(f, "\xC3\xA9t\xC3\xA9", "");
            },
            "nom de courbe invalide : \"\\xC3\\xA9t\\xC3\\xA9\" (une lettre "
            "ASCII, puis des lettres, des chiffres ou _) !"},
        CasRefus{"motCle",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.ajouter(f, "end", "");
                 },
                 "nom de courbe r\xE9serv\xE9 : \"end\" est un mot-cl\xE9 de "
                 "Scilab, un nom qu'il prot\xE8ge ou une fonction que le "
                 "script appelle !"},
        CasRefus{
            "fonctionAppelee",
            [](Figure1D& g, const FoncNum1D& f) {
                g.ajouter(f, "lasterror", "");
            },
            "nom de courbe r\xE9serv\xE9 : \"lasterror\" est un mot-cl\xE9 de "
            "Scilab, un nom qu'il prot\xE8ge ou une fonction que le script "
            "appelle !"},
        CasRefus{"enDouble",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p5", "");
                     g.ajouter(f, "p11", "");
                     g.ajouter(f, "p5", "");
                 },
                 "nom de courbe en double : \"p5\" !"},
        CasRefus{
            "cadreInverse",
            [](Figure1D& g, const FoncNum1D& f) {
                g.ajouter(f, "p", "");
                g.cadre(1, -1, 0, 1);
            },
            "cadre invalide : il faut xmin < xmax et ymin < ymax, finis, et "
            "positifs sur un axe logarithmique !"},
        CasRefus{
            "cadreNaN",
            [](Figure1D& g, const FoncNum1D& f) {
                g.ajouter(f, "p", "");
                g.cadre(0, 1, kNaN, 1);
            },
            "cadre invalide : il faut xmin < xmax et ymin < ymax, finis, et "
            "positifs sur un axe logarithmique !"},
        CasRefus{
            "cadreNulSurAxeLog",
            [](Figure1D& g, const FoncNum1D& f) {
                g.ajouter(f, "p", "");
                g.echelleLog(true, false);
                g.cadre(0, 1, -1, 1);
            },
            "cadre invalide : il faut xmin < xmax et ymin < ymax, finis, et "
            "positifs sur un axe logarithmique !"},
        CasRefus{"cadreDeLargeurNulle",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.cadre(1, 1, 0, 1);
                 },
                 kCadreInvalide},
        CasRefus{"cadreDeHauteurNulle",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.cadre(0, 1, 2, 2);
                 },
                 kCadreInvalide},
        CasRefus{"largeurNulle",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.taille(0, 460);
                 },
                 "taille invalide : 0 x 460 pixels (de 1 \xE0 10000 sur "
                 "chaque c\xF4t\xE9) !"},
        CasRefus{"hauteurNegative",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.taille(610, -1);
                 },
                 "taille invalide : 610 x -1 pixels (de 1 \xE0 10000 sur "
                 "chaque c\xF4t\xE9) !"},
        CasRefus{"policeTropGrande",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.police(101);
                 },
                 "police invalide : 101 points (de 1 \xE0 100, ou 0 pour "
                 "suivre la taille de l'image) !"},
        CasRefus{"tropLarge",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.taille(10001, 10000);
                 },
                 "taille invalide : 10001 x 10000 pixels (de 1 \xE0 10000 sur "
                 "chaque c\xF4t\xE9) !"},
        CasRefus{"borneSuperieureInfinie",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.cadre(0, kInf, 0, 1);
                 },
                 kCadreInvalide},
        // The y bounds are checked against the y axis's scale.
        CasRefus{"cadreNulSurAxeLogY",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.echelleLog(false, true);
                     g.cadre(-1, 1, 0, 1);
                 },
                 kCadreInvalide},
        CasRefus{"enDoubleCoteACote",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.ajouter(f, "q", "");
                     g.ajouter(f, "q", "");
                 },
                 "nom de courbe en double : \"q\" !"},
        CasRefus{"longueursDifferentes",
                 [](Figure1D& g, const FoncNum1D&) {
                     g.ajouter({1, 2, 3}, {1, 2}, "e", "");
                 },
                 "courbe invalide : \"e\" a 3 abscisses et 2 ordonn\xE9"
                 "es (il en faut autant, et au moins une) !"},
        CasRefus{"donneesVides",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.ajouter({}, {}, "e", "");
                 },
                 "courbe invalide : \"e\" a 0 abscisses et 0 ordonn\xE9"
                 "es (il en faut autant, et au moins une) !"},
        CasRefus{"titreAvecNul",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.titre(std::string("a\0b", 3));
                 },
                 "texte invalide : le titre contient un octet nul !"},
        CasRefus{"etiquetteAvecNul",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.etiquettes("x", std::string("\0", 1));
                 },
                 "texte invalide : l'\xE9tiquette de l'axe y contient un "
                 "octet nul !"},
        CasRefus{"legendeAvecNul",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", std::string("\0", 1));
                 },
                 "texte invalide : la l\xE9gende de \"p\" contient un octet "
                 "nul !"},
        // Not UTF-8, which Scilab would show as other letters: a text in
        // ISO 8859-1, a lone byte, a sequence cut short.
        CasRefus{"titreEnLatin1",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.titre("Ph\xE9nom\xE8ne de Runge");
                 },
                 "texte invalide : le titre n'est pas du texte UTF-8 !"},
        CasRefus{"etiquetteCoupee",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.etiquettes("x \xC3", "y");
                 },
                 "texte invalide : l'\xE9tiquette de l'axe x n'est pas du "
                 "texte UTF-8 !"},
        CasRefus{
            "legendeOctetFF",
            [](Figure1D& g, const FoncNum1D& f) { g.ajouter(f, "p", "\xFF"); },
            "texte invalide : la l\xE9gende de \"p\" n'est pas du "
            "texte UTF-8 !"},
        CasRefus{"styleSansCourbe",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.style("q", Style{});
                 },
                 "style sans courbe : aucune courbe ne s'appelle \"q\" !"},
        CasRefus{"couleurInconnue",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.style("p", Style{"rouge vif"});
                 },
                 "couleur inconnue pour la courbe \"p\" : \"rouge vif\" "
                 "(noir, bleu, rouge, vert, orange, violet, gris, cyan, "
                 "magenta, jaune ou #RRGGBB) !"},
        CasRefus{"couleurHexaInvalide",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.style("p", Style{"#12345G"});
                 },
                 "couleur inconnue pour la courbe \"p\" : \"#12345G\" "
                 "(noir, bleu, rouge, vert, orange, violet, gris, cyan, "
                 "magenta, jaune ou #RRGGBB) !"},
        CasRefus{"epaisseurNaN",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     Style s;
                     s.epaisseur = kNaN;
                     g.style("p", s);
                 },
                 "style invalide pour la courbe \"p\" : l'\xE9paisseur et la "
                 "taille des marqueurs vont de 0 \xE0 100 !"},
        CasRefus{"marqueurTropGrand",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     Style s;
                     s.tailleMarqueur = 101;
                     g.style("p", s);
                 },
                 "style invalide pour la courbe \"p\" : l'\xE9paisseur et la "
                 "taille des marqueurs vont de 0 \xE0 100 !"}),
    tables::NomDuCas());

// Open and write failures, as for the other exports.
class FigureImpossible : public TableEchecs {};

// The target is prepared once and then serves both exports, so the first failure must leave it in
// a state where the second meets the same obstacle.
TEST_P(FigureImpossible, RapporteLErreurEtRendFaux) {
    const std::string nom = preparer("f.sci");
    const Grille1D grille(0.0, 1.0, 1000);
    // The identity over 1000 points gives 2 x 1000 x 8 = 16,000 bytes in the binary export, and
    // more as text, since most values are long fractions.
    const FoncNum1D f(&grille, [](double x) { return x; });
    Figure1D figure;
    figure.ajouter(f, "f", "f");
    for (bool binaire : {false, true}) {
        // A device takes no data beside it: refused before any writing, as
        // ExportScilabBin.CibleQuiNEstPasUnFichier checks.
        if (binaire && std::filesystem::is_character_file(nom)) continue;
        // Adds the kind of export to any failure reported inside verifierEchec, which is called
        // from the same line for both.
        SCOPED_TRACE(binaire ? "binaire" : "texte");
        verifierEchec(
            [&] {
                return binaire ? figure.exportScilabBin(nom)
                               : figure.exportScilab(nom);
            },
            dossier / "f.sci");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FigureImpossible,
    testing::Values(
        CasEchec{"dossierInexistant", dansUnDossierAbsent, kOuverture},
        CasEchec{"nomQuiEstUnDossier", dejaUnDossier, kOuverture},
        CasEchec{"disquePlein", versDisquePlein, kEcriture, sansDisquePlein},
        CasEchec{"disquePleinSousLAncien", ancienFichier, kEcriture,
                 sansLimiteDeTaille, 4096},
        CasEchec{"ancienEnLectureSeule", ancienEnLectureSeule, kOuverture,
                 sansDossierEnLectureSeule}),
    tables::NomDuCas());

// Names at the edges of the accepted ranges, and names of Scilab functions
// that the script no longer calls once the structs exist, are accepted.
TEST(Figure1D, NomsAcceptes) {
    // A, Z, a, z, 0 and 9 are the ends of the accepted character ranges, where a wrong comparison
    // would show first. The functions called while drawing, such as plot2d and legend, can be used
    // as names because the final assignment comes after the drawing.
    const char* noms[] = {"A",      "Z",      "a",     "z",     "a0",   "z9",
                          "Zz_9",   "x_",     "abs",   "min",   "size", "ascii",
                          "legend", "plot2d", "abort", "global"};
    const Grille1D grille(0.0, 1.0, 2);
    const FoncNum1D f(&grille, std::vector<double>{1, 2});
    const DossierTemporaire dossier;
    std::vector<std::string> tous(std::begin(noms), std::end(noms));
    // As long as Scilab reads.
    tous.push_back(std::string(16382, 'n'));
    for (const std::string& nom : tous) {
        Figure1D figure;
        // The name also serves as legend, so the longest one puts a text of 16382 bytes through
        // the cutting into pieces as well.
        figure.ajouter(f, nom, nom);
        bool ok = false;
        capturer([&] { ok = figure.exportScilab(dossier / "n.sci"); });
        EXPECT_TRUE(ok) << nom;
    }
}

// The script of one figure, written in memory.
std::string scriptDe(const Figure1D& figure) {
    const DossierTemporaire dossier;
    capturer([&] { EXPECT_TRUE(figure.exportScilab(dossier / "s.sci")); });
    // The string is read before the temporary directory is destroyed, so callers receive text that
    // no longer depends on any file.
    return lireFichier(dossier / "s.sci");
}

// The search resumes one character after each match, so overlapping matches count: "aa" is found
// twice in "aaa".
std::size_t compter(const std::string& texte, const std::string& motif) {
    std::size_t n = 0;
    for (std::size_t i = texte.find(motif); i != std::string::npos;
         i = texte.find(motif, i + 1)) {
        ++n;
    }
    return n;
}

TEST(Figure1D, DixSeptCouleursDistinctes) {
    Figure1D figure;
    for (int k = 0; k < 17; ++k) {
        // The values differ from curve to curve but have no part in the check, which looks at the
        // colours given in order of addition.
        figure.ajouter({0, 1}, {0, double(k)}, "c" + std::to_string(k), "");
    }
    const std::string script = scriptDe(figure);
    std::set<std::string> couleurs;
    for (std::size_t i = script.find("=color("); i != std::string::npos;
         i = script.find("=color(", i + 1)) {
        // Keeps the text from =color( up to the closing parenthesis, for example
        // =color(31,119,180. The set merges equal triplets, so 17 entries mean no colour came
        // back.
        couleurs.insert(script.substr(i, script.find(')', i) - i));
    }
    EXPECT_EQ(couleurs.size(), 17u);
}

// A curve drawn as its style asks: colour by name or #RRGGBB, width,
// dashes, marker and its size; the one on top drawn after the others, each
// keeping its place in the legend; a later style for a name replacing an
// earlier one.
TEST(Figure1D, StyleDeChaqueCourbe) {
    Figure1D figure;
    figure.ajouter({0, 1}, {0, 1}, "exacte", "exacte");
    figure.ajouter({0, 1}, {0, 2}, "euler", "Euler", Trace::points);
    figure.style("exacte", Style{"bleu"});
    Style reference;
    reference.couleur = "rouge";
    reference.epaisseur = 3.5;
    reference.tirets = Tirets::tirets;
    reference.dessus = true;
    figure.style("exacte", reference);
    Style euler;
    euler.couleur = "#0a0B0c";
    euler.marqueur = Marqueur::croix;
    euler.tailleMarqueur = 8;
    figure.style("euler", euler);
    // Lines compared without their indentation, nor Windows' CR.
    std::string script;
    {
        std::istringstream lignes(scriptDe(figure));
        std::string ligne;
        while (std::getline(lignes, ligne)) {
            if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
            script += ligne.substr(std::min(ligne.find_first_not_of(' '),
                                            ligne.size())) +
                      "\n";
        }
    }
    const std::size_t premiere = script.find("_h(2)=gce().children(1);");
    const std::size_t seconde = script.find("_h(1)=gce().children(1);");
    ASSERT_NE(premiere, std::string::npos);
    ASSERT_NE(seconde, std::string::npos);
    EXPECT_LT(premiere, seconde) << "the reference on top, drawn last";
    EXPECT_NE(script.find("_h(1).foreground=color(214,39,40);\n"
                          "_h(1).thickness=3.5;\n"
                          "_h(1).line_style=2;\n"),
              std::string::npos)
        << script;
    EXPECT_NE(script.find("_h(2).foreground=color(10,11,12);\n"
                          "_h(2).line_mode=\"off\";\n"
                          "_h(2).mark_mode=\"on\";\n"
                          "_h(2).mark_style=2;\n"
                          "_h(2).mark_size_unit=\"point\";\n"
                          "_h(2).mark_size=8;\n"),
              std::string::npos)
        << script;
    EXPECT_NE(script.find("legend(_h,_l,"), std::string::npos);
    EXPECT_NE(script.find("_l(1)=_t;"), std::string::npos);
}

// What is drawn only as asked: the log filters, the texts that are not
// empty, the legend and the drawing themselves.
TEST(Figure1D, CeQuiEstDessine) {
    Figure1D figure;
    figure.ajouter({3, 1, 2}, {1, 2, 3}, "d",
                   "donn\xC3\xA9"
                   "es");
    std::string script = scriptDe(figure);
    EXPECT_NE(script.find("_x1(1:3)=[ 3 1 2 ];"), std::string::npos)
        << "x kept in the order given";
    EXPECT_NE(script.find("_m=~isinf(_x)&~isinf(_y);"), std::string::npos);
    for (const char* absent : {".title.", ".x_label.", ".y_label."}) {
        EXPECT_EQ(script.find(absent), std::string::npos) << absent;
    }
    // The data's own extent, not Scilab's rounded one; y 5 % wider.
    EXPECT_NE(script.find("_a.data_bounds=[1,0.9;3,3.1];"), std::string::npos);
    figure.echelleLog(true, false);
    script = scriptDe(figure);
    EXPECT_NE(script.find("_m=~isinf(_x)&~isinf(_y)&_x>0;"), std::string::npos);
    figure.etiquettes("", "y");
    figure.legende(Legende::dehors);
    script = scriptDe(figure);
    EXPECT_EQ(script.find(".x_label."), std::string::npos);
    EXPECT_NE(script.find("_a.y_label.text=_t;"), std::string::npos);
    EXPECT_NE(script.find("legend(_h,_l,\"out_upper_right\");"),
              std::string::npos);
    figure.legende(Legende::aucune);
    EXPECT_EQ(compter(scriptDe(figure), "legend("), 0u);
    figure.dessin(false);
    script = scriptDe(figure);
    for (const char* absent : {"scf", "plot2d", "getscilabmode"}) {
        EXPECT_EQ(script.find(absent), std::string::npos) << absent;
    }
    EXPECT_NE(script.find("[d]=%foncnum_d(:);"), std::string::npos);
}

// Long texts in pieces under Scilab's limits: no run between quotes of
// 16,382 bytes or more, no strcat of more than 50 pieces, a run of control
// characters as one ascii([...]).
TEST(Figure1D, TextesLongsEnMorceaux) {
    std::string titre;
    // Indexing the literal gives C3, A9, a double quote and a single quote in turn. The 100,000
    // bytes are thus 25,000 two-byte letters, which a cut must not split, mixed with quotes, which
    // are doubled in the script.
    for (int i = 0; i < 100000; ++i) titre += "\xC3\xA9\"'"[i % 4];
    titre += std::string(1000, '\n') + "fin";
    Figure1D figure;
    figure.titre(titre);
    // Control characters from both ends of the range, 1 and 31, and 127, which lies apart from
    // them.
    figure.ajouter({0}, {0}, "p", "\x01\x02\x1F\x7F");
    const std::string script = scriptDe(figure);
    std::size_t plusLongue = 0;
    bool dedans = false;
    std::size_t depuis = 0;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] == '"') {
            // Inside a string, two quotes in a row stand for one quote and do not close it, so
            // both are stepped over. Outside, the same pair would be an empty string, hence the
            // test of dedans.
            if (i + 1 < script.size() && script[i + 1] == '"' && dedans) {
                ++i;
                continue;
            }
            // The distance is counted from the opening quote, so it is one more than the content:
            // quotes at 10 and 14 enclose 3 bytes and give 4. The bound below is therefore
            // slightly stricter than the limit.
            if (dedans) plusLongue = std::max(plusLongue, i - depuis);
            dedans = !dedans;
            depuis = i;
        }
    }
    EXPECT_LT(plusLongue, 16382u);
    // Guards the other side: pieces of a few bytes would also respect the limit, but would make
    // the script grow.
    EXPECT_GT(plusLongue, 3000u) << "the pieces are not needlessly short";
    EXPECT_NE(script.find("_t=ascii([1 2 31 127]);"), std::string::npos);
    EXPECT_NE(script.find("ascii([" +
                          [] {
                              // Builds the code 10 a thousand times, separated by spaces. Finding
                              // it between one pair of brackets shows that the run of line ends
                              // was not broken up.
                              std::string codes = "10";
                              for (int i = 1; i < 1000; ++i) codes += " 10";
                              return codes;
                          }() +
                          "])"),
              std::string::npos);
}

}  // namespace
