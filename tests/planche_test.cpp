// A window of figures: every refusal at export (its own and its figures'),
// what is left out, figures kept as they were added, copies.
#include <foncnum/Planche.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/console.h"
#include "support/echecs.h"
#include "support/fichiers.h"
#include "support/tables.h"

namespace {

using tables::operator<<;

const double kInfini = std::numeric_limits<double>::infinity();

// The smallest curve that exports: two points, (0, 1) and (1, 2). Only its name matters to the
// cases below.
Figure1D courbe(const std::string& nom) {
    Figure1D f;
    f.ajouter({0, 1}, {1, 2}, nom, "");
    return f;
}

Figure2D champ(const std::string& nom) {
    // FoncNum2D is given the addresses of these grids, and the figure outlives this call. Static
    // storage keeps them valid for as long as any test uses the figure.
    static const Grille1D x(0.0, 1.0, 3), y(0.0, 1.0, 2);
    Figure2D f;
    f.ajouter(FoncNum2D(&x, &y, [](double a, double b) { return a + b; }), nom,
              "");
    return f;
}

struct CasRefus {
    const char* nom;
    // A plain function pointer, so the lambdas in the table can capture nothing: each case builds
    // its figures and settings inside its own body, when its test runs.
    void (*preparer)(Planche&);
    const char* message;
};

class PlancheRefusee : public testing::TestWithParam<CasRefus> {};

TEST_P(PlancheRefusee, RienNEstEcrit) {
    Planche p;
    GetParam().preparer(p);
    verifierFigureRefusee(p, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PlancheRefusee,
    testing::Values(
        CasRefus{"vide", [](Planche&) {},
                 "planche vide : aucune figure \xE0 tracer !"},
        // A figure its own export refuses, with its message.
        CasRefus{"figureDeCourbesVide",
                 [](Planche& p) {
                     // A valid figure goes first, so the refusal shows that later figures are
                     // checked too and that one bad figure is enough to refuse the whole window.
                     p.ajouter(champ("u"));
                     p.ajouter(Figure1D());
                 },
                 "figure vide : aucune courbe \xE0 tracer !"},
        CasRefus{"figureDeChampsVide",
                 [](Planche& p) { p.ajouter(Figure2D()); },
                 "figure vide : aucun champ \xE0 tracer !"},
        CasRefus{"nomReserveDansUneFigure",
                 [](Planche& p) { p.ajouter(courbe("endfunction")); },
                 "nom de courbe r\xE9serv\xE9 : \"endfunction\" est un "
                 "mot-cl\xE9 de Scilab, un nom qu'il prot\xE8ge ou une "
                 "fonction que le script appelle !"},
        CasRefus{"tailleDUneFigure",
                 [](Planche& p) {
                     Figure1D f = courbe("c");
                     // Only the width is out of range, one below the minimum of 1. The window's
                     // own size is left alone, so the message can only come from the figure.
                     f.taille(0, 10);
                     p.ajouter(f);
                 },
                 "taille invalide : 0 x 10 pixels (de 1 \xE0 10000 sur "
                 "chaque c\xF4t\xE9) !"},
        // Every struct lands in one workspace.
        CasRefus{"champEtCourbeDuMemeNom",
                 [](Planche& p) {
                     // The field comes first, so the clash is found on the curve, and the message
                     // speaks of a curve.
                     p.ajouter(champ("u"));
                     p.ajouter(courbe("u"));
                 },
                 "nom de courbe en double : \"u\" !"},
        CasRefus{"memeFigureDeuxFois",
                 [](Planche& p) {
                     const Figure2D f = champ("u");
                     p.ajouter(f);
                     p.ajouter(f);
                 },
                 "nom de champ en double : \"u\" !"},
        CasRefus{"courbeSurUnPanneauEtCourbe",
                 [](Planche& p) {
                     p.ajouter(courbe("t"));
                     Figure2D f = champ("u");
                     // The clash is on the fourth argument, the curve's name t, already taken by
                     // the first figure; u only picks the field to draw over.
                     f.ajouterCourbe("u", {0, 1}, {0, 1}, "t", "");
                     p.ajouter(f);
                 },
                 "nom de courbe en double : \"t\" !"},
        CasRefus{"titreAvecNul",
                 [](Planche& p) {
                     p.ajouter(courbe("c"));
                     // The explicit length 3 keeps the null byte and the b. Without it the string
                     // would stop at "a", a valid title.
                     p.titre(std::string("a\0b", 3));
                 },
                 "texte invalide : le titre contient un octet nul !"},
        CasRefus{"titreEnLatin1",
                 [](Planche& p) {
                     p.ajouter(courbe("c"));
                     // In UTF-8, E9 opens a three-byte sequence, but the t after it is no
                     // continuation byte.
                     p.titre("\xE9t\xE9");
                 },
                 "texte invalide : le titre n'est pas du texte UTF-8 !"},
        CasRefus{"taille",
                 [](Planche& p) {
                     p.ajouter(courbe("c"));
                     // One pixel over the limit in width, with a valid height.
                     p.taille(10001, 10);
                 },
                 "taille invalide : 10001 x 10 pixels (de 1 \xE0 10000 sur "
                 "chaque c\xF4t\xE9) !"},
        CasRefus{"police",
                 [](Planche& p) {
                     p.ajouter(courbe("c"));
                     // 0 is accepted, as it follows the image's size, so -1 is the nearest refused
                     // value.
                     p.police(-1);
                 },
                 "police invalide : -1 points (de 1 \xE0 100, ou 0 pour "
                 "suivre la taille de l'image) !"}),
    tables::NomDuCas());

// What the window's picture leaves out is said as each figure says it,
// whatever the figures' own dessin; a window not drawn says nothing.
TEST(Planche, OmissionsDesFigures) {
    Figure1D f1;
    // One infinite ordinate among three points gives the "1 point sur 3" expected below.
    f1.ajouter({0, 1, 2}, {0, kInfini, 1}, "c", "");
    // Turned off on the figure itself, yet its omission is still expected when the window is
    // drawn.
    f1.dessin(false);
    const Grille1D x(0.0, 1.0, 2), y(0.0, 1.0, 2);
    Figure2D f2;
    f2.ajouter(FoncNum2D(&x, &y, {0, kInfini, 1, 2}), "u", "");
    for (const bool dessin : {true, false}) {
        Planche p;
        p.ajouter(f1);
        p.ajouter(f2);
        p.dessin(dessin);
        const DossierTemporaire dossier;
        bool ok = false;
        const Console console =
            capturer([&] { ok = p.exportScilab(dossier / "p.sci"); });
        EXPECT_TRUE(ok);
        // Leaving out values is no failure: the export succeeds and says so, drawn or not. The
        // omissions go to the error stream, in the order the figures were added.
        EXPECT_EQ(console.sortie, "fichier fini\n");
        EXPECT_EQ(console.erreurs,
                  dessin ? "la courbe c : 1 point sur 3 n'est pas "
                           "dessin\xE9 (infini, ou nul ou n\xE9gatif sur un "
                           "axe logarithmique).\n"
                           "le champ u : 1 valeur sur 4 n'est pas dessin\xE9"
                           "e (infinie).\n"
                         : "");
    }
}

// A figure is kept as it was added; copies and moves as the figures'.
TEST(Planche, FiguresTellesQuAjouteesCopiesEtDeplacements) {
    // A move that cannot throw lets a std::vector of windows move them when it grows, instead of
    // copying them.
    static_assert(std::is_nothrow_move_constructible_v<Planche> &&
                  std::is_nothrow_move_assignable_v<Planche>);
    Figure1D f = courbe("avant");
    Planche p;
    p.ajouter(f);
    f.ajouter({0, 1}, {0, 1}, "apres", "");
    Planche copie = p;
    // The copy now holds "avant" twice, once from p and once from f, so its export is refused. If
    // it shared its figures with p, the window moved from p would be refused too.
    copie.ajouter(f);
    Planche deplacee = std::move(p);
    const DossierTemporaire dossier;
    bool ok1 = false, ok2 = false, ok3 = true;
    capturer([&] {
        ok1 = copie.exportScilab(dossier / "c.sci");
        ok2 = deplacee.exportScilab(dossier / "d.sci");
        // p is used after the move on purpose: it must behave as an empty window, which export
        // refuses.
        ok3 = p.exportScilab(dossier / "p.sci");
    });
    EXPECT_FALSE(ok1) << "avant twice";
    EXPECT_TRUE(ok2);
    EXPECT_FALSE(ok3) << "moved from: empty";
    const std::string script = lireFichier(dossier / "d.sci");
    EXPECT_NE(script.find("[avant]="), std::string::npos) << script;
    // "apres" joined f after p had taken it, so it must appear nowhere in the script.
    EXPECT_EQ(script.find("apres"), std::string::npos);
}

}  // namespace
