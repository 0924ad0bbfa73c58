// Figures of fields: refusals, the script's data in column order, the
// binary variant's doubles and reading, the shared colour scale, the
// levels, the drawing left out on request.
#include <foncnum/Figure1D.h>
#include <foncnum/Figure2D.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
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

// Exports to a temporary directory and gives the script back as text. The EXPECT records a failed
// export without stopping the test, so the file is read in either case. Each call exports afresh,
// so a setting changed between two calls shows in the second text.
std::string scriptDe(const Figure2D& figure) {
    const DossierTemporaire dossier;
    capturer([&] { EXPECT_TRUE(figure.exportScilab(dossier / "s.sci")); });
    return lireFichier(dossier / "s.sci");
}

// A plain substring search, no pattern: the brackets, dots and parentheses of the Scilab code
// looked for stand for themselves.
bool contient(const std::string& texte, const std::string& motif) {
    return texte.find(motif) != std::string::npos;
}

// One figure is exported under three settings: diverging by default, then divergente(false), then
// without its drawing. The order matters, since each setting stays on the figure for the checks
// that follow it.
TEST(Figure2D, DonneesEnOrdreDesColonnesEchelleCommuneNiveaux) {
    const Grille1D x(0.0, 2.0, 3);
    const Grille1D y(0.0, 1.0, 2);
    const double kInf = std::numeric_limits<double>::infinity();
    // One inner list for each y, x running fastest. The script's _z1 is 3 by 2, x along its rows,
    // so filling it in column order gives 1 2 3 4 5 6 unchanged.
    const FoncNum2D u(&x, &y, {{1, 2, 3}, {4, 5, 6}});
    // The infinity must reach the script's data as %inf yet stay out of the scale, whose greatest
    // value remains 30.
    const FoncNum2D v(&x, &y, {{-7, 0, kInf}, {0, 0.1, 30}});
    Figure2D figure;
    figure.ajouter(u, "u", "u");
    figure.ajouter(v, "v", "v");
    figure.ajouter(u, "n", "niveaux", Rendu2D::niveaux);
    // A scale over both signs is diverging by default: symmetric, in the
    // second half of the colour map, holes past both halves and black.
    const std::string divergent = scriptDe(figure);
    // The finite values run from -7 to 30, so the symmetric scale is -30 to 30. The formula works
    // on halves: from -15 to 15 in 128 bands is 30/128 = 0.234375. A zero gives
    // floor(15/0.234375)+1 = 65.
    EXPECT_TRUE(contient(divergent, "_c=floor((_z/2-(-15))/0.234375)+1;"))
        << divergent;
    // Moves the band number into the second half of the map, 129 to 256: a zero's 65 becomes 193,
    // the same range the colour bar below is given.
    EXPECT_TRUE(contient(divergent, "_c=_c+128;"));
    EXPECT_TRUE(contient(divergent, "_c(isnan(_z))=258;"));
    EXPECT_TRUE(contient(divergent, "colorbar(-30,30,[129,256]);"));
    EXPECT_TRUE(contient(divergent, "_fig.color_map=[parulacolormap(128);"));
    figure.divergente(false);
    const std::string script = scriptDe(figure);
    EXPECT_TRUE(contient(
        script, natif("    _z1=zeros(3,2);\n    _z1(1:6)=[ 1 2 3 4 5 6 ];\n")));
    EXPECT_TRUE(
        contient(script, natif("    _z2(1:6)=[ -7 0 %inf 0 0.1 30 ];\n")));
    // Both maps on one scale: the least and greatest finite values, in
    // bands of 128 colours.
    const std::string bandes = "_c=floor((_z/2-(-3.5))/0.14453125)+1;";
    // Counts the places where the shared scale is applied. The expected two are the maps u and v;
    // n, drawn as contour lines, goes through no colour bands.
    std::size_t cartes = 0;
    for (std::size_t i = script.find(bandes); i != std::string::npos;
         i = script.find(bandes, i + 1)) {
        ++cartes;
    }
    EXPECT_EQ(cartes, 2u) << script;
    // The bar carries the same bounds as the bands: -7/2 = -3.5 is the origin, and (15+3.5)/128 =
    // 0.14453125 the width of one band.
    EXPECT_TRUE(contient(script, "colorbar(-7,30,[1,128]);"));
    // With a single map of 128 colours, black is row 129 and the holes' white row 130, as the
    // colour map checked below lays them out.
    EXPECT_TRUE(contient(script, "_c(isnan(_z))=130;"));
    // Without the diverging half there is no offset: the band numbers index the first 128 colours
    // directly.
    EXPECT_FALSE(contient(script, "_c=_c+"));
    // The cells centred on the nodes: x from 0 to 2 by 1, y 0 and 1.
    EXPECT_TRUE(
        contient(script, "Matplot1(_c(:,$:-1:1)',[-0.5,-0.5,2.5,1.5]);"));
    EXPECT_TRUE(
        contient(script, "_fig.color_map=[parulacolormap(128);0,0,0;1,1,1];"));
    // Infinities become NaN in the script, so v's infinity ends in the colour of the holes through
    // the isnan line checked above.
    EXPECT_TRUE(contient(script, "_z(isinf(_z))=%nan;"));
    // The levels come from n's own values, 1 to 6, not from the shared scale of -7 to 30. They go
    // by 0.5 and leave out both ends, where a contour would lie on an extreme.
    EXPECT_TRUE(contient(
        script, "contour2d(_x,_y,_z,[ 1.5 2 2.5 3 3.5 4 4.5 5 5.5 ]);"));
    // The names given to ajouter become the script's output variables, in the order of the calls.
    EXPECT_TRUE(contient(script, "[u,v,n]=%foncnum_d(:);"));
    EXPECT_TRUE(contient(
        script, "_s=list(struct(\"x\",_d(1),\"y\",_d(2),\"z\",_d(3)),"));
    // The data stay, but no word of the drawing may: neither the window, nor the surface plot, nor
    // the test of the Scilab mode.
    figure.dessin(false);
    for (const char* absent : {"scf", "Sgrayplot", "getscilabmode"}) {
        EXPECT_FALSE(contient(scriptDe(figure), absent)) << absent;
    }
}

// Each field's x, y, then z in column order, then the mark; the loader
// reads them in that order, z shaped first. A swap of x and y, or of z's
// order, fails here without Scilab.
TEST(Figure2D, BinaireEnOrdreEtSaLecture) {
    const Grille1D x(0.0, 2.0, 3);
    // y starts at 10 so that none of its values is also one of x: two swapped axes could not give
    // the same bytes.
    const Grille1D y(10.0, 11.0, 2);
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    // Negative zero and NaN are the two values a text or a careless comparison would lose: the
    // bytes of both have to come through the binary file.
    const FoncNum2D u(&x, &y, {{1, 2, 3}, {4, -0.0, kNaN}});
    Figure2D figure;
    figure.ajouter(u, "u", "");
    figure.dessin(false);
    const DossierTemporaire dossier;
    bool ok = false;
    const Console console =
        capturer([&] { ok = figure.exportScilabBin(dossier / "champ.sci"); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(console.sortie, "fichier fini\n");
    const std::string octets = lireFichier(dossier / "champ.bin");
    // 3 x, 2 y and 6 z make 11 doubles, 88 bytes; the mark adds 24 + 9 + 4 + 8 = 45, for 133 in
    // all. An ASSERT, because the slices below count on this length.
    ASSERT_EQ(octets.size(), 11 * 8 + 24 + 9 + 4 + 8);
    const std::vector<double> lus = lireDoubles(octets.substr(0, 11 * 8));
    const std::vector<double> attendus = {0, 1, 2, 10,   11,  1,
                                          2, 3, 4, -0.0, kNaN};
    ASSERT_EQ(lus.size(), attendus.size());
    for (std::size_t i = 0; i < lus.size(); ++i) {
        // Not a plain ==, for which NaN differs from itself and -0.0 equals 0.0: the first would
        // fail on right data, the second would miss a lost sign.
        EXPECT_TRUE(memeDouble(lus[i], attendus[i])) << "double " << i;
    }
    const std::string marque = octets.substr(11 * 8);
    // The first 24 bytes of the mark are passed over. Then come the script's name, its length 9 as
    // four bytes, lowest first, and the closing word. The explicit length 4 keeps the three null
    // bytes, at which a plain literal would be cut.
    EXPECT_EQ(marque.substr(24),
              "champ.sci" + std::string("\x09\0\0\0", 4) + "foncnum1");
    comparerAuScriptGarde(sansIdentite(lireFichier(dossier / "champ.sci")),
                          "un_champ_bin.sci");
}

// A map with its contour lines shares the figure's scale as a map does:
// over both signs, both are drawn diverging, on one symmetric bar.
TEST(Figure2D, CarteEtNiveauxSigneeDivergente) {
    const Grille1D g(0.0, 1.0, 2);
    Figure2D figure;
    // The field is a temporary, gone at the end of the statement, and the export comes later: the
    // figure has to hold the values by then.
    figure.ajouter(FoncNum2D(&g, &g, std::vector<double>{-1, 0, 1, 2}), "u",
                   "u", Rendu2D::carteEtNiveaux);
    // No value here is negative. Alone this field would have no two signs to show; it is drawn
    // diverging because it shares its scale with u.
    figure.ajouter(FoncNum2D(&g, &g, std::vector<double>{0, 0.5, 0.25, 1}), "v",
                   "v");
    const std::string script = scriptDe(figure);
    // Counts the occurrences of a text in the script. The search resumes one character after each
    // match, so overlapping matches would count too.
    const auto compter = [&](const std::string& motif) {
        std::size_t n = 0;
        for (std::size_t i = script.find(motif); i != std::string::npos;
             i = script.find(motif, i + 1)) {
            ++n;
        }
        return n;
    };
    // The values go from -1 to 2 over both fields, so the symmetric bar runs from -2 to 2. Two
    // occurrences: one for each panel.
    EXPECT_EQ(compter("colorbar(-2,2,[129,256]);"), 2u) << script;
    EXPECT_EQ(compter("_c=_c+128;"), 2u);
}

// A copy holds the original's fields and settings, and stays as it was
// when the original changes; assignment replaces what the figure held.
TEST(Figure2D, CopieLesChampsEtResteIndependante) {
    const Grille1D g(0.0, 1.0, 2);
    Figure2D figure;
    figure.titre("onde");
    figure.ajouter(FoncNum2D(&g, &g, std::vector<double>{1, 2, 3, 4}), "u", "u",
                   Rendu2D::surface);
    figure.ajouter(FoncNum2D(&g, &g, std::vector<double>{-1, 0, 1, 2}), "v",
                   "v", Rendu2D::niveaux);
    const Figure2D copie = figure;
    Figure2D affectee;
    // Gives the target a field of its own first, so that assignment has something to replace. Were
    // w kept, c.sci would differ from a.sci.
    affectee.ajouter(FoncNum2D(&g, &g, std::vector<double>{9, 9, 9, 9}), "w",
                     "w");
    affectee = figure;
    const DossierTemporaire dossier;
    // The reference text is taken before the original changes. An ASSERT inside the lambda leaves
    // just the lambda, not the test.
    capturer([&] { ASSERT_TRUE(figure.exportScilab(dossier / "a.sci")); });
    // Changes both a setting and the fields, so that a copy sharing either with the original would
    // show it.
    figure.titre("autre");
    figure.ajouter(FoncNum2D(&g, &g, std::vector<double>{5, 6, 7, 8}), "k",
                   "k");
    capturer([&] {
        ASSERT_TRUE(copie.exportScilab(dossier / "b.sci"));
        ASSERT_TRUE(affectee.exportScilab(dossier / "c.sci"));
        ASSERT_TRUE(figure.exportScilab(dossier / "d.sci"));
    });
    const std::string a = lireFichier(dossier / "a.sci");
    EXPECT_TRUE(contient(a, "[u,v]=%foncnum_d(:);"));
    EXPECT_TRUE(contient(a, "_z2(1:4)=[ -1 0 1 2 ];"));
    // Equal texts cover the title and the renderings as well as the data. They also require that
    // the file's name does not enter the script, since the three files are named differently.
    EXPECT_EQ(lireFichier(dossier / "b.sci"), a);
    EXPECT_EQ(lireFichier(dossier / "c.sci"), a);
    // The original did change: without this, the equalities above would hold even if the later
    // calls had no effect.
    EXPECT_TRUE(
        contient(lireFichier(dossier / "d.sci"), "[u,v,k]=%foncnum_d(:);"));
}

// The picture's size at its bounds: 1 and 10,000 pixels a side are taken,
// by both kinds, and written as the window's drawing area.
TEST(Figure2D, TaillesExtremesAcceptees) {
    const Grille1D g(0.0, 1.0, 2);
    const FoncNum1D f(&g, std::vector<double>{1, 2});
    const FoncNum2D u(&g, &g, std::vector<double>{1, 2, 3, 4});
    const DossierTemporaire dossier;
    // The pair 1 by 10000 is the one that tells width from height: the two square sizes would pass
    // with the sides exchanged.
    for (const auto& [l, h] :
         {std::pair{10000, 10000}, std::pair{1, 1}, std::pair{1, 10000}}) {
        Figure1D courbes;
        courbes.ajouter(f, "f", "");
        courbes.taille(l, h);
        Figure2D champs;
        champs.ajouter(u, "u", "");
        champs.taille(l, h);
        bool ok = false;
        capturer([&] {
            // The && stops at the first refusal: if the curves fail, the fields are not exported,
            // and ok stays false for the size named in the message.
            ok = courbes.exportScilab(dossier / "c.sci") &&
                 champs.exportScilab(dossier / "m.sci");
        });
        EXPECT_TRUE(ok) << l << " x " << h;
        // Width first, then height, as for 1 by 10000: ".axes_size=[1,10000];".
        const std::string attendu =
            ".axes_size=[" + std::to_string(l) + "," + std::to_string(h) + "];";
        EXPECT_TRUE(contient(lireFichier(dossier / "c.sci"), attendu));
        EXPECT_TRUE(contient(lireFichier(dossier / "m.sci"), attendu));
    }
}

// As for Figure1D: moves throw nothing and leave an empty figure.
TEST(Figure2D, DeplacementsEtCopiesDUneFigureVidee) {
    // Checked when compiling. A std::vector of figures relies on it: when it grows, it moves its
    // elements if their move constructor is noexcept, and otherwise copies them.
    static_assert(std::is_nothrow_move_constructible_v<Figure2D> &&
                  std::is_nothrow_move_assignable_v<Figure2D>);
    const Grille1D g(0.0, 1.0, 2);
    const FoncNum2D u(&g, &g, std::vector<double>{1, 2, 3, 4});
    Figure2D source;
    source.ajouter(u, "u", "");
    Figure2D affectee;
    affectee = std::move(source);
    // Copies a figure already moved from. The moved-from state has to be a usable empty figure,
    // since both it and this copy are exported below.
    const Figure2D copieDeVide = source;
    const DossierTemporaire dossier;
    const std::vector<const Figure2D*> vides = {&source, &copieDeVide};
    for (const Figure2D* vide : vides) {
        // Starts at true, so that the check passes just when the export itself returned false.
        bool ok = true;
        const Console console =
            capturer([&] { ok = vide->exportScilabBin(dossier / "v.sci"); });
        EXPECT_FALSE(ok);
        EXPECT_EQ(console.erreurs, "figure vide : aucun champ \xE0 tracer !\n");
    }
    // The move carried the field over: the target exports u although the source is now empty.
    capturer([&] { ASSERT_TRUE(affectee.exportScilab(dossier / "a.sci")); });
    EXPECT_TRUE(contient(lireFichier(dossier / "a.sci"), "[u]=%foncnum_d(:);"));
}

// Levels as given: sorted, repeats dropped; a lone one given twice to
// contour2d, which reads a lone value as a count; about a count of round
// ones.
TEST(Figure2D, NiveauxChoisis) {
    const Grille1D x(0.0, 1.0, 3), y(0.0, 1.0, 2);
    // With x and y both from 0 to 1, the field runs from 0 to 2, the range the levels below are
    // chosen in.
    const FoncNum2D u(&x, &y, [](double a, double b) { return a + b; });
    // Builds a fresh figure for each choice, so that no level set by one case reaches the next.
    // Lambdas without captures convert to the function pointer taken here.
    const auto script = [&](void (*choisir)(Figure2D&)) {
        Figure2D f;
        f.ajouter(u, "u", "", Rendu2D::niveaux);
        choisir(f);
        const DossierTemporaire dossier;
        capturer([&] { EXPECT_TRUE(f.exportScilab(dossier / "n.sci")); });
        return lireFichier(dossier / "n.sci");
    };
    const std::string liste = script([](Figure2D& f) {
        f.niveaux("u", {1.5, 0.25, 1.5});
    });
    EXPECT_TRUE(contient(liste, "contour2d(_x,_y,_z,[ 0.25 1.5 ]);"));
    // The braces make this a list holding the level 1; the same call with a bare number, further
    // down, asks for a number of levels.
    const std::string seul = script([](Figure2D& f) { f.niveaux("u", {1}); });
    EXPECT_TRUE(contient(seul, "contour2d(_x,_y,_z,[ 1 1 ]);"));
    // [0, 2] in about 4: a step of 0.5.
    const std::string compte =
        script([](Figure2D& f) { f.nombreDeNiveaux("u", 4); });
    // The count is a target, not a promise: asked for 4, the figure draws 3, as the ends 0 and 2
    // are left out.
    EXPECT_TRUE(contient(compte, "contour2d(_x,_y,_z,[ 0.5 1 1.5 ]);"));
    // niveaux with a count is nombreDeNiveaux, whatever its integer type.
    EXPECT_EQ(script([](Figure2D& f) { f.niveaux("u", 4); }), compte);
    EXPECT_EQ(script([](Figure2D& f) { f.niveaux("u", std::size_t{4}); }),
              compte);
    // A later call replaces an earlier one.
    const std::string remplace = script([](Figure2D& f) {
        f.nombreDeNiveaux("u", 4);
        f.niveaux("u", {1});
    });
    // The list {1} wins over the count of 4 set just before it, and is doubled as a lone level is.
    EXPECT_TRUE(contient(remplace, "[ 1 1 ]"));
}

// One refusal: a name for the case, what to do to an empty figure, and the message expected. The
// function receives the figure, a valid 3 x 2 field and a 1 x 3 field too small to draw.
struct CasRefus {
    const char* nom;
    void (*preparer)(Figure2D&, const FoncNum2D&, const FoncNum2D&);
    const char* message;
};

class Figure2DRefusee : public testing::TestWithParam<CasRefus> {};

// The faulty calls made by the case must return normally: the refusal is expected at export, so an
// exception from ajouter or another setter would fail the test here.
TEST_P(Figure2DRefusee, RienNEstEcrit) {
    const Grille1D x(0.0, 1.0, 3), y(0.0, 1.0, 2), un(0.0, 1.0, 1);
    const FoncNum2D champ(&x, &y, [](double a, double b) { return a * b; });
    const FoncNum2D ligne(&un, &x, std::vector<double>{1, 2, 3});
    Figure2D figure;
    GetParam().preparer(figure, champ, ligne);
    verifierFigureRefusee(figure, GetParam().message);
}

// The messages are expected in Latin-1, one byte for each accent. A \x escape swallows the
// hexadecimal digits after it, hence the literals cut in two where the next letter is one of a to
// f, as in "fl\xE8" "ches". Keep these cuts when editing.
INSTANTIATE_TEST_SUITE_P(
    Cas, Figure2DRefusee,
    testing::Values(
        CasRefus{"vide", [](Figure2D&, const FoncNum2D&, const FoncNum2D&) {},
                 "figure vide : aucun champ \xE0 tracer !"},
        CasRefus{"nomInvalide",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     // The name would become a variable of the script, and it fails on its first
                     // character, a digit.
                     f.ajouter(c, "2u", "");
                 },
                 "nom de champ invalide : \"2u\" (une lettre ASCII, puis des "
                 "lettres, des chiffres ou _) !"},
        CasRefus{"nomReserve",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     // Well formed, unlike the case above, but already taken: SCI is Scilab's own
                     // variable for its directory.
                     f.ajouter(c, "SCI", "");
                 },
                 "nom de champ r\xE9serv\xE9 : \"SCI\" est un mot-cl\xE9 de "
                 "Scilab, un nom qu'il prot\xE8ge ou une fonction que le "
                 "script appelle !"},
        CasRefus{"enDouble",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouter(c, "u", "");
                     // Another rendering does not make the name free again: the script has one
                     // output variable for each name.
                     f.ajouter(c, "u", "", Rendu2D::surface);
                 },
                 "nom de champ en double : \"u\" !"},
        CasRefus{"unSeulPointEnX",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D& l) {
                     f.ajouter(c, "u", "");
                     // One field too small refuses the whole figure, though u is valid. The
                     // message gives the points along x first: 1 x 3.
                     f.ajouter(l, "l", "");
                 },
                 "champ trop petit : \"l\" a 1 x 3 points (il en faut au "
                 "moins 2 sur chaque axe) !"},
        CasRefus{"unSeulPointEnY",
                 [](Figure2D& f, const FoncNum2D&, const FoncNum2D&) {
                     // Static, so that the grids, passed by address, still exist when the figure
                     // is exported, after this function has returned.
                     static const Grille1D x3(0.0, 1.0, 3);
                     static const Grille1D y1(0.0, 0.0, 1);
                     f.ajouter(FoncNum2D(&x3, &y1, {1, 2, 3}), "m", "");
                 },
                 "champ trop petit : \"m\" a 3 x 1 points (il en faut au "
                 "moins 2 sur chaque axe) !"},
        CasRefus{"tropHaute",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouter(c, "u", "");
                     // One pixel past the 10,000 accepted by TaillesExtremesAcceptees. The width
                     // of 1 is valid, so the height alone is at fault.
                     f.taille(1, 10001);
                 },
                 "taille invalide : 1 x 10001 pixels (de 1 \xE0 10000 sur "
                 "chaque c\xF4t\xE9) !"},
        CasRefus{"flechesSurDAutresNoeuds",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     // The x grid matches that of c; y does not, with 3 nodes up to 2 against 2
                     // nodes up to 1. One differing axis is enough.
                     static const Grille1D x(0.0, 1.0, 3), y(0.0, 2.0, 3);
                     const FoncNum2D v(&x, &y,
                                       [](double, double) { return 1.0; });
                     f.ajouterFleches(c, v, "f", "");
                 },
                 "fl\xE8"
                 "ches incompatibles : les deux composantes de \"f\" ne sont "
                 "pas sur les m\xEAmes noeuds !"},
        CasRefus{"niveauxDeFleches",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouterFleches(c, c, "f", "");
                     // The name exists and the level is valid; it is the kind of panel that
                     // refuses, arrows having no contour lines.
                     f.niveaux("f", {1});
                 },
                 "niveaux sans panneau : aucun champ dessin\xE9 en niveaux "
                 "ou en zones ne s'appelle \"f\" !"},
        CasRefus{"courbeSansPanneau",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouter(c, "u", "");
                     // The first argument names the panel to draw on, the fourth the curve itself.
                     // Here the panel v does not exist.
                     f.ajouterCourbe("v", {0, 1}, {0, 1}, "t", "");
                 },
                 "courbe sans panneau : \"t\" va sur \"v\", qui n'est pas "
                 "un champ dessin\xE9 \xE0 plat !"},
        CasRefus{"courbeSurUneSurface",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouter(c, "s", "", Rendu2D::surface);
                     // The panel exists this time, but a surface is no flat drawing for a plane
                     // curve to lie on.
                     f.ajouterCourbe("s", {0, 1}, {0, 1}, "t", "");
                 },
                 "courbe sans panneau : \"t\" va sur \"s\", qui n'est pas "
                 "un champ dessin\xE9 \xE0 plat !"},
        CasRefus{"courbeDuNomDUnChamp",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouter(c, "u", "");
                     // Curves and fields share one set of names: u is a valid panel to draw on,
                     // and for that very reason not a free name for the curve.
                     f.ajouterCourbe("u", {0, 1}, {0, 1}, "u", "");
                 },
                 "nom de courbe en double : \"u\" !"},
        CasRefus{"courbeDeLongueursDifferentes",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouterFleches(c, c, "f", "");
                     f.ajouterCourbe("f", {0, 1, 2}, {0, 1}, "t", "");
                 },
                 "courbe invalide : \"t\" a 3 abscisses et 2 ordonn\xE9"
                 "es (il en faut autant, et au moins une) !"},
        CasRefus{"courbeAuNomReserve",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouter(c, "u", "");
                     // A single point is long enough for a curve, so the name, a Scilab keyword,
                     // is what gets refused.
                     f.ajouterCourbe("u", {0}, {0}, "end", "");
                 },
                 "nom de courbe r\xE9serv\xE9 : \"end\" est un mot-cl\xE9 de "
                 "Scilab, un nom qu'il prot\xE8ge ou une fonction que le "
                 "script appelle !"},
        CasRefus{"policeNegative",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouter(c, "u", "");
                     // Just below the valid values: 0 is not an error but asks for a size that
                     // follows the picture's.
                     f.police(-1);
                 },
                 "police invalide : -1 points (de 1 \xE0 100, ou 0 pour "
                 "suivre la taille de l'image) !"},
        CasRefus{"etiquetteZAvecNul",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouter(c, "u", "");
                     // The length 1 is needed to keep the null byte; built from the literal alone,
                     // the string would end before it.
                     f.etiquettes("x", "y", std::string("\0", 1));
                 },
                 "texte invalide : l'\xE9tiquette de l'axe z contient un "
                 "octet nul !"},
        CasRefus{"legendeEnLatin1",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     // In UTF-8 the byte E9 opens a sequence of three, and the r after it cannot
                     // continue one. Texts given to a figure are UTF-8, whereas the messages are
                     // expected in Latin-1.
                     f.ajouter(c, "u", "temp\xE9rature");
                 },
                 "texte invalide : la l\xE9gende de \"u\" n'est pas du "
                 "texte UTF-8 !"},
        CasRefus{"normeDUneCarte",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouter(c, "u", "");
                     f.couleursParNorme("u");
                 },
                 "couleurs par norme sans fl\xE8"
                 "ches : aucun champ de fl\xE8"
                 "ches ne s'appelle \"u\" !"},
        CasRefus{"niveauxDUneCarte",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouter(c, "u", "");
                     // A map alone has no lines to place. Rendu2D::carteEtNiveaux, used in the
                     // case aucunNiveau, does accept a choice of levels.
                     f.niveaux("u", {1});
                 },
                 "niveaux sans panneau : aucun champ dessin\xE9 en niveaux "
                 "ou en zones ne s'appelle \"u\" !"},
        CasRefus{"niveauxNaN",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouter(c, "u", "", Rendu2D::niveaux);
                     // One bad value refuses the list: 0.5 is not kept and drawn without the NaN.
                     f.niveaux("u", {0.5, std::nan("")});
                 },
                 "niveaux invalides pour le champ \"u\" : des valeurs "
                 "finies, ou un nombre de 1 \xE0 100 !"},
        CasRefus{"aucunNiveau",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouter(c, "u", "", Rendu2D::carteEtNiveaux);
                     // An empty list is refused, not read as a return to the default levels.
                     f.niveaux("u", {});
                 },
                 "niveaux invalides pour le champ \"u\" : des valeurs "
                 "finies, ou un nombre de 1 \xE0 100 !"},
        CasRefus{"centUnNiveaux",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouter(c, "u", "", Rendu2D::niveaux);
                     // One past the greatest count allowed, 100.
                     f.nombreDeNiveaux("u", 101);
                 },
                 "niveaux invalides pour le champ \"u\" : des valeurs "
                 "finies, ou un nombre de 1 \xE0 100 !"},
        // 2^32 + 4 would be 4 as an int.
        CasRefus{"compteAuDelaDesInt",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouter(c, "u", "", Rendu2D::niveaux);
                     // The LL matters: shifting a 32-bit int by 32 places is undefined.
                     f.niveaux("u", (1LL << 32) + 4);
                 },
                 "niveaux invalides pour le champ \"u\" : des valeurs "
                 "finies, ou un nombre de 1 \xE0 100 !"}),

    tables::NomDuCas());

// What a picture leaves out is said at export, one line per curve or field
// and how many of its points; NaN (a break, a hole) and what is not drawn
// at all say nothing.
const double kPasUnNombre = std::numeric_limits<double>::quiet_NaN();
const double kInfini = std::numeric_limits<double>::infinity();

// The function builds and exports a figure and returns the export's result. The text is the whole
// error output, line ends included, and is empty where nothing should be said.
struct CasOmission {
    const char* nom;
    bool (*exporter)(const std::string& fichier);
    const char* erreurs;
};

bool courbeLogAvecZeros(const std::string& fichier) {
    Figure1D f;
    f.echelleLog(true, true);
    // The point at x = 0 and the one at y = -1 have no logarithm: 2 points out of 4. The NaN at x
    // = 3 counts in the total but not among the omissions. The curve d, wholly drawn, gets no
    // line.
    f.ajouter({0, 1, 2, 3}, {1, 2, -1, kPasUnNombre}, "c", "");
    f.ajouter({1, 2}, {1, 2}, "d", "");
    return f.exportScilabBin(fichier);
}
bool courbeInfinie(const std::string& fichier) {
    Figure1D f;
    // One infinity in x and one in y, on different points: 2 out of 3.
    f.ajouter({1, kInfini, 3}, {1, 2, -kInfini}, "c", "");
    return f.exportScilab(fichier);
}
bool courbeNaNSeulement(const std::string& fichier) {
    Figure1D f;
    f.ajouter({1, 2, 3}, {1, kPasUnNombre, 3}, "c", "");
    return f.exportScilab(fichier);
}
bool courbeNonDessinee(const std::string& fichier) {
    Figure1D f;
    f.dessin(false);
    // Drawn, this curve would have 1 point out of 3 to report; with the drawing off, nothing is
    // left out of a picture.
    f.ajouter({1, kInfini, 3}, {1, 2, 3}, "c", "");
    return f.exportScilab(fichier);
}
bool champs(const std::string& fichier) {
    const Grille1D g(0.0, 1.0, 2);
    Figure2D f;
    // Without a finite value, the message says that the panel stays empty and gives no count, even
    // though two of the four values are infinite.
    f.ajouter(
        FoncNum2D(&g, &g, {kPasUnNombre, kPasUnNombre, kInfini, -kInfini}),
        "vide", "");
    // One infinity out of 4 values; the NaN beside it is a hole and is not added to the count.
    f.ajouter(FoncNum2D(&g, &g, {1, kInfini, kPasUnNombre, 2}), "troue", "");
    f.ajouter(FoncNum2D(&g, &g, {1, kPasUnNombre, kPasUnNombre, 2}), "nan", "");
    return f.exportScilab(fichier);
}
// On a logarithmic scale, zeros and negatives are holes too, said with the
// infinities; a map with none positive is empty. The same field on a
// surface, whose scale is its own range, leaves only its infinity out.
bool champsLogarithmiques(const std::string& fichier) {
    const Grille1D g(0.0, 1.0, 2);
    Figure2D f;
    // Of 1e-9, 0, -3 and infinity, the first alone can be placed: 3 values out of 4 are left out.
    // However small, a positive value stays.
    f.ajouter(FoncNum2D(&g, &g, {1e-9, 0, -3, kInfini}), "e", "",
              Rendu2D::carte, Echelle2D::logarithmique);
    f.ajouter(FoncNum2D(&g, &g, {0, -1, kPasUnNombre, 0}), "negatif", "",
              Rendu2D::carteEtNiveaux, Echelle2D::logarithmique);
    // The same four values as e, with 1 omission in place of 3: the zero and the negative are
    // drawn here.
    f.ajouter(FoncNum2D(&g, &g, {1e-9, 0, -3, kInfini}), "s", "",
              Rendu2D::surface, Echelle2D::logarithmique);
    return f.exportScilab(fichier);
}
// A curve over a panel, one of its points infinite.
bool courbeSurUnChamp(const std::string& fichier) {
    const Grille1D g(0.0, 1.0, 2);
    Figure2D f;
    f.ajouter(FoncNum2D(&g, &g, {1, 2, 3, 4}), "u", "");
    f.ajouterCourbe("u", {0, kInfini, 1}, {0, 1, 1}, "t", "");
    return f.exportScilab(fichier);
}
// An arrow is left out when either component is infinite; NaN says
// nothing.
bool fleches(const std::string& fichier) {
    const Grille1D x(0.0, 1.0, 3), y(0.0, 1.0, 2);
    Figure2D f;
    // Node by node: (1, -inf), (inf, 1) and (2, inf) are left out, (NaN, 3) is silent, (5, 7) and
    // (6, 8) are drawn. That makes 3 out of 6, one for each arrow and not for each component.
    f.ajouterFleches(FoncNum2D(&x, &y, {1, kInfini, 2, kPasUnNombre, 5, 6}),
                     FoncNum2D(&x, &y, {-kInfini, 1, kInfini, 3, 7, 8}), "f",
                     "");
    return f.exportScilabBin(fichier);
}

class Omissions : public testing::TestWithParam<CasOmission> {};

// Leaving points out is a remark and not a failure: the export must still succeed. The comparison
// is exact, so an extra line fails as a missing one does.
TEST_P(Omissions, DitesALExport) {
    const DossierTemporaire dossier;
    bool ok = false;
    const Console console =
        capturer([&] { ok = GetParam().exporter(dossier / "o.sci"); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(console.erreurs, GetParam().erreurs);
}

// Where a figure has several omissions, their lines are expected in the order the fields were
// added. One omission takes the singular and several the plural, both covered here.
INSTANTIATE_TEST_SUITE_P(
    Figures, Omissions,
    testing::Values(
        CasOmission{"courbeLogAvecZeros", courbeLogAvecZeros,
                    "la courbe c : 2 points sur 4 ne sont pas dessin\xE9s "
                    "(infinis, ou nuls ou n\xE9gatifs sur un axe "
                    "logarithmique).\n"},
        CasOmission{"courbeInfinie", courbeInfinie,
                    "la courbe c : 2 points sur 3 ne sont pas dessin\xE9s "
                    "(infinis, ou nuls ou n\xE9gatifs sur un axe "
                    "logarithmique).\n"},
        CasOmission{"courbeNaNSeulement", courbeNaNSeulement, ""},
        CasOmission{"courbeNonDessinee", courbeNonDessinee, ""},
        CasOmission{"champs", champs,
                    "le champ vide n'a aucune valeur finie : son panneau "
                    "reste vide.\n"
                    "le champ troue : 1 valeur sur 4 n'est pas dessin\xE9"
                    "e (infinie).\n"},
        CasOmission{"champsLogarithmiques", champsLogarithmiques,
                    "le champ e : 3 valeurs sur 4 ne sont pas dessin\xE9"
                    "es (infinies, ou nulles ou n\xE9gatives sur une \xE9"
                    "chelle logarithmique).\n"
                    "le champ negatif n'a aucune valeur finie et positive : "
                    "son panneau reste vide.\n"
                    "le champ s : 1 valeur sur 4 n'est pas dessin\xE9"
                    "e (infinie).\n"},
        CasOmission{"courbeSurUnChamp", courbeSurUnChamp,
                    "la courbe t : 1 point sur 3 n'est pas dessin\xE9 (infini, "
                    "ou nul ou n\xE9gatif sur un axe logarithmique).\n"},
        CasOmission{"fleches", fleches,
                    "le champ f : 3 valeurs sur 6 ne sont pas dessin\xE9"
                    "es (infinies).\n"}),
    tables::NomDuCas());

}  // namespace
