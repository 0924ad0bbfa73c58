// Figures in a real Scilab: the values each curve's struct holds, the
// workspace the script leaves, and what the graphical Scilab draws.
#include <foncnum/Figure1D.h>
#include <foncnum/Figure2D.h>
#include <foncnum/Figure3D.h>
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "scilab/EcrivainScilab.h"
#include "scilab/Noms.h"
#include "support/appels.h"
#include "support/console.h"
#include "support/doubles.h"
#include "support/fichiers.h"
#include "support/scilab.h"

namespace {

// Exports figures as Scilab scripts, runs them in a real Scilab and checks what comes back. Tests
// on the ScilabCli fixture compare struct values, texts and reserved names; those on
// ScilabGraphique query the graphics objects that were drawn. The usual path is to build a figure,
// export it into the fixture's directory, execute it with Scilab code that prints key and value
// lines, then compare those lines with the C++ side. Curves depend on grids built before them, and
// the Scilab code must save or copy what it needs before a later command hides or replaces it.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Doubles that a short text gets wrong: subnormals, values that need all
// 17 digits, neighbours of ties, extremes, signed zero, and random bits.
std::vector<double> valeursDifficiles() {
    // Two pairs repeat one double: 5e-324 is denorm_min, and 0.1 + 0.2 rounds to
    // 0.30000000000000004. 9007199254740993 is 2^53 + 1, halfway between two doubles, so the
    // literal itself already rounds to 9007199254740992.
    std::vector<double> v = {
        std::numeric_limits<double>::denorm_min(),
        3 * std::numeric_limits<double>::denorm_min(),
        DBL_MIN - std::numeric_limits<double>::denorm_min(),
        DBL_MIN,
        DBL_MAX,
        -DBL_MAX,
        0.1 + 0.2,
        1.0 / 3,
        std::nextafter(1.0, 2.0),
        std::nextafter(1.0, 0.0),
        9007199254740993.0,
        0.30000000000000004,
        1e23,
        8.41e21,
        5e-324,
        -0.0,
        0.0,
        kNaN,
        kInf,
        -kInf};
    // The seed is fixed and the standard defines this generator's sequence, so an element index in
    // a failure message names the same value on the next run.
    std::mt19937_64 alea(14);
    while (v.size() < 3000) {
        // Random bits spread the values over all exponents, whereas a uniform real distribution
        // would hardly ever give a tiny number.
        const std::uint64_t bits = alea();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        // About one draw in 1024 has the exponent of a NaN or an infinity and is dropped; those
        // are listed by hand above. The loop counts kept values, so the vector ends with exactly
        // 3000.
        if (std::isfinite(d)) v.push_back(d);
    }
    return v;
}

// Three curves on three grids, one of them of hard values.
class TroisCourbes {
  public:
    // The type of the third grid argument picks the constructor: an int is a number of points, a
    // double is a step. So g1 gets one point per hard value, g2 gets -1, -0.5, 0, 0.5 and 1, and
    // g3 gets none, which makes f3 the empty curve.
    TroisCourbes()
        : difficiles(valeursDifficiles()),
          g1(0.0, 1.0, static_cast<int>(difficiles.size())),
          g2(-1.0, 1.0, 0.5),
          g3(2.0, 3.0, 0),
          f1(&g1, difficiles),
          f2(&g2, [](double x) { return std::exp(x) / 3; }),
          f3(&g3, std::vector<double>{}) {
        // The second argument is the variable the script defines in Scilab, and the test looks the
        // structs up under these names; the third is the legend text.
        figure.ajouter(f1, "a", "difficiles");
        figure.ajouter(f2, "b2", "exp/3", Trace::points);
        figure.ajouter(f3, "c_3", "vide");
    }

    // Members are initialised in this order, whatever the constructor's list says: difficiles
    // first, since g1 takes its size from it, then the grids, whose addresses f1, f2 and f3 take,
    // and the figure last. Moving a declaration can make one of them read a member that does not
    // exist yet.
    const std::vector<double> difficiles;
    const Grille1D g1, g2, g3;
    const FoncNum1D f1, f2, f3;
    Figure1D figure;
};

// An ASSERT here leaves only this helper, so the calling test goes on to its next vector. For an
// empty expectation just the product of the dimensions is checked, so 0 by 0 and 1 by 0 both pass.
void memesValeurs(const Matrice& m, const std::vector<double>& attendu) {
    if (attendu.empty()) {
        EXPECT_EQ(m.lignes * m.colonnes, 0);
        return;
    }
    EXPECT_EQ(m.lignes, 1);
    // Must come before the loop, which indexes both vectors up to the expected size.
    ASSERT_EQ(m.valeurs.size(), attendu.size());
    for (std::size_t i = 0; i < attendu.size(); ++i) {
        // A plain == would reject NaN against NaN and accept 0.0 for -0.0, and both are among the
        // hard values. The loop stops at the first mismatch instead of printing thousands, and
        // hexfloat shows the value without rounding.
        ASSERT_TRUE(memeDouble(m.valeurs[i], attendu[i]))
            << "element " << i << ": " << std::hexfloat << m.valeurs[i]
            << " instead of " << attendu[i];
    }
}

// In scilab-cli, which has no graphics: each struct holds its doubles bit
// for bit, the caller's own variables (helper names included) are left as
// they were, and nothing else is defined.
TEST_F(ScilabCli, FigureValeursExactesEtEspaceDeTravail) {
    const TroisCourbes courbes;
    for (const bool binaire : {false, true}) {
        SCOPED_TRACE(binaire ? "exportScilabBin" : "exportScilab");
        const std::string script = exporter(courbes.figure, binaire);
        const char* siens[] = {"x", "y", "d", "fd", "_x1", "_h", "_a", "_fd"};
        std::string avant;
        std::string apres;
        for (int i = 0; i < 8; ++i) {
            avant +=
                std::string(siens[i]) + " = " + std::to_string(40 + i) + ";\n";
            apres += std::string("scalaire(\"") + siens[i] + "\", " + siens[i] +
                     ");\n";
        }
        for (const char* nom : {"a", "b2", "c_3"}) {
            apres += std::string("montrer(\"") + nom + ".x\", " + nom +
                     ".x); montrer(\"" + nom + ".y\", " + nom + ".y);\n";
        }
        const Lecture l = executerDansScilab(script, apres, false, avant);
        EXPECT_EQ(l.nouveaux, "a,b2,c_3");
        EXPECT_EQ(l.appels, 0) << "scilab-cli has no plot2d to call";
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(l.scalaires.at(siens[i]), 40 + i) << siens[i];
        }
        memesValeurs(l.matrices.at("a.x"), courbes.g1.getPoints());
        memesValeurs(l.matrices.at("a.y"), courbes.difficiles);
        memesValeurs(l.matrices.at("b2.x"), courbes.g2.getPoints());
        memesValeurs(l.matrices.at("b2.y"), courbes.f2.getVals());
        memesValeurs(l.matrices.at("c_3.x"), {});
        memesValeurs(l.matrices.at("c_3.y"), {});
    }
}

// Curves in space keep their doubles bit for bit, text and binary: the
// hard values as x, reversed as y, halved as z.
TEST_F(ScilabCli, Courbes3DValeursExactes) {
    const std::vector<double> x = valeursDifficiles();
    const std::vector<double> y(x.rbegin(), x.rend());
    std::vector<double> z;
    for (const double v : x) z.push_back(v / 2);
    Figure3D figure;
    figure.ajouter(x, y, z, "l", "lorenz");
    figure.ajouter({1}, {2}, {3}, "p", "");
    for (const bool binaire : {false, true}) {
        SCOPED_TRACE(binaire ? "exportScilabBin" : "exportScilab");
        const std::string script = exporter(figure, binaire);
        const Lecture l =
            executerDansScilab(script,
                               "montrer(\"l.x\", l.x); montrer(\"l.y\", l.y); "
                               "montrer(\"l.z\", l.z);\n"
                               "montrer(\"p.z\", p.z);\n",
                               false, "");
        EXPECT_EQ(l.nouveaux, "l,p");
        memesValeurs(l.matrices.at("l.x"), x);
        memesValeurs(l.matrices.at("l.y"), y);
        memesValeurs(l.matrices.at("l.z"), z);
        memesValeurs(l.matrices.at("p.z"), {3});
    }
}

// A helix and a segment in space: each a 3-D polyline of its finite points
// in order, in the palette, the view as asked, the axes on every finite
// point, the legend in order, the texts.
TEST_F(ScilabGraphique, Courbes3DDessinees) {
    Figure3D figure;
    figure.titre("H\xC3\xA9lice");
    figure.etiquettes("x", "y", "hauteur");
    figure.vue(60, 25);
    std::vector<double> x, y, z;
    for (int k = 0; k <= 40; ++k) {
        x.push_back(std::cos(k / 4.0));
        y.push_back(std::sin(k / 4.0));
        z.push_back(k / 8.0);
    }
    z[7] = kInf;
    figure.ajouter(x, y, z, "h", "h\xC3\xA9lice");
    figure.ajouter({0, 2}, {0, 0.5}, {-1, 1}, "s", "segment");
    const std::string script = dossier / "helice.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilabBin(script)); });
    const auto lu = executer(
        "exec(" + litteral(script) +
        ", -1);\n"
        "a = gca(); p = []; l = [];\n"
        "for e = a.children', if e.type == \"Polyline\" then p($ + 1) = e; "
        "elseif e.type == \"Legend\" then l = e; end, end\n"
        "mprintf(\"N %d\\n\", size(p, \"*\"));\n"
        "ph = p(2); ps = p(1);\n"
        "mprintf(\"FORME %d %d\\n\", size(ph.data, 1), size(ph.data, 2));\n"
        "mprintf(\"EXACT %s\\n\", string(and(ph.data(8, :) == [h.x(9), h.y(9), "
        "h.z(9)])));\n"
        "mprintf(\"SEGMENT %s\\n\", strcat(string(ps.data(:)'), \" \"));\n"
        "mprintf(\"COULEURS %d %d\\n\", ph.foreground, ps.foreground);\n"
        "mprintf(\"EPAISSEUR %d\\n\", ph.thickness);\n"
        "mprintf(\"VUE %s\\n\", strcat(string(a.rotation_angles), \" \"));\n"
        "mprintf(\"BORNES %s\\n\", strcat(string(a.data_bounds(:)'), \" \"));\n"
        "mprintf(\"LEGENDE %s\\n\", strcat(l.text', \"|\"));\n"
        "mprintf(\"TEXTES %s|%s|%s\\n\", a.title.text, a.y_label.text, "
        "a.z_label.text);\n");
    EXPECT_EQ(lu.at("N"), "2");
    // 41 points but the infinite one; row 8 is point 9.
    EXPECT_EQ(lu.at("FORME"), "40 3");
    EXPECT_EQ(lu.at("EXACT"), "T");
    EXPECT_EQ(lu.at("SEGMENT"), "0 2 0 0.5 -1 1");
    EXPECT_NE(lu.at("COULEURS").substr(0, lu.at("COULEURS").find(' ')),
              lu.at("COULEURS").substr(lu.at("COULEURS").find(' ') + 1));
    EXPECT_EQ(lu.at("EPAISSEUR"), "2");
    EXPECT_EQ(lu.at("VUE"), "60 25");
    // [xmin; xmax; ymin; ymax; zmin; zmax]: cos(13/4), 2, sin(19/4),
    // sin(6/4), the segment's -1 and the helix's 5.
    EXPECT_EQ(lu.at("BORNES"), "-0.9971722 2 -0.9992928 0.997495 -1 5");
    EXPECT_EQ(lu.at("LEGENDE"), "h\xC3\xA9lice|segment");
    EXPECT_EQ(lu.at("TEXTES"), "H\xC3\xA9lice|y|hauteur");
}

// Long curves in space are drawn from 5,000 points in all, each its share
// spread evenly, its first and last among them; their structs keep every
// point.
TEST_F(ScilabGraphique, Courbes3DLonguesAllegees) {
    Figure3D figure;
    for (const int n : {30000, 10000}) {
        std::vector<double> x, y, z;
        for (int k = 0; k < n; ++k) {
            x.push_back(k);
            y.push_back(-k);
            z.push_back(k % 7);
        }
        figure.ajouter(x, y, z, n == 30000 ? "a" : "b", "");
    }
    const std::string script = dossier / "longues.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilabBin(script)); });
    const auto lu = executer(
        "exec(" + litteral(script) +
        ", -1);\n"
        "p = gca().children;\n"
        "for i = size(p, \"*\"):-1:1\n"
        "  d = p(i).data;\n"
        "  mprintf(\"COURBE%d %d %d %d %s\\n\", size(p, \"*\") - i + 1, "
        "size(d, 1), d(1, 1), d($, 1), string(and(diff(d(:, 1)) >= 7 & "
        "diff(d(:, 1)) <= 9)));\n"
        "end\n"
        "mprintf(\"GARDES %d %d\\n\", size(a.x, \"*\"), size(b.z, \"*\"));\n");
    // 3,750 of a's 30,000 points and 1,250 of b's 10,000: every eighth or
    // so, from the first to the last.
    EXPECT_EQ(lu.at("COURBE1"), "3750 0 29999 T");
    EXPECT_EQ(lu.at("COURBE2"), "1250 0 9999 T");
    EXPECT_EQ(lu.at("GARDES"), "30000 10000");
}

// The graphical Scilab, headless: a figure of its own beside the user's
// plot, with its title, labels, log scale, bounds, one polyline per curve
// in its mode and colour, and the legend in order. Hostile texts stay text.
TEST_F(ScilabGraphique, FigureDessineeCommeDemandee) {
    // The three grids have different sizes, 101, 3 and 5, so that the point count printed for each
    // polyline tells which curve it is.
    const Grille1D fine(-1.0, 1.0, 101);
    const Grille1D trois(-1.0, 1.0, 3);
    const Grille1D noeuds(-1.0, 1.0, 5);
    const FoncNum1D f(&fine, [](double x) { return 1 / (1 + 25 * x * x); });
    // Of 2, 0 and -1 only 2 has a logarithm, hence the single point expected for p3.
    const FoncNum1D p3(&trois, std::vector<double>{2, 0, -1});
    const FoncNum1D n(&noeuds, [&](double x) { return 1 / (1 + 25 * x * x); });
    // Pasted unescaped between double quotes, this would end the string and run a command that
    // creates the file PIRATE. The next text does the same with single quotes, which Scilab also
    // accepts as string delimiters.
    const std::string piege = "a\"); unix(\"touch PIRATE\"); (\"b";
    const std::string piegeSimple = "t'); unix('touch PIRATE'); ('";
    Figure1D figure;
    figure.titre("Ph\xC3\xA9nom\xC3\xA8ne " + piegeSimple);
    figure.etiquettes("x", "y = f(x)");
    figure.echelleLog(false, true);
    figure.cadre(-1, 1, 1e-3, 10);
    figure.ajouter(f, "f", "exacte");
    figure.ajouter(p3, "p3", piege, Trace::ligneEtPoints);
    figure.ajouter(n, "noeuds", "n\xC5\x93uds", Trace::points);
    const std::string script = dossier / "runge.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilab(script)); });

    // Window 0 is drawn and vars0 recorded before the script runs, so both can be compared
    // afterwards. The list of new variables is taken before f is reused for the figure handle,
    // which overwrites the curve f. Scilab puts the newest child first, so the loop runs backwards
    // to follow drawing order. Lines with the same key come back as one value, which is why each
    // COURBE line ends with a semicolon.
    const auto lu = executer(
        "scf(0); plot2d(1:3, 1:3);\n"
        "vars0 = who(\"local\");\n"
        "exec(" +
        litteral(script) +
        ", -1);\n"
        "nouveaux = setdiff(who(\"local\"), [vars0; \"vars0\"]);\n"
        "mprintf(\"NOUVEAUX %s\\n\", strcat(gsort(nouveaux, \"g\", \"i\"), "
        "\",\"));\n"
        "f = gcf(); a = f.children(1);\n"
        "mprintf(\"FIGURES %d\\n\", size(winsid(), \"*\"));\n"
        "mprintf(\"TITRE %s\\n\", a.title.text);\n"
        "mprintf(\"AXEX %s\\n\", a.x_label.text);\n"
        "mprintf(\"AXEY %s\\n\", a.y_label.text);\n"
        "mprintf(\"LOG %s\\n\", a.log_flags);\n"
        "b = a.data_bounds;\n"
        "mprintf(\"CADRE %.17g %.17g %.17g %.17g\\n\", b(1, 1), b(2, 1), "
        "b(1, 2), b(2, 2));\n"
        "for i = size(a.children, \"*\"):-1:1\n"
        "  c = a.children(i);\n"
        "  if c.type == \"Compound\" then\n"
        "    for j = 1:size(c.children, \"*\")\n"
        "      p = c.children(j);\n"
        "      mprintf(\"COURBE %s %s %s %d %d;\\n\", p.type, p.line_mode, "
        "p.mark_mode, p.foreground, size(p.data, 1));\n"
        "    end\n"
        "  elseif c.type == \"Legend\" then\n"
        "    mprintf(\"LEGENDE %s\\n\", strcat(c.text, \"|\"));\n"
        "  end\n"
        "end\n"
        "a0 = scf(0).children(1);\n"
        "mprintf(\"ANCIENNE %d\\n\", size(a0.children, \"*\"));\n"
        "mprintf(\"PIRATE %d\\n\", bool2s(isfile(\"PIRATE\")));");

    EXPECT_EQ(lu.at("NOUVEAUX"), "f,noeuds,p3");
    EXPECT_EQ(lu.at("FIGURES"), "2") << "a new figure, beside the user's";
    EXPECT_EQ(lu.at("ANCIENNE"), "1") << "the user's plot was drawn over";
    EXPECT_EQ(lu.at("TITRE"), "Ph\xC3\xA9nom\xC3\xA8ne " + piegeSimple);
    EXPECT_EQ(lu.at("AXEX"), "x");
    EXPECT_EQ(lu.at("AXEY"), "y = f(x)");
    // One letter per axis, x, y, z: only y is logarithmic, as echelleLog(false, true) asked.
    EXPECT_EQ(lu.at("LOG"), "nln");
    EXPECT_EQ(lu.at("CADRE"), "-1 1 0.001 10");
    EXPECT_EQ(lu.at("LEGENDE"), "exacte|" + piege + "|n\xC5\x93uds");
    EXPECT_EQ(lu.at("PIRATE"), "0");
    // One polyline per curve, in order; on the log axis p3 keeps only its
    // positive point.
    const std::string courbes = lu.at("COURBE");
    std::vector<std::string> lignes;
    // Cuts the gathered value at each semicolon; fin is set by the condition before the body reads
    // it, and text after the last semicolon is ignored.
    for (std::size_t debut = 0, fin;
         (fin = courbes.find(';', debut)) != std::string::npos;
         debut = fin + 1) {
        lignes.push_back(courbes.substr(debut, fin - debut));
    }
    // Fatal, because the loop below indexes three lines.
    ASSERT_EQ(lignes.size(), 3u) << courbes;
    std::vector<std::string> couleurs;
    // Start and end of each line: type, line mode and mark mode, then the point count with the
    // space before it. The colour between them is left open.
    const char* attendus[][2] = {{"Polyline on off", " 101"},
                                 {"Polyline on on", " 1"},
                                 {"Polyline off on", " 5"}};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(lignes[k]);
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(lignes[k].rfind(attendus[k][0], 0), 0u);
        const std::size_t fin = lignes[k].rfind(' ');
        EXPECT_EQ(lignes[k].substr(fin), attendus[k][1]);
        // With "Polyline on off 2 101", fin is the space before 101 and debut the one before 2, so
        // the colour kept is "2". The colours need only differ from one another.
        const std::size_t debut = lignes[k].rfind(' ', fin - 1);
        couleurs.push_back(lignes[k].substr(debut + 1, fin - debut - 1));
    }
    EXPECT_NE(couleurs[0], couleurs[1]);
    EXPECT_NE(couleurs[0], couleurs[2]);
    EXPECT_NE(couleurs[1], couleurs[2]);
    // Looks again from C++, in the test's own directory, while the script's isfile looked in
    // Scilab's current one.
    EXPECT_FALSE(std::filesystem::exists(dossier / "PIRATE"));
}

// The size asked for, smooth lines, the data's own bounds and a legend in
// the corner no line crosses; a cloud past 10^5 points in dots, not
// smoothed. The corner: the line from (0, 0) to (5, 10) to (10, 5) crosses
// Math among words reaches Scilab as one LaTeX text, which it draws
// without a warning; a text it could not take stays as typed.
TEST_F(ScilabGraphique, MathsParmiLesMots) {
    Figure1D figure;
    figure.titre("Erreur $e_n$ (log)");
    figure.etiquettes("$t$ (s)", "5 $ de plus");
    figure.ajouter({1, 2}, {1, 2}, "e", "$u_h$ calcul\xC3\xA9");
    const std::string script = dossier / "maths.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilab(script)); });
    const auto lu = executer("exec(" + litteral(script) +
                             ", -1);\n"
                             "a = gca();\n"
                             "mprintf(\"TITRE %s\\n\", a.title.text);\n"
                             "mprintf(\"X %s\\n\", a.x_label.text);\n"
                             "mprintf(\"Y %s\\n\", a.y_label.text);\n"
                             "l = a.children(a.children.type == \"Legend\");\n"
                             "mprintf(\"LEGENDE %s\\n\", l.text);\n");
    EXPECT_EQ(lu.at("TITRE"), "$\\text{Erreur }e_n\\text{ (log)}$");
    EXPECT_EQ(lu.at("X"), "$t\\text{ (s)}$");
    EXPECT_EQ(lu.at("Y"), "5 $ de plus");
    EXPECT_EQ(lu.at("LEGENDE"), "$u_h\\text{ calcul\xC3\xA9}$");
    EXPECT_EQ(lu.count("WARNING:"), 0u);
}

// The ticks Scilab draws are the model's: iterations 0 to 8 on integer
// ticks, errors over 12 decades labelled every second decade, as given.
TEST_F(ScilabGraphique, GraduationsDuModele) {
    std::vector<double> k, erreur;
    for (int i = 0; i <= 8; ++i) {
        k.push_back(i);
        erreur.push_back(std::pow(10.0, -1.5 * i));
    }
    Figure1D figure;
    figure.echelleLog(false, true);
    figure.ajouter(k, erreur, "e", "erreur", Trace::ligneEtPoints);
    const std::string script = dossier / "graduations.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilab(script)); });
    const auto lu =
        executer("exec(" + litteral(script) +
                 ", -1);\n"
                 "a = gca();\n"
                 "mprintf(\"X %s\\n\", strcat(a.x_ticks.labels, \" \"));\n"
                 "mprintf(\"Y %s\\n\", strcat(a.y_ticks.labels, \" \"));\n"
                 "mprintf(\"AUTO %s\\n\", strcat(a.auto_ticks, \" \"));\n");
    EXPECT_EQ(lu.at("X"), "0 1 2 3 4 5 6 7 8");
    EXPECT_EQ(
        lu.at("Y"),
        "10\xE2\x81\xBB\xC2\xB9\xC2\xB2 10\xE2\x81\xBB\xC2\xB9\xE2\x81\xB0 "
        "10\xE2\x81\xBB\xE2\x81\xB8 10\xE2\x81\xBB\xE2\x81\xB6 "
        "10\xE2\x81\xBB\xE2\x81\xB4 10\xE2\x81\xBB\xC2\xB2 "
        "10\xE2\x81\xB0");
    EXPECT_EQ(lu.at("AUTO"), "off off on");
}

// An exact solution drawn on top of its Euler approximation, dashed red,
// 3 px: it is the axes' last child, as asked; the legend keeps the order
// of ajouter.
TEST_F(ScilabGraphique, ReferenceEnTiretsRougesDessus) {
    std::vector<double> t, exacte, euler;
    for (int i = 0; i <= 20; ++i) {
        t.push_back(i / 20.0);
        exacte.push_back(std::exp(-t.back()));
        euler.push_back(std::pow(1 - 1 / 20.0, i));
    }
    Figure1D figure;
    figure.ajouter(t, exacte, "exacte", "exacte");
    figure.ajouter(t, euler, "euler", "Euler", Trace::ligneEtPoints);
    Style reference;
    reference.couleur = "rouge";
    reference.epaisseur = 3;
    reference.tirets = Tirets::tirets;
    reference.dessus = true;
    figure.style("exacte", reference);
    const std::string script = dossier / "dessus.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilab(script)); });
    const auto lu = executer(
        "exec(" + litteral(script) +
        ", -1);\n"
        "a = gca(); f = gcf();\n"
        "for c = a.children'\n"
        "  if c.type == \"Legend\" then\n"
        "    mprintf(\"LEGENDE %s\\n\", strcat(c.text, \",\"));\n"
        "  else\n"
        "    p = c.children(1);\n"
        "    mprintf(\"TRAIT %s %d %d %s;\\n\", "
        "strcat(string(round(255 * f.color_map(p.foreground, :))), \",\"), "
        "p.line_style, p.thickness, p.mark_mode);\n"
        "  end\n"
        "end\n");
    // Most recent first: the reference, then Euler's markers and line.
    EXPECT_EQ(lu.at("TRAIT"), "214,39,40 2 3 off;255,127,14 1 2 on;");
    EXPECT_EQ(lu.at("LEGENDE"), "exacte,Euler");
}

// Without a style, no curve hides another whole: a long exact solution,
// thinned to 1 px, is drawn over the 2-px scheme added after it, and
// markers alone over both; the legend keeps the order of ajouter.
TEST_F(ScilabGraphique, AucuneCourbeNEnCacheUneAutre) {
    std::vector<double> t, exacte, euler, fin;
    for (int i = 0; i <= 100000; ++i) {
        t.push_back(i / 1e5);
        exacte.push_back(std::exp(-t.back()));
    }
    for (int i = 0; i <= 20; ++i) {
        fin.push_back(i / 20.0);
        euler.push_back(std::pow(1 - 1 / 20.0, i));
    }
    Figure1D figure;
    figure.ajouter({0, 1}, {1, std::exp(-1.0)}, "bornes", "bornes",
                   Trace::points);
    figure.ajouter(t, exacte, "exacte", "exacte");
    figure.ajouter(fin, euler, "euler", "Euler");
    const std::string script = dossier / "cachees.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilabBin(script)); });
    const auto lu = executer(
        "exec(" + litteral(script) +
        ", -1);\n"
        "for c = gca().children'\n"
        "  if c.type == \"Legend\" then\n"
        "    mprintf(\"LEGENDE %s\\n\", strcat(c.text, \",\"));\n"
        "  else\n"
        "    p = c.children(1);\n"
        "    mprintf(\"TRAIT %d %d %s;\\n\", size(p.data, 1), p.thickness, "
        "p.line_mode);\n"
        "  end\n"
        "end\n");
    // Most recent first: the markers, the thin line, the thick one.
    EXPECT_EQ(lu.at("TRAIT"), "2 1 off;100001 1 on;21 2 on;");
    EXPECT_EQ(lu.at("LEGENDE"), "bornes,exacte,Euler");
}

// A legend outside takes the room its text needs: it starts at the axes'
// right edge, and the axes give way to it as far as its longest text
// only (a trajectory's one word: about a fifth of the picture, its line
// sample and its text).
TEST_F(ScilabGraphique, LegendeDehorsDeSaLargeur) {
    std::vector<double> x, y;
    for (int i = 0; i < 200; ++i) {
        x.push_back(std::cos(i * 0.05));
        y.push_back(std::sin(i * 0.05));
    }
    std::string code;
    for (const char* texte :
         {"trajectoire", "une trajectoire de Lotka-Volterra depuis (2, 1)"}) {
        Figure1D figure;
        figure.ajouter(x, y, "t", texte);
        figure.legende(Legende::dehors);
        const std::string script =
            dossier / (std::to_string(code.size()) + ".sci");
        capturer([&] { ASSERT_TRUE(figure.exportScilab(script)); });
        code += "exec(" + litteral(script) +
                ", -1);\n"
                "a = gca();\n"
                "for c = a.children', if c.type == \"Legend\" then l = c; "
                "end, end\n"
                "mprintf(\"MARGE%d %.3f %.3f\\n\", winsid()($), a.margins(2), "
                "l.position(1) - (1 - a.margins(2)));\n";
    }
    const auto lu = executer(code);
    std::istringstream court(lu.at("MARGE0")), longue(lu.at("MARGE1"));
    double marge = 0, ecart = 0, margeLongue = 0, ecartLong = 0;
    court >> marge >> ecart;
    longue >> margeLongue >> ecartLong;
    EXPECT_LT(marge, 0.22) << lu.at("MARGE0");
    EXPECT_GE(ecart, 0);
    EXPECT_LT(ecart, 0.02) << "the legend starts at the axes' edge";
    EXPECT_GT(margeLongue, marge + 0.2) << lu.at("MARGE1");
    EXPECT_LT(ecartLong, 0.02);
}

// the upper boxes and the lower left one with no point in two of them.
TEST_F(ScilabGraphique, TailleBornesLegendeEtNuage) {
    const double pi = std::acos(-1.0);
    Figure1D figure;
    figure.taille(800, 300);
    figure.ajouter({-pi, 0, 0, pi}, {-1, -1, 1, 1}, "creneau", "");
    figure.ajouter({-pi, 0, pi}, {-1, 1, 0.5}, "l", "l");
    Figure1D nuage;
    std::vector<double> x, y;
    for (int k = 0; k <= 100000; ++k) {
        x.push_back(k);
        y.push_back(std::sin(k));
    }
    nuage.ajouter(x, y, "n", "", Trace::points);
    Figure2D champs;
    champs.taille(900, 400);
    const Grille1D g(0.0, 1.0, 3);
    champs.ajouter(FoncNum2D(&g, &g, [](double a, double b) { return a + b; }),
                   "u", "u");
    const std::string s1 = dossier / "taille.sci", s2 = dossier / "nuage.sci",
                      s3 = dossier / "champs.sci";
    capturer([&] {
        ASSERT_TRUE(figure.exportScilab(s1));
        ASSERT_TRUE(nuage.exportScilabBin(s2));
        ASSERT_TRUE(champs.exportScilab(s3));
    });
    const auto lu = executer(
        "exec(" + litteral(s1) +
        ", -1);\n"
        "f = gcf(); a = f.children(1);\n"
        "mprintf(\"TAILLE %s %s\\n\", strcat(string(f.axes_size), \" \"), "
        "f.anti_aliasing);\n"
        "mprintf(\"BORNES %.17g %.17g %.17g %.17g\\n\", a.data_bounds(1, 1), "
        "a.data_bounds(2, 1), a.data_bounds(1, 2), a.data_bounds(2, 2));\n"
        "for c = a.children'\n"
        "  if c.type == \"Legend\" then\n"
        "    mprintf(\"LEGENDE %s\\n\", c.legend_location);\n"
        "  end\n"
        "end\n"
        "exec(" +
        litteral(s2) +
        ", -1);\n"
        "f = gcf();\n"
        "for c = f.children(1).children'\n"
        "  if c.type == \"Compound\" then p = c.children(1); end\n"
        "end\n"
        "mprintf(\"NUAGE %d %d %s %s %s\\n\", p.mark_style, p.mark_size, "
        "p.mark_size_unit, p.line_mode, f.anti_aliasing);\n"
        "exec(" +
        litteral(s3) +
        ", -1);\n"
        "mprintf(\"CHAMPS %s %s\\n\", strcat(string(gcf().axes_size), \" \"), "
        "gcf().anti_aliasing);\n");
    EXPECT_EQ(lu.at("TAILLE"), "800 300 4x");
    EXPECT_EQ(lu.at("BORNES"),
              "-3.1415926535897931 3.1415926535897931 -1.1000000000000001 "
              "1.1000000000000001")
        << "x on the data's extent, not [-4, 4]; y 5 % wider, off the frame";
    EXPECT_EQ(lu.at("LEGENDE"), "in_lower_right");
    EXPECT_EQ(lu.at("NUAGE"), "0 0 tabulated off off")
        << "dots of the least size";
    EXPECT_EQ(lu.at("CHAMPS"), "900 400 4x");
}

// Texts as the figure writes them, read back in scilab-cli byte for byte:
// any length, every control character, quotes, UTF-8.
TEST_F(ScilabCli, TextesExactsQuelleQueSoitLeurTaille) {
    std::string tous;
    // Codes 1 to 127; NUL is left out.
    for (int c = 1; c < 0x80; ++c) tous += static_cast<char>(c);
    std::string million;
    std::mt19937 alea(3);
    while (million.size() < 1000000) {
        const char* morceaux[] = {"a",     "\"",          "'",    "\xC3\xA9",
                                  "\n",    "\t",          "\x7F", " ",
                                  "$x^2$", "\xE2\x82\xAC"};
        // Whole characters are appended, so no UTF-8 sequence is cut. The longest piece has 5
        // bytes, so the text ends between 1000000 and 1000004 bytes.
        million += morceaux[alea() % 10];
    }
    std::string finsDeLigne;
    for (int i = 0; i < 10000; ++i) finsDeLigne += "l\n";
    const std::vector<std::string> textes = {"",
                                             "simple",
                                             tous,
                                             "\"'\"\"''",
                                             std::string(20000, '\n'),
                                             finsDeLigne,
                                             million,
                                             "in_upper_left"};
    std::ostringstream script;
    {
        scilab::EcrivainScilab e(script);
        e.ligne("function textes()");
        e.entrer();
        // Text k goes to a file named k. ascii() gives the codes of its bytes and mput writes them
        // as unsigned characters to a binary file, so no conversion of line ends or of encoding
        // can hide a difference.
        for (std::size_t k = 0; k < textes.size(); ++k) {
            e.affecterTexte("_t", textes[k]);
            e.ligne(
                "_f=mopen(" +
                scilab::EcrivainScilab::litteral(dossier / std::to_string(k)) +
                ",\"wb\");");
            e.ligne("mput(ascii(_t),\"uc\",_f);");
            e.ligne("mclose(_f);");
        }
        e.sortir();
        e.ligne("endfunction");
        e.ligne("textes();");
        // Must come before script.str() is read below.
        e.vider();
    }
    ecrireFichier(dossier / "textes.sce", script.str());
    executerCode("exec(" + litteral(dossier / "textes.sce") + ", -1);");
    for (std::size_t k = 0; k < textes.size(); ++k) {
        // EXPECT_EQ would print both texts on failure, a million bytes for one of them; the
        // message gives the index and the size instead.
        EXPECT_TRUE(lireFichier(dossier / std::to_string(k)) == textes[k])
            << "text " << k << " of " << textes[k].size() << " bytes";
    }
}

// The refused names against Scilab itself, in both modes: every name it
// protects (predef) is refused, and every refused name is protected, not
// assignable, or one that the script calls once it gives the session back.
void verifierNomsReserves(const std::string& sortie, bool graphique) {
    const std::vector<std::string>& reserves = scilab::nomsReserves();
    const std::set<std::string> liste(reserves.begin(), reserves.end());
    const std::set<std::string> appeles = appelsDesFigures();
    // Lines "PROTEGE a;b;" and "INASSIGNABLE c;".
    std::set<std::string> proteges, inassignables;
    std::istringstream lignes(sortie);
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        // Lines with neither prefix give a null pointer and are skipped, so other output from
        // Scilab does no harm.
        std::set<std::string>* ensemble =
            ligne.rfind("PROTEGE ", 0) == 0        ? &proteges
            : ligne.rfind("INASSIGNABLE ", 0) == 0 ? &inassignables
                                                   : nullptr;
        if (!ensemble) continue;
        // "PROTEGE a;b;" becomes "a;b;" and then a and b. Splitting on semicolons serves both
        // callers: one passes a line for each name, the other a single line holding them all.
        std::istringstream noms(ligne.substr(ligne.find(' ') + 1));
        std::string nom;
        while (std::getline(noms, nom, ';')) {
            if (!nom.empty()) ensemble->insert(nom);
        }
    }
    // Without this, empty or broken output would leave the sets empty and the loops below would
    // pass without checking anything.
    ASSERT_GT(proteges.size(), 70u) << sortie;
    for (const std::string& nom : proteges) {
        // Protected names starting with %, such as %pi, are not required to be in the list.
        if (nom[0] != '%') {
            EXPECT_EQ(liste.count(nom), 1u) << nom;
        }
    }
    for (const std::string& nom : inassignables) {
        EXPECT_EQ(liste.count(nom), 1u) << nom << " cannot be assigned";
    }
    // The graphical Scilab protects every name scilab-cli does, and more.
    if (!graphique) return;
    for (const std::string& nom : reserves) {
        EXPECT_TRUE(proteges.count(nom) || inassignables.count(nom) ||
                    appeles.count(nom))
            << nom << " is refused for no reason";
    }
}

// Prints the protected names, and each keyword or refused name that
// Scilab will not assign, at top level or in a function.
std::string codeNomsReserves() {
    std::string candidats;
    for (const std::string& nom : scilab::nomsReserves()) {
        // The leading space separates the elements of the Scilab row vector this text is pasted
        // into.
        candidats += " \"" + nom + "\"";
    }
    // A name already printed as protected is skipped. The others are tried twice: at top level,
    // then in the body of a function that deff defines but nobody calls, since Scilab may reject a
    // name in one place only. For x the second try is deff("r = essai()", "x = 1; r = 1"); the
    // doubled quotes are Scilab's escape. errcatch turns an error into a nonzero result, so the
    // loop goes on. The clear matters: an assigned name would go on hiding the function of that
    // name.
    return "funcprot(0);\n"
           "n = predef(\"names\");\n"
           "for k = 1:size(n, \"*\"), mprintf(\"PROTEGE %s;\\n\", n(k)); end\n"
           "c = [getscilabkeywords()(2)' \"otherwise\"" +
           candidats +
           "];\n"
           "for k = 1:size(c, \"*\")\n"
           "  if or(c(k) == n) then continue; end\n"
           "  if execstr(c(k) + \" = 1;\", \"errcatch\") <> 0 | "
           "execstr(\"deff(\"\"r = essai()\"\", \"\"\" + c(k) + \" = 1; r = "
           "1\"\")\", \"errcatch\") <> 0 then\n"
           "    mprintf(\"INASSIGNABLE %s;\\n\", c(k));\n"
           "  end\n"
           "  execstr(\"clear \" + c(k), \"errcatch\");\n"
           "end\n";
}

TEST_F(ScilabCli, NomsReservesCommeScilab) {
    verifierNomsReserves(executerCode(codeNomsReserves()), false);
}

TEST_F(ScilabGraphique, NomsReservesCommeScilab) {
    std::string sortie;
    // executer() returns values by key, so the lines are rebuilt here as "PROTEGE a;b;", the form
    // the parser reads.
    for (const auto& [cle, valeur] : executer(codeNomsReserves())) {
        sortie += cle + " " + valeur + "\n";
    }
    verifierNomsReserves(sortie, true);
}

// Curves named after the functions that Scilab's own macros call (legend,
// scf...), run twice as a student would: every struct defined, every curve
// drawn. Texts come back exactly; a legend equal to a legend() option is
// text; markers stay inside the bounds; the legend is in the free corner;
// without drawing, no window opens.
TEST_F(ScilabGraphique, NomsDeFonctionsTextesEtMiseEnPage) {
    const char* noms[] = {"abs",  "min", "size",   "type",   "typeof",
                          "get",  "set", "ascii",  "isreal", "winsid",
                          "argn", "gcf", "isempty"};
    std::string titre = "t\"i'tre $x^2$ ";
    // Adds control characters 1 to 31, line feed included, so this title cannot be checked through
    // printed lines.
    for (int c = 1; c < 0x20; ++c) titre += static_cast<char>(c);
    titre += std::string(20000, 'x') + "\xC3\xA9";
    Figure1D figure;
    figure.titre(titre);
    for (int k = 0; k < 13; ++k) {
        // Curve k has x = k + 1, 0.5, 0.25 and y = 10 + k, 8, 9. The structs checked later follow
        // from this: size is k = 2, so x(1) is 3; gcf has y(3) = 9; isempty is k = 12, so x(1) is
        // 13. The first legend text is also a position that legend() accepts, and the second curve
        // is drawn as points.
        figure.ajouter({double(k + 1), 0.5, 0.25}, {10.0 + k, 8.0, 9.0},
                       noms[k], k == 0 ? "in_upper_left" : noms[k],
                       k == 1 ? Trace::points : Trace::ligne);
    }
    // The fourteenth curve sets the largest x, 15, and its legend text holds a line feed.
    figure.ajouter({14, 15}, {0.5, 0.25}, "bas", "bas\ndroite");
    const std::string script = dossier / "noms.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilab(script)); });
    Figure1D sansDessin;
    sansDessin.dessin(false);
    sansDessin.ajouter({1, 2}, {3, 4}, "v", "v");
    const std::string valeurs = dossier / "valeurs.sci";
    capturer([&] { ASSERT_TRUE(sansDessin.exportScilab(valeurs)); });

    // Once the structs exist, the functions they are named after are
    // hidden (Scilab's own exit would fail): copied, then cleared.
    std::string liste;
    for (const char* nom : noms) liste += std::string(" ") + nom;
    // The second exec runs while the structs of the first hide abs, size, gcf and the others. A,
    // T, G and E keep copies, because the clear that brings back size and typeof for the checks
    // also deletes the structs. The axes handle is taken before valeurs.sci runs. The title goes
    // to a file byte by byte, and the text with a line feed is compared inside Scilab, since
    // either would break the line format of the output.
    const auto lu = executer(
        "avant = size(winsid(), \"*\");\n"
        "exec(" +
        litteral(script) +
        ", -1);\n"
        "exec(" +
        litteral(script) +
        ", -1);\n"
        "A = abs; T = size; G = gcf; E = isempty;\n"
        "clear" +
        liste +
        ";\n"
        "mprintf(\"FIGURES %d\\n\", size(winsid(), \"*\") - avant);\n"
        "mprintf(\"STRUCTS %s %s %g %g %g\\n\", typeof(A), typeof(E), "
        "T.x(1), G.y(3), E.x(1));\n"
        "a = gca();\n"
        "exec(" +
        litteral(valeurs) +
        ", -1);\n"
        "mprintf(\"SANSDESSIN %d %s %g\\n\", size(winsid(), \"*\") - avant, "
        "typeof(v), v.y(2));\n"
        "_f = mopen(" +
        litteral(dossier / "titre") +
        ", \"wb\");\n"
        "mput(ascii(a.title.text), \"uc\", _f); mclose(_f);\n"
        "n = 0;\n"
        "for i = 1:size(a.children, \"*\")\n"
        "  c = a.children(i);\n"
        "  if c.type == \"Compound\" then n = n + size(c.children, \"*\");\n"
        "  elseif c.type == \"Legend\" then\n"
        "    mprintf(\"LEGENDE %s %s|%s\\n\", c.legend_location, c.text(1), "
        "c.text(2));\n"
        "    mprintf(\"FINDELIGNE %d\\n\", bool2s(c.text(14) == \"bas\" + "
        "ascii(10) + \"droite\"));\n"
        "  end\n"
        "end\n"
        "mprintf(\"POLYLIGNES %d\\n\", n);\n"
        "b = a.data_bounds;\n"
        "mprintf(\"DEDANS %d\\n\", bool2s(b(1, 1) < 0.25 & b(2, 1) > 15 & "
        "b(1, 2) < 0.25 & b(2, 2) > 22));\n");
    EXPECT_EQ(lu.at("FIGURES"), "2") << "one figure for each run";
    // The window count is still 2 after the script without drawing, v is a struct, and v.y(2) is
    // 4.
    EXPECT_EQ(lu.at("SANSDESSIN"), "2 st 4");
    EXPECT_EQ(lu.at("STRUCTS"), "st st 3 9 13");
    // Thirteen named curves and "bas", in the last figure only.
    EXPECT_EQ(lu.at("POLYLIGNES"), "14");
    // Lines cross every corner: the legend goes outside.
    EXPECT_EQ(lu.at("LEGENDE"), "out_upper_right in_upper_left|min");
    EXPECT_EQ(lu.at("FINDELIGNE"), "1");
    // The data span 0.25 to 15 in x and 0.25 to 22 in y; the bounds must be strictly wider, or a
    // marker on an extreme point would be cut.
    EXPECT_EQ(lu.at("DEDANS"), "1");
    EXPECT_TRUE(lireFichier(dossier / "titre") == titre);
}

}  // namespace
