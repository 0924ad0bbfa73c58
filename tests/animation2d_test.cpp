// Fields of two variables in motion: every refusal at export, what is
// left out, copies.
#include <foncnum/Animation2D.h>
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

// At namespace scope, so that the lambdas of the table can use them without a capture.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfini = std::numeric_limits<double>::infinity();

// Every refusal of u's times says the same.
const char* const kInstantsInvalides =
    "instants invalides : \"u\" doit avoir un instant par \xE9tat, finis et "
    "strictement croissants !";

// n states of a 3 x 2 field, state k of value k everywhere.
std::vector<FoncNum2D> etats(int n) {
    // Static because each field is given their address and outlives this call; shared, so that all
    // the states lie on the same nodes.
    static const Grille1D x(0.0, 1.0, 3), y(0.0, 1.0, 2);
    std::vector<FoncNum2D> v;
    for (int k = 0; k < n; ++k) {
        // One value for each of the 3 x 2 nodes. The parentheses matter: braces would make a list
        // of two values, 6 and k.
        v.emplace_back(&x, &y, std::vector<double>(6, k));
    }
    return v;
}

struct CasRefus {
    const char* nom;
    // No capture is possible through a plain function pointer, so each lambda builds its own data
    // or uses etats().
    void (*preparer)(Animation2D&);
    const char* message;
};

class Animation2DRefusee : public testing::TestWithParam<CasRefus> {};

// The preparing calls only fill the animation; what is wrong in it is expected to come out at
// export, as one message.
TEST_P(Animation2DRefusee, RienNEstEcrit) {
    Animation2D a;
    GetParam().preparer(a);
    verifierFigureRefusee(a, GetParam().message);
}

// Apart from the empty animation, each case has one fault, and its states and times otherwise
// agree, so that no other refusal can answer in its place.
INSTANTIATE_TEST_SUITE_P(
    Cas, Animation2DRefusee,
    testing::Values(
        CasRefus{"vide", [](Animation2D&) {},
                 "figure vide : aucun champ \xE0 tracer !"},
        CasRefus{"aucunEtat",
                 [](Animation2D& a) { a.ajouter({}, {}, "u", ""); },
                 "champ vide : \"u\" n'a aucun point ou aucun instant !"},
        CasRefus{"aucunInstant",
                 [](Animation2D& a) { a.ajouter(etats(2), {}, "u", ""); },
                 "champ vide : \"u\" n'a aucun point ou aucun instant !"},
        CasRefus{
            "autresNoeuds",
            [](Animation2D& a) {
                std::vector<FoncNum2D> v = etats(2);
                // Still 3 x 2 nodes, but the second y is 2 instead of 1: the nodes are compared by
                // value, not by number. The three times below match the three states, so they are
                // not to blame.
                v.push_back(FoncNum2D({0, 1, 2}, {0, 2}, {1, 2, 3, 4, 5, 6}));
                a.ajouter(v, {0, 1, 2}, "u", "");
            },
            "\xE9tats incompatibles : les \xE9tats de \"u\" ne sont pas "
            "tous sur les noeuds du premier !"},
        CasRefus{"unSeulNoeud",
                 [](Animation2D& a) {
                     // One node on x and two on y: enough on one axis does not make up for the
                     // other. One state and one time agree.
                     a.ajouter({FoncNum2D({0}, {0, 1}, {1, 2})}, {0}, "u", "");
                 },
                 "champ trop petit : \"u\" a 1 x 2 points (il en faut au "
                 "moins 2 sur chaque axe) !"},
        CasRefus{"unInstantDeMoins",
                 [](Animation2D& a) {
                     // Three states for two times; the next case has the surplus on the other
                     // side.
                     a.ajouter(etats(3), {0, 1}, "u", "");
                 },
                 kInstantsInvalides},
        CasRefus{"unInstantDeTrop",
                 [](Animation2D& a) {
                     a.ajouter(etats(2), {0, 1, 2}, "u", "");
                 },
                 kInstantsInvalides},
        CasRefus{"instantsEgaux",
                 [](Animation2D& a) {
                     // The last two are equal: increasing is not enough, it must be strictly so.
                     a.ajouter(etats(3), {0, 1, 1}, "u", "");
                 },
                 kInstantsInvalides},
        CasRefus{"instantsDecroissants",
                 [](Animation2D& a) {
                     a.ajouter(etats(2), {1, 0}, "u", "");
                 },
                 kInstantsInvalides},
        CasRefus{"instantNaN",
                 [](Animation2D& a) {
                     // No order holds with NaN: a check that looks for a time <= the one before
                     // would find nothing wrong.
                     a.ajouter(etats(2), {0, kNaN}, "u", "");
                 },
                 kInstantsInvalides},
        CasRefus{"instantInfini",
                 [](Animation2D& a) {
                     // 0 then infinity is strictly increasing, so only the check for finite times
                     // refuses it.
                     a.ajouter(etats(2), {0, kInfini}, "u", "");
                 },
                 kInstantsInvalides},
        CasRefus{"autresInstants",
                 [](Animation2D& a) {
                     a.ajouter(etats(2), {0, 1}, "u", "");
                     // Each field is valid alone; the fault lies between them. The message names
                     // the later one, v, as differing from the first, u.
                     a.ajouter(etats(2), {0, 2}, "v", "");
                 },
                 "instants incompatibles : \"v\" n'a pas les instants de "
                 "\"u\" !"},
        CasRefus{"niveaux",
                 [](Animation2D& a) {
                     // The calls that leave this argument out get a rendering that can be
                     // animated; here the data are valid and the rendering alone is refused.
                     a.ajouter(etats(2), {0, 1}, "u", "", Rendu2D::niveaux);
                 },
                 "rendu non anim\xE9 : \"u\" se dessine en carte ou en "
                 "surface !"},
        CasRefus{"zones",
                 [](Animation2D& a) {
                     a.ajouter(etats(2), {0, 1}, "u", "", Rendu2D::zones);
                 },
                 "rendu non anim\xE9 : \"u\" se dessine en carte ou en "
                 "surface !"},
        CasRefus{"dureeNulle",
                 [](Animation2D& a) {
                     a.ajouter(etats(2), {0, 1}, "u", "");
                     a.duree(0);
                 },
                 "dur\xE9"
                 "e invalide : il faut un nombre de secondes fini et "
                 "positif !"},
        CasRefus{"nomEnDouble",
                 [](Animation2D& a) {
                     a.ajouter(etats(2), {0, 1}, "u", "");
                     a.ajouter(etats(2), {0, 1}, "u", "");
                 },
                 "nom de champ en double : \"u\" !"},
        CasRefus{"nomReserve",
                 [](Animation2D& a) {
                     // A well-formed identifier, refused because Scilab already uses SCI for its
                     // own installation directory.
                     a.ajouter(etats(2), {0, 1}, "SCI", "");
                 },
                 "nom de champ r\xE9serv\xE9 : \"SCI\" est un mot-cl\xE9 de "
                 "Scilab, un nom qu'il prot\xE8ge ou une fonction que le "
                 "script appelle !"},
        CasRefus{"etiquetteZEnLatin1",
                 [](Animation2D& a) {
                     a.ajouter(etats(2), {0, 1}, "u", "");
                     // The x and y labels are valid, so the message must point to the z axis. A
                     // lone E9 is the start of a UTF-8 sequence with nothing after it.
                     a.etiquettes("x", "y", "\xE9");
                 },
                 "texte invalide : l'\xE9tiquette de l'axe z n'est pas du "
                 "texte UTF-8 !"},
        CasRefus{"taille",
                 [](Animation2D& a) {
                     a.ajouter(etats(2), {0, 1}, "u", "");
                     // The width is valid: each side is checked, not just the first.
                     a.taille(10, 0);
                 },
                 "taille invalide : 10 x 0 pixels (de 1 \xE0 10000 sur "
                 "chaque c\xF4t\xE9) !"}),
    tables::NomDuCas());

// Infinite values over all the states are said at export; NaN, a hole,
// and an animation not played say nothing.
TEST(Animation2D, ValeursInfiniesDites) {
    // Declared before the loop, so the grids outlive each animation whose fields were given their
    // address.
    const Grille1D x(0.0, 1.0, 2), y(0.0, 1.0, 2);
    for (const bool dessin : {true, false}) {
        Animation2D a;
        // Without the drawing no value is left out of it, so the export succeeds and has nothing
        // to report.
        a.dessin(dessin);
        // Two states of 4 values make the 8 of the message. One infinity in each state, of either
        // sign, makes the 2; the NaN is not counted.
        a.ajouter({FoncNum2D(&x, &y, {0, kInfini, kNaN, 1}),
                   FoncNum2D(&x, &y, {-kInfini, 1, 2, 3})},
                  {0, 1}, "u", "");
        const DossierTemporaire dossier;
        bool ok = false;
        const Console console =
            capturer([&] { ok = a.exportScilab(dossier / "a.sci"); });
        EXPECT_TRUE(ok);
        EXPECT_EQ(console.erreurs,
                  dessin ? "le champ u : 2 valeurs sur 8 ne sont pas "
                           "dessin\xE9"
                           "es (infinies).\n"
                         : "");
    }
}

TEST(Animation2D, CopiesEtDeplacements) {
    // A std::vector moves its elements when it grows only if the move cannot throw; otherwise it
    // copies them, with all their states.
    static_assert(std::is_nothrow_move_constructible_v<Animation2D> &&
                  std::is_nothrow_move_assignable_v<Animation2D>);
    Animation2D a;
    a.ajouter(etats(2), {0, 1}, "u", "");
    Animation2D copie = a;
    // Set on the copy alone, after copying: the title must not reach the original, nor what is
    // moved out of it below.
    copie.titre("copie");
    Animation2D deplacee = std::move(a);
    const DossierTemporaire dossier;
    // ok3 starts true because its export must fail: moved from, a has no field left and is refused
    // as empty.
    bool ok1 = false, ok2 = false, ok3 = true;
    capturer([&] {
        ok1 = copie.exportScilab(dossier / "c.sci");
        ok2 = deplacee.exportScilab(dossier / "d.sci");
        ok3 = a.exportScilab(dossier / "a.sci");
    });
    EXPECT_TRUE(ok1);
    EXPECT_TRUE(ok2);
    EXPECT_FALSE(ok3);
    EXPECT_NE(lireFichier(dossier / "c.sci").find("copie"), std::string::npos);
    // The moved animation comes from the original, so finding the title here would mean that the
    // copy shared its settings with it.
    EXPECT_EQ(lireFichier(dossier / "d.sci").find("copie"), std::string::npos);
}

}  // namespace
