// Animations: the states played, and every refusal at export.
#include <foncnum/Animation1D.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "modele/Animations.h"
#include "support/console.h"
#include "support/echecs.h"
#include "support/fichiers.h"
#include "support/tables.h"

namespace {

using tables::operator<<;

// Every state when the duration allows one frame each (25 a second);
// otherwise that many frames, evenly spread, from the first state to the
// last.
TEST(EtatsJoues, AuPlus25ParSecondePremierEtDernier) {
    // 25 frames a second over 4 s allow 100 frames, more than the 5 states, so every index comes
    // back.
    EXPECT_EQ(modele::etatsJoues(5, 4),
              (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    // With one state, the first and the last are the same index, and it must be listed once.
    EXPECT_EQ(modele::etatsJoues(1, 4), (std::vector<std::size_t>{0}));
    // The exact limit: 25 * 4 = 100 frames for 100 states, so none is dropped.
    EXPECT_EQ(modele::etatsJoues(100, 4).size(), 100u);
    // 0.2 s allow 5 frames of 9 states: 0, 2, 4, 6, 8.
    EXPECT_EQ(modele::etatsJoues(9, 0.2),
              (std::vector<std::size_t>{0, 2, 4, 6, 8}));
    // Each count is above the 100 frames that the longest duration below allows, so states are
    // left out in every combination.
    for (std::size_t n : {101u, 223u, 1000u, 100000u}) {
        for (double d : {0.01, 1.0, 4.0, 3.7}) {
            const std::vector<std::size_t> i = modele::etatsJoues(n, d);
            SCOPED_TRACE(std::to_string(n) + " states in " + std::to_string(d));
            // At least two frames, or the first and last states could not both be shown: 0.01 s
            // gives floor(0.25) = 0, raised to 2. A fraction of a frame is dropped: 3.7 s gives
            // 92.5, so 92.
            const double permises = std::max(2.0, std::floor(25 * d));
            EXPECT_EQ(i.size(), std::min<std::size_t>(
                                    n, static_cast<std::size_t>(permises)));
            EXPECT_EQ(i.front(), 0u);
            EXPECT_EQ(i.back(), n - 1);
            for (std::size_t k = 1; k < i.size(); ++k) {
                // ASSERT rather than EXPECT: the indices are unsigned, so a pair out of order
                // would wrap round in the subtraction below. For 223 states in 1 s, 25 frames
                // leave 24 gaps over 222 steps; 222 / 24 is 9 in whole numbers, so no gap may
                // exceed 10.
                ASSERT_LT(i[k - 1], i[k]);
                // Evenly: no gap more than one above another.
                EXPECT_LE(i[k] - i[k - 1], (n - 1) / (i.size() - 1) + 1);
            }
        }
    }
}

// x has 3 points, t 4 times.
struct CasRefus {
    // Keep it to letters and digits and different in each case: gtest refuses a test name with
    // other characters, or one used twice.
    const char* nom;
    // A plain function pointer, so the lambdas given here cannot capture: the grids they use are
    // static or come from x3() and t4().
    void (*preparer)(Animation1D&);
    // The accents are single Latin-1 bytes. A literal is cut after \xE9 when the next letter is a
    // hexadecimal digit, such as the e of "durée", which the escape would otherwise swallow.
    const char* message;
};

// FoncNum2D is given the address of its grids, so they are static: the address still holds when
// the export runs, after the preparing function has returned.
const Grille1D& x3() {
    static const Grille1D g(0.0, 1.0, 3);
    return g;
}
const Grille1D& t4() {
    static const Grille1D g(0.0, 3.0, 4);
    return g;
}
// Finite values everywhere, so that a refusal can come only from the grids, the names or the
// settings.
FoncNum2D champ(const Grille1D& x, const Grille1D& t) {
    return FoncNum2D(&x, &t, [](double a, double b) { return a + b; });
}

class AnimationRefusee : public testing::TestWithParam<CasRefus> {};

// Each case starts from a new animation, so no setting carries over from one to the next.
TEST_P(AnimationRefusee, RienNEstEcrit) {
    Animation1D a;
    GetParam().preparer(a);
    verifierFigureRefusee(a, GetParam().message);
}

// Apart from the empty animation, each case spoils one thing in an otherwise acceptable one, so
// the message expected can have no other cause.
INSTANTIATE_TEST_SUITE_P(
    Cas, AnimationRefusee,
    testing::Values(
        CasRefus{"vide", [](Animation1D&) {},
                 "figure vide : aucun champ \xE0 tracer !"},
        CasRefus{"autresInstants",
                 [](Animation1D& a) {
                     // As many times as t4 but ending at 3.5 instead of 3: comparing the counts
                     // alone would not tell them apart.
                     static const Grille1D instants(0.0, 3.5, 4);
                     a.ajouter(champ(x3(), t4()), "u", "");
                     a.ajouter(champ(x3(), instants), "v", "");
                 },
                 "instants incompatibles : \"v\" n'a pas les instants de "
                 "\"u\" !"},
        CasRefus{"autreNombreDInstants",
                 [](Animation1D& a) {
                     // With evenly spaced points these are 0, 1, 2, 3, 4: the first four are t4's
                     // own, so only the count sets them apart.
                     static const Grille1D instants(0.0, 4.0, 5);
                     a.ajouter(champ(x3(), t4()), "u", "");
                     a.ajouter(champ(x3(), instants), "v", "");
                 },
                 "instants incompatibles : \"v\" n'a pas les instants de "
                 "\"u\" !"},
        CasRefus{"autreLongueurEnX",
                 [](Animation1D& a) {
                     // The same bounds as x3 with one point more; the times agree, so the
                     // abscissas alone are at fault.
                     static const Grille1D x4(0.0, 1.0, 4);
                     a.ajouter(champ(x3(), t4()), "u", "");
                     a.ajouter(champ(x4, t4()), "v", "");
                 },
                 "abscisses incompatibles : \"v\" n'a pas autant de points "
                 "que \"u\" !"},
        CasRefus{"aucunInstant",
                 [](Animation1D& a) {
                     // A grid of no points can be built; it is the field on it that the export
                     // refuses.
                     static const Grille1D instants(0.0, 1.0, 0);
                     a.ajouter(champ(x3(), instants), "u", "");
                 },
                 "champ vide : \"u\" n'a aucun point ou aucun instant !"},
        CasRefus{
            "dureeNulle",
            [](Animation1D& a) {
                a.ajouter(champ(x3(), t4()), "u", "");
                // The bound itself is refused: the duration must be strictly positive.
                a.duree(0);
            },
            "dur\xE9"
            "e invalide : il faut un nombre de secondes fini et positif !"},
        CasRefus{
            "dureeNaN",
            [](Animation1D& a) {
                a.ajouter(champ(x3(), t4()), "u", "");
                // NaN compares false with everything, so a check for duration <= 0 alone would let
                // it through.
                a.duree(std::numeric_limits<double>::quiet_NaN());
            },
            "dur\xE9"
            "e invalide : il faut un nombre de secondes fini et positif !"},
        CasRefus{
            "dureeInfinie",
            [](Animation1D& a) {
                a.ajouter(champ(x3(), t4()), "u", "");
                // Infinity is positive, so only a check that the duration is finite stops it.
                a.duree(std::numeric_limits<double>::infinity());
            },
            "dur\xE9"
            "e invalide : il faut un nombre de secondes fini et positif !"},
        CasRefus{"largeurNulle",
                 [](Animation1D& a) {
                     a.ajouter(champ(x3(), t4()), "u", "");
                     // One below the smallest width allowed; the height is valid, yet the message
                     // gives both.
                     a.taille(0, 460);
                 },
                 "taille invalide : 0 x 460 pixels (de 1 \xE0 10000 sur "
                 "chaque c\xF4t\xE9) !"},
        CasRefus{"policeNegative",
                 [](Animation1D& a) {
                     a.ajouter(champ(x3(), t4()), "u", "");
                     // Negative, because 0 is a valid size here: it makes the text follow the size
                     // of the image.
                     a.police(-3);
                 },
                 "police invalide : -3 points (de 1 \xE0 100, ou 0 pour "
                 "suivre la taille de l'image) !"},
        CasRefus{"hauteurTropGrande",
                 [](Animation1D& a) {
                     a.ajouter(champ(x3(), t4()), "u", "");
                     // One above the largest side allowed, on the height this time.
                     a.taille(610, 10001);
                 },
                 "taille invalide : 610 x 10001 pixels (de 1 \xE0 10000 sur "
                 "chaque c\xF4t\xE9) !"},
        CasRefus{
            "nomReserve",
            [](Animation1D& a) { a.ajouter(champ(x3(), t4()), "end", ""); },
            "nom de champ r\xE9serv\xE9 : \"end\" est un mot-cl\xE9 de "
            "Scilab, un nom qu'il prot\xE8ge ou une fonction que le "
            "script appelle !"},
        CasRefus{"nomEnDouble",
                 [](Animation1D& a) {
                     // The script assigns each struct to a variable named after its field, so two
                     // fields called u would claim the same variable.
                     a.ajouter(champ(x3(), t4()), "u", "");
                     a.ajouter(champ(x3(), t4()), "u", "");
                 },
                 "nom de champ en double : \"u\" !"},
        CasRefus{"titreAvecNul",
                 [](Animation1D& a) {
                     a.ajouter(champ(x3(), t4()), "u", "");
                     // The length is given because a string built from the literal alone would
                     // stop at the nul and hold a valid "a".
                     a.titre(std::string("a\0b", 3));
                 },
                 "texte invalide : le titre contient un octet nul !"},
        CasRefus{"titreEnLatin1",
                 [](Animation1D& a) {
                     a.ajouter(champ(x3(), t4()), "u", "");
                     // In UTF-8 the byte E9 opens a sequence of three and needs continuation bytes
                     // after it; the letter t is not one.
                     a.titre("\xE9t\xE9");
                 },
                 "texte invalide : le titre n'est pas du texte UTF-8 !"}),
    tables::NomDuCas());

// Infinite states are said at export, as a figure's fields are; NaN
// (holes) says nothing.
TEST(Animation1D, ValeursInfiniesDites) {
    const double inf = std::numeric_limits<double>::infinity();
    Animation1D a;
    a.ajouter(FoncNum2D(&x3(), &t4(),
                        [=](double x, double t) {
                            // True at a single node of the 3 x 4, hence "1 valeur sur 12" in the
                            // singular.
                            return t == 0 && x == 0 ? inf : x + t;
                        }),
              "u", "");
    a.ajouter(FoncNum2D(&x3(), &t4(),
                        [](double x, double t) {
                            // A hole at x = 0 at each of the 4 times, which must add no line about
                            // v.
                            return x == 0 ? std::nan("") : x * t;
                        }),
              "v", "");
    const DossierTemporaire dossier;
    bool ok = false;
    const Console console =
        capturer([&] { ok = a.exportScilab(dossier / "a.sci"); });
    EXPECT_TRUE(ok);
    // The whole error output is compared, so any word about v would fail here too.
    EXPECT_EQ(console.erreurs,
              "le champ u : 1 valeur sur 12 n'est pas dessin\xE9"
              "e (infinie).\n");
}

// Values that span more than Scilab draws: the script warns that the
// animation is not played and draws nothing, in text and binary, and
// still defines the struct.
TEST(Animation1D, HorsDePorteeAvertitSansJouer) {
    // Each value is finite, but the span from -grand to grand is twice the largest double and
    // overflows to infinity.
    const double grand = std::numeric_limits<double>::max();
    Animation1D a;
    a.ajouter(
        FoncNum2D(&x3(), &t4(),
                  [=](double x, double) { return x < 0.5 ? -grand : grand; }),
        "u", "");
    const DossierTemporaire dossier;
    for (const char* nom : {"t.sci", "b.sci"}) {
        bool ok = false;
        capturer([&] {
            // Compared as a std::string, since == between two char pointers would compare
            // addresses.
            ok = std::string(nom) == "t.sci" ? a.exportScilab(dossier / nom)
                                             : a.exportScilabBin(dossier / nom);
        });
        ASSERT_TRUE(ok) << nom;
        const std::string script = lireFichier(dossier / nom);
        // Scilab writes an apostrophe inside a string as two. The script is in UTF-8, so é is C3
        // A9 here, where the console messages have the single byte E9.
        EXPECT_NE(script.find("warning(\"foncnum : l''animation n''est pas "
                              "jou\xC3\xA9"
                              "e : ses valeurs"),
                  std::string::npos)
            << nom;
        EXPECT_EQ(script.find("plot2d("), std::string::npos) << nom;
        EXPECT_EQ(script.find("for _j="), std::string::npos) << nom;
        // The struct is still assigned to u: only the drawing is given up, not the data.
        EXPECT_NE(script.find("[u]=%foncnum_d(:);"), std::string::npos) << nom;
    }
}

// Copies and moves, as for figures: a moved-from animation is empty.
TEST(Animation1D, CopiesEtDeplacements) {
    // Without noexcept moves, a std::vector of animations would copy them each time it grows.
    static_assert(std::is_nothrow_move_constructible_v<Animation1D> &&
                  std::is_nothrow_move_assignable_v<Animation1D>);
    Animation1D a;
    a.ajouter(champ(x3(), t4()), "u", "");
    // Copied before the move, while a still holds its field.
    Animation1D copie = a;
    Animation1D deplacee = std::move(a);
    const DossierTemporaire dossier;
    // Each flag starts at the opposite of what is expected, so an export that did not run would
    // fail the test.
    bool ok1 = false, ok2 = false, ok3 = true;
    const Console c = capturer([&] {
        ok1 = copie.exportScilab(dossier / "c.sci");
        ok2 = deplacee.exportScilab(dossier / "d.sci");
        ok3 = a.exportScilab(dossier / "a.sci");
    });
    EXPECT_TRUE(ok1);
    EXPECT_TRUE(ok2);
    EXPECT_FALSE(ok3);
    // The same bytes under two file names: the copy and the move both kept everything the script
    // is made from.
    EXPECT_EQ(lireFichier(dossier / "c.sci"), lireFichier(dossier / "d.sci"));
}

}  // namespace
