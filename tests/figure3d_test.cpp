// Curves in space: every refusal at export, what is left out, copies.
#include <foncnum/Figure3D.h>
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

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfini = std::numeric_limits<double>::infinity();

// One refusal: the case's name, the calls that spoil an empty figure, and the message expected.
struct CasRefus {
    const char* nom;
    void (*preparer)(Figure3D&);
    const char* message;
};

class Figure3DRefusee : public testing::TestWithParam<CasRefus> {};

// The faulty calls have to return normally, since the refusal belongs to the export checked last.
TEST_P(Figure3DRefusee, RienNEstEcrit) {
    Figure3D f;
    GetParam().preparer(f);
    verifierFigureRefusee(f, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Figure3DRefusee,
    testing::Values(
        CasRefus{"vide", [](Figure3D&) {},
                 "figure vide : aucune courbe \xE0 tracer !"},
        CasRefus{"zPlusCourt",
                 [](Figure3D& f) {
                     // x and y agree; the shorter z is enough to refuse the curve, and the message
                     // gives the three lengths.
                     f.ajouter({1, 2}, {3, 4}, {5}, "c", "");
                 },
                 "courbe invalide : \"c\" a 2 x, 2 y et 1 z (il en faut "
                 "autant, et au moins un) !"},
        CasRefus{"aucunPoint",
                 [](Figure3D& f) { f.ajouter({}, {}, {}, "c", ""); },
                 "courbe invalide : \"c\" a 0 x, 0 y et 0 z (il en faut "
                 "autant, et au moins un) !"},
        CasRefus{"vueNaN",
                 [](Figure3D& f) {
                     // A valid curve comes first, here and in the cases below, so that the figure
                     // is not refused for being empty instead.
                     f.ajouter({1}, {2}, {3}, "c", "");
                     f.vue(kNaN, 30);
                 },
                 "vue invalide : il faut deux angles finis, en degr\xE9s !"},
        CasRefus{"vueInfinie",
                 [](Figure3D& f) {
                     f.ajouter({1}, {2}, {3}, "c", "");
                     // The other angle this time: each of the two is checked, for infinity as for
                     // NaN.
                     f.vue(70, kInfini);
                 },
                 "vue invalide : il faut deux angles finis, en degr\xE9s !"},
        CasRefus{"nomEnDouble",
                 [](Figure3D& f) {
                     f.ajouter({1}, {2}, {3}, "c", "");
                     f.ajouter({1}, {2}, {3}, "c", "");
                 },
                 "nom de courbe en double : \"c\" !"},
        CasRefus{"nomReserve",
                 [](Figure3D& f) { f.ajouter({1}, {2}, {3}, "if", ""); },
                 "nom de courbe r\xE9serv\xE9 : \"if\" est un mot-cl\xE9 de "
                 "Scilab, un nom qu'il prot\xE8ge ou une fonction que le "
                 "script appelle !"},
        CasRefus{"etiquetteZEnLatin1",
                 [](Figure3D& f) {
                     f.ajouter({1}, {2}, {3}, "c", "");
                     // A lone E9 byte opens a UTF-8 sequence that never ends, so the label is not
                     // valid text.
                     f.etiquettes("x", "y", "\xE9");
                 },
                 "texte invalide : l'\xE9tiquette de l'axe z n'est pas du "
                 "texte UTF-8 !"},
        CasRefus{"policeTropGrande",
                 [](Figure3D& f) {
                     f.ajouter({1}, {2}, {3}, "c", "");
                     // One past the greatest size allowed, 100.
                     f.police(101);
                 },
                 "police invalide : 101 points (de 1 \xE0 100, ou 0 pour "
                 "suivre la taille de l'image) !"}),
    tables::NomDuCas());

// A point with an infinite coordinate is said at export; NaN, a break,
// and a figure not drawn say nothing.
TEST(Figure3D, PointsInfinisDits) {
    // The same data twice, drawn and not drawn, so that the silence of the second pass can come
    // from nothing but dessin(false).
    for (const bool dessin : {true, false}) {
        Figure3D f;
        f.dessin(dessin);
        // The second point has an infinite y and the third an infinite z: 2 out of 4. The NaN of
        // the fourth is a break and is not counted.
        f.ajouter({0, 1, 2, 3}, {0, kInfini, 1, kNaN}, {0, 1, -kInfini, 1}, "c",
                  "");
        // Its one undrawn point is a NaN, so this curve must add no line to the output.
        f.ajouter({0, 1}, {0, 1}, {kNaN, 1}, "d", "");
        const DossierTemporaire dossier;
        bool ok = false;
        const Console console =
            capturer([&] { ok = f.exportScilab(dossier / "f.sci"); });
        EXPECT_TRUE(ok);
        EXPECT_EQ(console.erreurs,
                  dessin ? "la courbe c : 2 points sur 4 ne sont pas "
                           "dessin\xE9s (infinis, ou nuls ou n\xE9gatifs sur "
                           "un axe logarithmique).\n"
                         : "");
    }
}

TEST(Figure3D, CopiesEtDeplacements) {
    static_assert(std::is_nothrow_move_constructible_v<Figure3D> &&
                  std::is_nothrow_move_assignable_v<Figure3D>);
    Figure3D f;
    f.ajouter({1, 2}, {3, 4}, {5, 6}, "c", "");
    // The copy must come before the move, which leaves f empty.
    Figure3D copie = f;
    Figure3D deplacee = std::move(f);
    const DossierTemporaire dossier;
    // Each flag starts at the opposite of what is expected, so that an export that never ran
    // cannot pass for a good result.
    bool ok1 = false, ok2 = false, ok3 = true;
    const Console c = capturer([&] {
        ok1 = copie.exportScilab(dossier / "c.sci");
        ok2 = deplacee.exportScilab(dossier / "d.sci");
        // Uses f after the move on purpose: it must act as an empty figure, whose export is
        // refused.
        ok3 = f.exportScilab(dossier / "f.sci");
    });
    EXPECT_TRUE(ok1);
    EXPECT_TRUE(ok2);
    EXPECT_FALSE(ok3);
    // The copy and the moved figure give the same script, although their files have different
    // names.
    EXPECT_EQ(lireFichier(dossier / "c.sci"), lireFichier(dossier / "d.sci"));
}

}  // namespace
