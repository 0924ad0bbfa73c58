// Fields in a real Scilab: the structs' values bit for bit, in rows and
// columns, the workspace the script leaves, and the panels the graphical
// Scilab draws.
#include <foncnum/Figure2D.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/console.h"
#include "support/doubles.h"
#include "support/fichiers.h"
#include "support/scilab.h"

namespace {

// A field that is not square (nx = 7, ny = 4), of hard doubles, whose
// value tells its point: z(i, j) must be u(x_i, y_j), not u(x_j, y_i).
struct ChampDifficile {
    ChampDifficile() {
        std::mt19937_64 alea(5);
        for (int j = 0; j < 4; ++j) {
            for (int i = 0; i < 7; ++i) {
                std::uint64_t bits = alea();
                double v;
                std::memcpy(&v, &bits, sizeof v);
                vals.push_back(std::isfinite(v) ? v : 0.1 * i + j);
            }
        }
        vals[0] = -0.0;
        vals[1] = std::numeric_limits<double>::denorm_min();
        vals[2] = std::numeric_limits<double>::quiet_NaN();
        vals[3] = 0.1 + 0.2;
    }
    const Grille1D x{0.0, 0.6, 7};
    const Grille1D y{-1.0, 1.0, 4};
    std::vector<double> vals;
};

TEST_F(ScilabCli, ChampValeursExactesEtEspaceDeTravail) {
    const ChampDifficile c;
    const FoncNum2D u(&c.x, &c.y, c.vals);
    Figure2D figure;
    figure.ajouter(u, "u", "u");
    figure.ajouter(u, "w", "surface", Rendu2D::surface);
    for (const bool binaire : {false, true}) {
        SCOPED_TRACE(binaire ? "exportScilabBin" : "exportScilab");
        const std::string script = exporter(figure, binaire);
        const Lecture l =
            executerDansScilab(script,
                               "U = u;\n"
                               "montrer(\"u.x\", U.x); montrer(\"u.y\", U.y);\n"
                               "montrer(\"u.z\", U.z(:)');\n"
                               "scalaire(\"lignes\", size(U.z, 1));\n"
                               "scalaire(\"colonnes\", size(U.z, 2));\n"
                               "scalaire(\"z52\", U.z(5, 2));\n"
                               "scalaire(\"_x1\", _x1); scalaire(\"x\", x);\n",
                               false, "_x1 = 41; x = 42;\n");
        EXPECT_EQ(l.nouveaux, "u,w");
        EXPECT_EQ(l.scalaires.at("_x1"), 41);
        EXPECT_EQ(l.scalaires.at("x"), 42);
        EXPECT_EQ(l.scalaires.at("lignes"), 7);
        EXPECT_EQ(l.scalaires.at("colonnes"), 4);
        // i = 5, j = 2: vals[(5 - 1) + 7 * (2 - 1)].
        EXPECT_TRUE(memeDouble(l.scalaires.at("z52"), c.vals[4 + 7]));
        EXPECT_EQ(l.matrices.at("u.x").valeurs, c.x.getPoints());
        EXPECT_EQ(l.matrices.at("u.y").valeurs, c.y.getPoints());
        const std::vector<double>& z = l.matrices.at("u.z").valeurs;
        ASSERT_EQ(z.size(), c.vals.size());
        for (std::size_t k = 0; k < z.size(); ++k) {
            EXPECT_TRUE(memeDouble(z[k], c.vals[k])) << k;
        }
    }
}

// Arrows keep both components exactly, u(i, j) at x(i), y(j), text and
// binary: the difficult values as u, their opposites plus a third as v.
TEST_F(ScilabCli, FlechesValeursExactes) {
    const ChampDifficile c;
    std::vector<double> w;
    for (const double z : c.vals) w.push_back(-z + 1.0 / 3);
    const FoncNum2D u(&c.x, &c.y, c.vals), v(&c.x, &c.y, w);
    Figure2D figure;
    figure.ajouterFleches(u, v, "f",
                          "fl\xC3\xA8"
                          "ches");
    // A curve over them, its own struct.
    const std::vector<double> tx = {0.1, 0.2 + 1e-17, 0.3},
                              ty = {c.vals[0], c.vals[3], -0.0};
    figure.ajouterCourbe("f", tx, ty, "t", "trajectoire");
    for (const bool binaire : {false, true}) {
        SCOPED_TRACE(binaire ? "exportScilabBin" : "exportScilab");
        const std::string script = exporter(figure, binaire);
        const Lecture l = executerDansScilab(
            script,
            "montrer(\"f.x\", f.x); montrer(\"f.y\", f.y);\n"
            "montrer(\"f.u\", f.u(:)'); montrer(\"f.v\", f.v(:)');\n"
            "scalaire(\"lignes\", size(f.v, 1));\n"
            "scalaire(\"champs\", size(fieldnames(f), \"*\"));\n"
            "montrer(\"t.x\", t.x); montrer(\"t.y\", t.y);\n",
            false, "");
        EXPECT_EQ(l.nouveaux, "f,t");
        EXPECT_EQ(l.matrices.at("t.x").valeurs, tx);
        const std::vector<double>& lty = l.matrices.at("t.y").valeurs;
        ASSERT_EQ(lty.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_TRUE(memeDouble(lty[k], ty[k])) << k;
        }
        EXPECT_EQ(l.scalaires.at("lignes"), 7);
        EXPECT_EQ(l.scalaires.at("champs"), 4) << "x, y, u, v";
        EXPECT_EQ(l.matrices.at("f.x").valeurs, c.x.getPoints());
        EXPECT_EQ(l.matrices.at("f.y").valeurs, c.y.getPoints());
        const std::vector<double>& lu = l.matrices.at("f.u").valeurs;
        const std::vector<double>& lv = l.matrices.at("f.v").valeurs;
        ASSERT_EQ(lu.size(), c.vals.size());
        ASSERT_EQ(lv.size(), w.size());
        for (std::size_t k = 0; k < lu.size(); ++k) {
            EXPECT_TRUE(memeDouble(lu[k], c.vals[k])) << k;
            EXPECT_TRUE(memeDouble(lv[k], w[k])) << k;
        }
    }
}

// Arrows of a 61 x 45 field: 30 columns and 30 rows of nodes drawn, spread
// evenly, the first and last among them; each arrow the field's value
// there, one with an infinite component drawn as none; a Champ entity
// (arrows with heads) on the nodes' rectangle widened by half a drawn
// step.
TEST_F(ScilabGraphique, FlechesSurDesNoeudsChoisis) {
    const Grille1D x(0.0, 3.0, 61), y(-1.0, 1.2, 45);
    const FoncNum2D u(&x, &y, [](double a, double b) { return a - b; });
    std::vector<double> w;
    for (double b : y.getPoints()) {
        for (double a : x.getPoints()) w.push_back(a * b);
    }
    w[2 + 61 * 3] = -std::numeric_limits<double>::infinity();
    const FoncNum2D v(&x, &y, w);
    Figure2D figure;
    figure.ajouterFleches(u, v, "f", "f");
    // A trajectory over them, partly outside their frame; an infinite
    // point left out.
    figure.ajouterCourbe("f",
                         {0.5, 1, std::numeric_limits<double>::infinity(), 4},
                         {0, 0.5, 1, 2}, "t", "orbite");
    const std::string script = dossier / "fleches.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilabBin(script)); });
    const auto lu = executer(
        "exec(" + litteral(script) +
        ", -1);\n"
        "a = gcf().children(1);\n"
        "for e = a.children', if e.type == \"Champ\" then c = e; end, end\n"
        "for e = a.children', if e.type == \"Compound\" then p = "
        "e.children(1); end, end\n"
        "for e = a.children', if e.type == \"Legend\" then l = e; end, end\n"
        "mprintf(\"COURBE %s\\n\", strcat(string(p.data(:)'), \" \"));\n"
        "mprintf(\"LEGENDE %s\\n\", l.text);\n"
        "mprintf(\"TYPE %s\\n\", c.type);\n"
        "mprintf(\"X %s\\n\", strcat(string(c.data.x'), \" \"));\n"
        "mprintf(\"NY %d\\n\", size(c.data.y, \"*\"));\n"
        "mprintf(\"Y1 %s\\n\", string(c.data.y(1)));\n"
        "mprintf(\"YN %s\\n\", string(c.data.y($)));\n"
        "i = find(f.x == c.data.x(5)); j = find(f.y == c.data.y(7));\n"
        "mprintf(\"EXACT %d %d %s\\n\", i, j, string(c.data.fx(5, 7) == "
        "f.u(i, j) & c.data.fy(5, 7) == f.v(i, j)));\n"
        "mprintf(\"NUL %s %s\\n\", string(c.data.fx(2, 3)), "
        "string(c.data.fy(2, 3)));\n"
        "mprintf(\"BORNES %s\\n\", strcat(string(a.data_bounds(:)'), "
        "\" \"));\n");
    EXPECT_EQ(lu.at("TYPE"), "Champ");
    // The curve's points but the infinite one, in column order, and the
    // frame still the arrows' (below).
    EXPECT_EQ(lu.at("COURBE"), "0.5 1 4 0 0.5 2");
    EXPECT_EQ(lu.at("LEGENDE"), "orbite");
    // Column k of 30 is round(k * 60 / 29): 0, 2, 4, ..., 14, 17, ..., 44,
    // 46, ...
    EXPECT_EQ(lu.at("X"),
              "0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.85 0.95 1.05 1.15 1.25 1.35 "
              "1.45 1.55 1.65 1.75 1.85 1.95 2.05 2.15 2.3 2.4 2.5 2.6 2.7 "
              "2.8 2.9 3");
    EXPECT_EQ(lu.at("NY"), "30");
    EXPECT_EQ(lu.at("Y1"), "-1");
    EXPECT_EQ(lu.at("YN"), "1.2");
    // Drawn node (5, 7) is the field's (9, 10), from 1: its exact value.
    EXPECT_EQ(lu.at("EXACT"), "9 10 T");
    // Drawn node (2, 3) is the field's (3, 4), the value made infinite:
    // drawn as no arrow.
    EXPECT_EQ(lu.at("NUL"), "0 0");
    // Half of 3/29 and of 2.2/29 beyond the nodes.
    EXPECT_EQ(lu.at("BORNES"), "-0.0517241 3.0517241 -1.037931 1.237931");
}

// Arrows coloured by their norm: (x, 0) on x = 0, 1, 2, and (1, 1) at
// (1, 1), give norms 0, 1, 2 and sqrt(2) on [0, 2] (a norm in band
// floor(128 n / 2) + 1, the greatest in the last), drawn from their nodes,
// the longest as long as the spacing; no arrow for the zero norm nor for
// the infinite component; the colour bar of the norms.
TEST_F(ScilabGraphique, FlechesColoreesParLeurNorme) {
    const Grille1D x(0.0, 2.0, 3), y(0.0, 1.0, 2);
    const double infini = std::numeric_limits<double>::infinity();
    Figure2D figure;
    figure.ajouterFleches(FoncNum2D(&x, &y, {0, 1, 2, 0, 1, infini}),
                          FoncNum2D(&x, &y, {0, 0, 0, 0, 1, 0}), "f", "f");
    figure.couleursParNorme("f");
    // Norms past the largest double: no scale, black arrows.
    Figure2D demesuree;
    const double m = std::numeric_limits<double>::max();
    demesuree.ajouterFleches(FoncNum2D(&x, &y, std::vector<double>(6, m)),
                             FoncNum2D(&x, &y, std::vector<double>(6, m)), "g",
                             "g");
    demesuree.couleursParNorme("g");
    const std::string script = dossier / "normes.sci";
    capturer([&] {
        ASSERT_TRUE(figure.exportScilab(script));
        ASSERT_TRUE(demesuree.exportScilab(dossier / "demesuree.sci"));
    });
    const auto lu = executer(
        "exec(" + litteral(dossier / "demesuree.sci") +
        ", -1);\n"
        "for e = gca().children', mprintf(\"NOIRES %s\\n\", e.type); end\n"
        "exec(" +
        litteral(script) +
        ", -1);\n"
        "for a = gcf().children'\n"
        "  for e = a.children'\n"
        "    if e.type == \"Segs\" then\n"
        "      mprintf(\"SEGS %s | %s\\n\", strcat(string(e.data(:)'), \" \"), "
        "strcat(string(e.segs_color), \" \"));\n"
        "    end\n"
        "    if e.type == \"Champ\" then mprintf(\"CHAMP 1\\n\"); end\n"
        "  end\n"
        "  if a.children <> [] & a.children(1).type == \"Matplot\" then\n"
        "    mprintf(\"BARRE %s\\n\", strcat(a.y_ticks.labels', \" \"));\n"
        "  end\n"
        "end\n");
    // Starts (1, 0), (2, 0), (1, 1), ends half the components further;
    // (1, 1) of norm sqrt(2): band floor(64 sqrt(2)) + 1.
    EXPECT_EQ(lu.at("SEGS"), "1 1.5 2 3 1 1.5 0 0 0 0 1 1.5 | 65 128 91");
    EXPECT_EQ(lu.count("CHAMP"), 0u);
    EXPECT_EQ(lu.at("NOIRES"), "Champ");
    EXPECT_EQ(lu.at("BARRE"), "0 0.5 1 1.5 2");
}

// Each panel as asked: a map of cells (Matplot) with its colour bar, a
// surface (Fac3d), contour lines; the maps on one scale; 128 colours,
// then black and white; titles and labels.
TEST_F(ScilabGraphique, PanneauxDUnChamp) {
    const Grille1D x(0.0, 1.0, 11), y(0.0, 2.0, 5);
    const FoncNum2D u(&x, &y, [](double a, double b) { return a * b; });
    // Its greatest value infinite, one NaN: holes, the scale of the finite
    // values.
    const FoncNum2D v(&x, &y, [](double a, double b) {
        if (a == 1 && b == 2) return std::numeric_limits<double>::infinity();
        if (a == 0 && b == 0) return std::numeric_limits<double>::quiet_NaN();
        return a + b + 5;
    });
    Figure2D figure;
    figure.titre("Chaleur");
    figure.etiquettes("x", "t", "u");
    figure.ajouter(u, "u", "num\xC3\xA9rique");
    figure.ajouter(v, "v", "exacte");
    figure.ajouter(u, "s", "surface", Rendu2D::surface);
    figure.ajouter(u, "n", "niveaux", Rendu2D::niveaux);
    const std::string script = dossier / "champ.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilab(script)); });
    const auto lu = executer(
        "exec(" + litteral(script) +
        ", -1);\n"
        "f = gcf();\n"
        "mprintf(\"COULEURS %d\\n\", size(f.color_map, 1));\n"
        "mprintf(\"NOM %s\\n\", f.figure_name);\n"
        "for i = size(f.children, \"*\"):-1:1\n"
        "  a = f.children(i);\n"
        "  t = \"\";\n"
        "  for j = 1:size(a.children, \"*\")\n"
        "    e = a.children(j);\n"
        "    if e.type == \"Compound\" then e = e.children(1); end\n"
        "    t = t + e.type;\n"
        "  end\n"
        "  mprintf(\"AXES %s|%s|%s|%s|%s;\\n\", a.title.text, a.x_label.text, "
        "a.y_label.text, a.z_label.text, t);\n"
        "end\n");
    EXPECT_EQ(lu.at("COULEURS"), "130");
    EXPECT_EQ(lu.at("NOM"), "Chaleur");
    const std::string axes = lu.at("AXES");
    const std::string attendu =
        "num\xC3\xA9rique|x|t|u|Matplot;"
        "||||Matplot;"
        "exacte|x|t|u|Matplot;"
        "||||Matplot;"
        "surface|x|t|u|Fac3d;"
        "niveaux|x|t|u|Polyline";
    EXPECT_EQ(axes.substr(0, attendu.size()), attendu)
        << "one panel a field, a colour bar beside each map";
    // Nine levels, 0.2 apart, each its polyline; then the title's axes,
    // which holds its text alone.
    EXPECT_EQ(
        axes.substr(attendu.size()),
        "PolylinePolylinePolylinePolylinePolylinePolylinePolylinePolyline;"
        "||||Text;");
}

// A map's colours, cell by cell: each finite value has the colour of its
// band of the shared scale (the colour bar's, from the least finite value
// to the greatest, in 128 bands), at its own place (the cell centred on
// its node); NaN and infinities the background's. The field is not square
// and its y decreases, so that a transposed or flipped map fails.
// Panels side by side, in order, each a third of the window; the maps'
// colour bars on the maps' own range, which the contour field's far larger
// values do not widen.
TEST_F(ScilabGraphique, PanneauxCoteACoteEtEchelleDesCartes) {
    const Grille1D x(0.0, 1.0, 5), y(0.0, 1.0, 4);
    const FoncNum2D u(&x, &y, [](double a, double b) { return a * b; });
    const FoncNum2D c(&x, &y, [](double a, double b) { return 100 * a * b; });
    const FoncNum2D w(&x, &y,
                      [](double a, double b) { return 0.5 + 0.25 * a * b; });
    Figure2D figure;
    figure.ajouter(u, "u", "u");
    figure.ajouter(c, "c", "c", Rendu2D::niveaux);
    figure.ajouter(w, "w", "w");
    const std::string script = dossier / "panneaux.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilabBin(script)); });
    const auto lu = executer("exec(" + litteral(script) +
                             ", -1);\n"
                             "f = gcf();\n"
                             "for i = size(f.children, \"*\"):-1:1\n"
                             "  a = f.children(i);\n"
                             "  mprintf(\"AXES %s %s %s;\\n\", a.title.text, "
                             "strcat(string(a.axes_bounds), \",\"), "
                             "strcat(string(a.data_bounds(:, 2)'), \",\"));\n"
                             "end\n");
    // title left,top,width,height ymin,ymax; for each axes, in order.
    std::istringstream axes(lu.at("AXES"));
    std::vector<std::string> titres, gauches, echelles;
    for (std::string entree; std::getline(axes, entree, ';');) {
        std::istringstream champs(entree);
        std::string titre, bornes, hauteurs;
        if (entree.rfind(' ', 0) == 0) {
            champs >> bornes >> hauteurs;  // a colour bar: no title
        } else {
            champs >> titre >> bornes >> hauteurs;
        }
        if (titre.empty()) {
            echelles.push_back(hauteurs);
            continue;
        }
        titres.push_back(titre);
        gauches.push_back(bornes.substr(0, bornes.find(',')));
    }
    EXPECT_EQ(titres, (std::vector<std::string>{"u", "c", "w"}));
    EXPECT_EQ(gauches,
              (std::vector<std::string>{"0", "0.3333333", "0.6666667"}))
        << lu.at("AXES");
    // Both maps' bars on [0, 1]: u's range, which holds w's; not c's 100.
    EXPECT_EQ(echelles, (std::vector<std::string>{"0,1", "0,1"}))
        << lu.at("AXES");
}

// Scilab that runs the script, then prints each panel in order: a
// surface's least and greatest colour (SURFACE), a colour bar's bounds and
// tick labels (BARRE, TICKS), a map's least and greatest colour (CARTE);
// then the colour map's size (COULEURS).
std::string lirePanneaux(const std::string& script) {
    return "exec(" + litteral(script) +
           ", -1);\n"
           "f = gcf();\n"
           "for i = size(f.children, \"*\"):-1:1\n"
           "  m = f.children(i).children(1);\n"
           "  if m.type == \"Fac3d\" then\n"
           "    mprintf(\"SURFACE %s;\\n\", strcat(string([min(m.data.color), "
           "max(m.data.color)]), \",\"));\n"
           "  elseif f.children(i).title.text == \"\" then\n"
           "    mprintf(\"BARRE %s;\\n\", "
           "strcat(string(f.children(i).data_bounds(:, 2)'), \",\"));\n"
           "    mprintf(\"TICKS %s\\n\", "
           "strcat(f.children(i).y_ticks.labels, \" \"));\n"
           "  else\n"
           "    mprintf(\"CARTE %s;\\n\", strcat(string([min(m.data), "
           "max(m.data)]), \",\"));\n"
           "  end\n"
           "end\n"
           "mprintf(\"COULEURS %d\\n\", size(f.color_map, 1));\n";
}

// A map of its own scale beside two sharing theirs: each colour bar on its
// map's scale, the shared one over both signs diverging, the own one
// sequential, in one figure; surfaces coloured as maps of their values.
TEST_F(ScilabGraphique, EchellesPropresEtPartagees) {
    const Grille1D x(0.0, 1.0, 5), y(0.0, 1.0, 4);
    const FoncNum2D u(&x, &y, [](double a, double b) { return a * b; });
    const FoncNum2D e(&x, &y, [](double a, double b) { return 2e-4 * a * b; });
    const FoncNum2D v(&x, &y, [](double a, double b) { return 3 * a * b - 1; });
    Figure2D figure;
    figure.ajouter(u, "u", "u");
    figure.ajouter(e, "e", "e", Rendu2D::carte, Echelle2D::propre);
    figure.ajouter(v, "v", "v");
    // A surface of v in v's colours, from the diverging half; one of u, of
    // one sign, in the sequential half, which plot3d1 would not keep to.
    figure.ajouter(v, "s", "s", Rendu2D::surface);
    figure.ajouter(u, "t", "t", Rendu2D::surface);
    const std::string script = dossier / "echelles.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilab(script)); });
    const auto lu = executer(lirePanneaux(script));
    EXPECT_EQ(lu.at("BARRE"), "-2,2;0,0.0002;-2,2;");
    // Bands of 4/128 from -2, past the sequential 128: u's 0 and 1 in
    // bands 65 and 97, v's -1 and 2 in 33 and 128; e's 0 and 2e-4 in 1
    // and 128 of its own.
    EXPECT_EQ(lu.at("CARTE"), "193,225;1,128;161,256;");
    EXPECT_EQ(lu.at("SURFACE"), "161,256;1,128;");
}

// Errors over 19 decades on a logarithmic scale: each cell in the band of
// its value's logarithm, zeros, negatives and infinities holes; the colour
// bar over the logarithms, its ticks at decades labelled as powers of ten;
// the lines over such a map at its decades.
TEST_F(ScilabGraphique, EchelleLogarithmique) {
    const Grille1D x(0.0, 1.0, 5), y(0.0, 1.0, 4);
    std::vector<double> vals;
    for (int k = 0; k < 20; ++k) {
        vals.push_back(
            std::strtod(("1e" + std::to_string(k - 14)).c_str(), nullptr));
    }
    vals[3] = 0;
    vals[7] = -2;
    vals[11] = std::numeric_limits<double>::infinity();
    const FoncNum2D e(&x, &y, vals);
    Figure2D figure;
    figure.ajouter(e, "e", "e", Rendu2D::carte, Echelle2D::logarithmique);
    figure.ajouter(e, "n", "n", Rendu2D::carteEtNiveaux,
                   Echelle2D::logarithmique);
    const std::string script = dossier / "log.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilab(script)); });
    const auto lu = executer(
        "exec(" + litteral(script) +
        ", -1);\n"
        "f = gcf(); a = f.children($); m = a.children(1);\n"
        "mprintf(\"CELLULES %s\\n\", strcat(string(m.data(:)'), \" \"));\n"
        "b = f.children($ - 1);\n"
        "mprintf(\"BARRE %s\\n\", strcat(string(b.data_bounds(:, 2)'), "
        "\" \"));\n"
        "mprintf(\"POSITIONS %s\\n\", strcat(string(b.y_ticks.locations'), "
        "\" \"));\n"
        "mprintf(\"ETIQUETTES %s\\n\", strcat(b.y_ticks.labels', \" \"));\n"
        "n = f.children($ - 2); v = [];\n"
        "for h = n.children(1:$-2)'\n"
        "  for p = h.children'\n"
        "    if p.type == \"Text\" then v($ + 1) = evstr(p.text); end\n"
        "  end\n"
        "end\n"
        "mprintf(\"NIVEAUX %s\\n\", strcat(string(unique(v)'), \" \"));\n");
    EXPECT_EQ(lu.at("BARRE"), "-14 5");
    // At most 9 ticks: every third decade of the 20.
    EXPECT_EQ(lu.at("POSITIONS"), "-12 -9 -6 -3 0 3");
    EXPECT_EQ(
        lu.at("ETIQUETTES"),
        "10\xE2\x81\xBB\xC2\xB9\xC2\xB2 10\xE2\x81\xBB\xE2\x81\xB9 "
        "10\xE2\x81\xBB\xE2\x81\xB6 10\xE2\x81\xBB\xC2\xB3 10\xE2\x81\xB0 "
        "10\xC2\xB3");
    EXPECT_EQ(lu.at("NIVEAUX"), "1.000D-12 1.000D-09 0.000001 0.001 1 1000");
    std::istringstream cellules(lu.at("CELLULES"));
    std::vector<int> couleurs;
    for (int c; cellules >> c;) couleurs.push_back(c);
    ASSERT_EQ(couleurs.size(), 20u);
    const double bande = 19.0 / 128;
    for (int ligne = 0; ligne < 4; ++ligne) {
        for (int colonne = 0; colonne < 5; ++colonne) {
            // Row 1 at the top: the greatest y, y_4.
            const int k = colonne + 5 * (3 - ligne);
            const int c =
                couleurs[static_cast<std::size_t>(ligne + 4 * colonne)];
            SCOPED_TRACE("value " + std::to_string(k));
            if (k == 3 || k == 7 || k == 11) {
                EXPECT_EQ(c, 130) << "a hole";
                continue;
            }
            // 10^(k-14) lies in band c of the logarithms from -14.
            ASSERT_GE(c, 1);
            ASSERT_LE(c, 128);
            EXPECT_LE((c - 1) * bande, k + 1e-9);
            EXPECT_GE(c * bande, k - 1e-9);
        }
    }
}

// Filled regions beside a map of one sign: each cell in the colour of its band,
// the band counted from the levels below its value (a value equal to a level in
// the band below), its colours past the map's 128, as many as the bands, in the
// scale's colours; holes for NaN and infinities; a colour bar of one colour per
// band, its bounds labelled with the levels.
TEST_F(ScilabGraphique, ZonesEntreLesNiveaux) {
    const Grille1D x(0.0, 1.0, 5), y(0.0, 1.0, 4);
    std::vector<double> vals;
    for (int k = 0; k < 20; ++k) vals.push_back(0.25 * k);
    vals[6] = std::numeric_limits<double>::quiet_NaN();
    vals[13] = std::numeric_limits<double>::infinity();
    const std::vector<double> niveaux = {2.5, 0.5, 1, 3};
    const FoncNum2D u(&x, &y, vals);
    Figure2D figure;
    figure.ajouter(u, "u", "u");
    figure.ajouter(u, "z", "z", Rendu2D::zones);
    figure.niveaux("z", niveaux);
    const std::string script = dossier / "zones.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilab(script)); });
    const auto lu = executer(
        "exec(" + litteral(script) +
        ", -1);\n"
        "f = gcf(); a = f.children($ - 2); m = a.children($);\n"
        "mprintf(\"CELLULES %s\\n\", strcat(string(m.data(:)'), \" \"));\n"
        "c = f.color_map;\n"
        "mprintf(\"COULEURS %d %s\\n\", size(c, 1), "
        "string(and(c(129:133, :) == parulacolormap(5))));\n"
        "b = f.children($ - 3);\n"
        "mprintf(\"BARRE %s\\n\", strcat(string(b.data_bounds(:, 2)'), "
        "\" \"));\n"
        "mprintf(\"BANDES %s\\n\", strcat(string(b.children(1).data'), "
        "\" \"));\n"
        "mprintf(\"POSITIONS %s\\n\", strcat(string(b.y_ticks.locations'), "
        "\" \"));\n"
        "mprintf(\"ETIQUETTES %s\\n\", strcat(b.y_ticks.labels', \" \"));\n");
    EXPECT_EQ(lu.at("COULEURS"), "135 T");
    EXPECT_EQ(lu.at("BARRE"), "0 5");
    EXPECT_EQ(lu.at("BANDES"), "133 132 131 130 129");
    EXPECT_EQ(lu.at("POSITIONS"), "1 2 3 4");
    EXPECT_EQ(lu.at("ETIQUETTES"), "0.5 1 2.5 3");
    std::istringstream cellules(lu.at("CELLULES"));
    std::vector<int> couleurs;
    for (int c; cellules >> c;) couleurs.push_back(c);
    ASSERT_EQ(couleurs.size(), 20u);
    for (int ligne = 0; ligne < 4; ++ligne) {
        for (int colonne = 0; colonne < 5; ++colonne) {
            // Row 1 at the top: the greatest y, y_4.
            const int k = colonne + 5 * (3 - ligne);
            const double z = vals[static_cast<std::size_t>(k)];
            SCOPED_TRACE("value " + std::to_string(z));
            int bande = 1;
            for (const double v : niveaux) bande += v < z;
            const int c =
                couleurs[static_cast<std::size_t>(ligne + 4 * colonne)];
            EXPECT_EQ(c, std::isfinite(z) ? 128 + bande : 135);
        }
    }
}

// A field whose lines lie in a fifth of its domain (a heat front at t <
// 0.1 of [0, 0.5]): its contour panel spans the nodes' whole rectangle,
// the map beside it the cells around them.
TEST_F(ScilabGraphique, NiveauxSurToutLeDomaine) {
    const Grille1D x(0.0, 1.0, 11), t(0.0, 0.5, 11);
    const FoncNum2D u(&x, &t, [](double a, double b) {
        return b < 0.1 ? a * (0.1 - b) : 0.0;
    });
    Figure2D figure;
    figure.ajouter(u, "n", "n", Rendu2D::niveaux);
    figure.ajouter(u, "c", "c");
    const std::string script = dossier / "domaine.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilab(script)); });
    const auto lu = executer(
        "exec(" + litteral(script) +
        ", -1);\n"
        "f = gcf();\n"
        "for i = size(f.children, \"*\"):-1:1\n"
        "  a = f.children(i);\n"
        "  if a.title.text <> \"\" then\n"
        "    mprintf(\"BORNES %s;\\n\", strcat(string(a.data_bounds(:)'), "
        "\",\"));\n"
        "  end\n"
        "end\n");
    EXPECT_EQ(lu.at("BORNES"), "0,1,0,0.5;-0.05,1.05,-0.025,0.525;");
}

// An error map whose only negative value is rounding (-1.2e-16 beside
// 5e-4): its colour bar from 0, in the sequential map; forced, the same
// field diverges.
TEST_F(ScilabGraphique, ArrondiSousZeroSequentielDepuisZero) {
    const Grille1D x(0.0, 1.0, 5), y(0.0, 1.0, 4);
    const FoncNum2D e(&x, &y, [](double a, double b) {
        return a == 0 && b == 0 ? -1.2e-16 : 5e-4 * a * b;
    });
    for (const bool forcee : {false, true}) {
        Figure2D figure;
        if (forcee) figure.divergente(true);
        figure.ajouter(e, "e", "e");
        const std::string script = dossier / "arrondi.sci";
        capturer([&] { ASSERT_TRUE(figure.exportScilab(script)); });
        const auto lu = executer(lirePanneaux(script));
        if (forcee) {
            EXPECT_EQ(lu.at("BARRE"), "-0.0005,0.0005;");
            // -1.2e-16 in band 64 of 128 past the sequential 128.
            EXPECT_EQ(lu.at("CARTE"), "192,256;");
            EXPECT_EQ(lu.at("COULEURS"), "258");
        } else {
            EXPECT_EQ(lu.at("BARRE"), "0,0.0005;");
            // Its ticks in plain decimals, never "1e-04".
            EXPECT_EQ(lu.at("TICKS"), "0 0.0001 0.0002 0.0003 0.0004 0.0005");
            EXPECT_EQ(lu.at("CARTE"), "1,128;");
            EXPECT_EQ(lu.at("COULEURS"), "130");
        }
    }
}

// Contour lines of a 50 x 50 wave, alone and over its map: no two labels
// overlap; over the map, each line is black over a wider white one, and
// the labels are on white boxes.
TEST_F(ScilabGraphique, NiveauxLisiblesSurLaCarte) {
    const Grille1D x(0.0, 1.0, 50), y(0.0, 1.0, 50);
    const FoncNum2D u(&x, &y, [](double a, double b) {
        return std::sin(6 * a) * std::cos(6 * b) + 0.3 * a;
    });
    Figure2D figure;
    figure.ajouter(u, "n", "n", Rendu2D::niveaux);
    figure.ajouter(u, "c", "c", Rendu2D::carteEtNiveaux);
    // A curve over the first panel adds its colour to the colour map
    // before the second panel is drawn: black and white stay so.
    figure.ajouterCourbe("n", {0.1, 0.9}, {0.1, 0.9}, "t", "t");
    const std::string script = dossier / "niveaux.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilab(script)); });
    const auto lu = executer(
        "exec(" + litteral(script) +
        ", -1);\n"
        "f = gcf(); cm = [f.color_map; 0 0 0; 1 1 1];\n"
        "for a = f.children'\n"
        "  if a.title.text == \"\" then continue; end\n"
        "  b = zeros(0, 4); p = []; remplies = 0;\n"
        "  for e = [a.children; a.children.children]'\n"
        "    if e.type == \"Text\" then\n"
        "      r = stringbox(e);\n"
        "      b = [b; min(r(1, :)), min(r(2, :)), max(r(1, :)), max(r(2, "
        ":))];\n"
        "      remplies = remplies + bool2s(e.fill_mode == \"on\");\n"
        "    elseif e.type == \"Polyline\" then\n"
        "      p = [p; e.thickness, sum(cm(e.foreground, :))];\n"
        "    end\n"
        "  end\n"
        "  k = 0;\n"
        "  for i = 1:size(b, 1)\n"
        "    for j = i + 1:size(b, 1)\n"
        "      k = k + bool2s(b(i, 1) < b(j, 3) & b(j, 1) < b(i, 3) & b(i, 2) "
        "< "
        "b(j, 4) & b(j, 2) < b(i, 4));\n"
        "    end\n"
        "  end\n"
        "  mprintf(\"%s %d %d %d %d %d\\n\", a.title.text, size(b, 1), k, "
        "remplies, size(find(p(:, 1) == 3 & p(:, 2) == 3), \"*\"), "
        "size(find(p(:, 1) == 1 & p(:, 2) == 0), \"*\"));\n"
        "end\n");
    // labels, overlapping pairs, filled labels, white wide and black lines
    for (const char* panneau : {"n", "c"}) {
        SCOPED_TRACE(panneau);
        std::istringstream l(lu.at(panneau));
        int etiquettes = 0, chevauchements = -1, remplies = 0, blanches = 0,
            noires = 0;
        l >> etiquettes >> chevauchements >> remplies >> blanches >> noires;
        EXPECT_GE(etiquettes, 8) << lu.at(panneau);
        EXPECT_EQ(chevauchements, 0) << lu.at(panneau);
        if (std::string(panneau) == "c") {
            EXPECT_EQ(remplies, etiquettes);
            EXPECT_GE(blanches, 10);
            EXPECT_EQ(blanches, noires);
        }
    }
}

// The stability region of RK4: the one level |R(z)| = 1, asked for, drawn
// as one level, labelled 1 (the automatic levels would be 2, 4, 6...).
TEST_F(ScilabGraphique, UnSeulNiveauChoisi) {
    const Grille1D x(-4.0, 1.0, 101), y(-3.0, 3.0, 121);
    const FoncNum2D r(&x, &y, [](double a, double b) {
        // R(z) = 1 + z + z^2/2 + z^3/6 + z^4/24, z = a + ib.
        double re = 1, im = 0, pre = 1, pim = 0, f = 1;
        for (int k = 1; k <= 4; ++k) {
            const double nre = pre * a - pim * b, nim = pre * b + pim * a;
            pre = nre;
            pim = nim;
            f *= k;
            re += pre / f;
            im += pim / f;
        }
        return std::hypot(re, im);
    });
    Figure2D figure;
    figure.ajouter(r, "r", "|R(z)|", Rendu2D::niveaux);
    figure.niveaux("r", {1});
    const std::string script = dossier / "stabilite.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilab(script)); });
    const auto lu = executer(
        "exec(" + litteral(script) +
        ", -1);\n"
        "a = gca();\n"
        "c = a.children(a.children.type == \"Compound\");\n"
        "t = c.children(c.children.type == \"Text\");\n"
        "mprintf(\"NIVEAUX %d %d %s\\n\", size(c, \"*\"), "
        "bool2s(size(c.children(c.children.type == \"Polyline\"), \"*\") "
        "> 0), strcat(unique(t.text), \" \"));\n");
    EXPECT_EQ(lu.at("NIVEAUX"), "1 1 1");
}

// A field with holes, whose lines break into pieces: at most one label
// per piece of a level, and no label where another level's line passes.
TEST_F(ScilabGraphique, UneEtiquetteParMorceauLoinDesAutresNiveaux) {
    const Grille1D x(-1.0, 1.0, 60), y(-1.0, 1.0, 60);
    const FoncNum2D u(&x, &y, [](double a, double b) {
        const double trou = std::hypot(std::fabs(a) - 0.5, std::fabs(b) - 0.5);
        return trou < 0.2 ? std::numeric_limits<double>::quiet_NaN()
                          : a * a + b * b;
    });
    Figure2D figure;
    figure.ajouter(u, "n", "n", Rendu2D::niveaux);
    const std::string script = dossier / "morceaux.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilab(script)); });
    const auto lu = executer(
        "exec(" + litteral(script) +
        ", -1);\n"
        "a = gca(); trop = 0; dessus = 0; etiquettes = 0;\n"
        "niveaux = a.children(a.children.type == \"Compound\");\n"
        "for i = 1:size(niveaux, \"*\")\n"
        "  h = niveaux(i); t = h.children(h.children.type == \"Text\");\n"
        "  m = h.children(h.children.type == \"Polyline\");\n"
        "  trop = trop + bool2s(size(t, \"*\") > size(m, \"*\"));\n"
        "  etiquettes = etiquettes + size(t, \"*\");\n"
        "  for e = t'\n"
        "    r = stringbox(e);\n"
        "    q = [min(r(1, :)), min(r(2, :)), max(r(1, :)), max(r(2, :))];\n"
        "    for j = 1:size(niveaux, \"*\")\n"
        "      if j == i then continue; end\n"
        "      for g = niveaux(j).children'\n"
        "        if g.type <> \"Polyline\" then continue; end\n"
        "        v = g.data;\n"
        "        dessus = dessus + bool2s(or(v(:, 1) > q(1) & v(:, 1) < q(3) "
        "& v(:, 2) > q(2) & v(:, 2) < q(4)));\n"
        "      end\n"
        "    end\n"
        "  end\n"
        "end\n"
        "mprintf(\"ETIQUETTES %d %d %d\\n\", etiquettes, trop, dessus);\n");
    std::istringstream l(lu.at("ETIQUETTES"));
    int etiquettes = 0, trop = -1, dessus = -1;
    l >> etiquettes >> trop >> dessus;
    EXPECT_GE(etiquettes, 5) << lu.at("ETIQUETTES");
    EXPECT_EQ(trop, 0) << "levels with more labels than pieces";
    EXPECT_EQ(dessus, 0) << "labels over another level's line";
}

// Four and five panels in a grid of two rows, below the figure's title,
// itself a text in the picture; a square map in equal units, a wide one
// not, unless the figure asks.
TEST_F(ScilabGraphique, GrilleDePanneauxTitreEtUnites) {
    const Grille1D x(0.0, 1.0, 5), large(0.0, 2.0, 9);
    const FoncNum2D carre(&x, &x, [](double a, double b) { return a + b; });
    const FoncNum2D rectangle(&large, &x,
                              [](double a, double b) { return a + b; });
    std::string code;
    for (const int n : {4, 5}) {
        for (const int unites : {-1, 0, 1}) {
            Figure2D figure;
            figure.titre("Titre " + std::to_string(n));
            if (unites >= 0) figure.memeEchelle(unites == 1);
            figure.ajouter(carre, "c", "c");
            figure.ajouter(rectangle, "r", "r", Rendu2D::niveaux);
            for (int k = 2; k < n; ++k) {
                figure.ajouter(carre, "s" + std::to_string(k), "s",
                               Rendu2D::surface);
            }
            const std::string script =
                dossier /
                ("g" + std::to_string(n) + std::to_string(unites + 1) + ".sci");
            capturer([&] { ASSERT_TRUE(figure.exportScilab(script)); });
            code +=
                "exec(" + litteral(script) +
                ", -1);\n"
                "f = gcf(); l = \"\";\n"
                "for a = f.children($:-1:1)'\n"
                "  b = a.axes_bounds;\n"
                "  if a.title.text <> \"\" then\n"
                "    l = l + msprintf(\"%s:%g,%g,%s \", a.title.text, b(1), "
                "b(2), a.isoview);\n"
                "  elseif b(4) < 0.1 then\n"
                "    l = l + msprintf(\"[%s]%g,%g,%g,%g \", "
                "a.children(1).text, b(1), b(2), b(3), b(4));\n"
                "  end\n"
                "end\n"
                "mprintf(\"G" +
                std::to_string(n) + std::to_string(unites + 1) +
                " %s\\n\", l);\n";
        }
    }
    const auto lu = executer(code);
    // title:left,top,isoview of each panel, then the title's own axes.
    EXPECT_EQ(lu.at("G40"),
              "c:0,0.08,on r:0.5,0.08,off s:0,0.54,off s:0.5,0.54,off "
              "[Titre 4]0,0,1,0.08 ");
    EXPECT_EQ(lu.at("G41"),
              "c:0,0.08,off r:0.5,0.08,off s:0,0.54,off s:0.5,0.54,off "
              "[Titre 4]0,0,1,0.08 ");
    EXPECT_EQ(lu.at("G42"),
              "c:0,0.08,on r:0.5,0.08,on s:0,0.54,off s:0.5,0.54,off "
              "[Titre 4]0,0,1,0.08 ");
    EXPECT_EQ(lu.at("G50"),
              "c:0,0.08,on r:0.333333,0.08,off s:0.666667,0.08,off "
              "s:0,0.54,off s:0.333333,0.54,off [Titre 5]0,0,1,0.08 ");
}

// A title reaches the window's name as typed, % and %d included, where
// Scilab would put the window's number for the first %d. The names are
// read from the X server (xwininfo); the word joiner shows nothing.
TEST_F(ScilabGraphique, TitreTelQuelDansLeNomDeLaFenetre) {
    if (trouverProgramme("xwininfo").empty()) {
        if (scilabExige())
            FAIL() << "xwininfo not found (apt-get install scilab-cli scilab "
                      "xvfb xauth x11-utils imagemagick)";
        GTEST_SKIP() << "xwininfo not found (apt-get install scilab-cli scilab "
                        "xvfb xauth x11-utils imagemagick)";
    }
    const Grille1D x(0.0, 1.0, 3), y(0.0, 1.0, 2);
    const FoncNum2D u(&x, &y, [](double a, double b) { return a + b; });
    const std::vector<std::string> titres = {"T1 pct %d", "T2 100 % et %d, %d",
                                             "T3 %%d %s %", "T4 sans"};
    std::string code;
    for (std::size_t k = 0; k < titres.size(); ++k) {
        Figure2D figure;
        figure.titre(titres[k]);
        figure.ajouter(u, "u", "");
        const std::string script = dossier / ("t" + std::to_string(k) + ".sci");
        capturer([&] { ASSERT_TRUE(figure.exportScilab(script)); });
        code += "exec(" + litteral(script) + ", -1);\n";
    }
    // The windows are named a while after they are drawn, later under
    // load: read until all four show, for at most 15 s.
    const auto lu =
        executer(code +
                 "for essai = 1:30\n"
                 "  sleep(500);\n"
                 "  lignes = unix_g(\"xwininfo -root -tree\");\n"
                 "  if size(grep(lignes, \"\"\"T\"), \"*\") >= 4 then "
                 "break; end\n"
                 "end\n"
                 "for l = lignes'\n"
                 "  d = strindex(l, \"\"\"T\");\n"
                 "  if d <> [] then\n"
                 "    l = part(l, d(1)+1:length(l));\n"
                 "    mprintf(\"FENETRE %s|\\n\", part(l, "
                 "1:strindex(l, \"\"\"\")(1)-1));\n"
                 "  end\n"
                 "end\n");
    std::set<std::string> noms;
    std::string tout = lu.count("FENETRE") ? lu.at("FENETRE") : "";
    for (std::size_t debut = 0, fin;
         (fin = tout.find('|', debut)) != std::string::npos; debut = fin + 1) {
        std::string nom = tout.substr(debut, fin - debut);
        for (std::size_t j;
             (j = nom.find("\xE2\x81\xA0")) != std::string::npos;) {
            nom.erase(j, 3);
        }
        // Ours only: T, a digit, a space.
        if (nom.size() > 2 && nom[1] >= '1' && nom[1] <= '9' && nom[2] == ' ') {
            noms.insert(nom);
        }
    }
    EXPECT_EQ(noms, std::set<std::string>(titres.begin(), titres.end()))
        << tout;
}

TEST_F(ScilabGraphique, CarteCelluleParCellule) {
    const Grille1D x(-1.0, 2.0, 4), y(3.0, 0.0, -0.5);
    std::vector<double> vals;
    for (int j = 0; j < 7; ++j) {
        for (int i = 0; i < 4; ++i) vals.push_back(std::sin(3 * i + 7 * j));
    }
    vals[5] = std::numeric_limits<double>::quiet_NaN();
    vals[9] = -std::numeric_limits<double>::infinity();
    // A second map on the same scale, whose values are its extremes.
    const FoncNum2D u(&x, &y, vals);
    const FoncNum2D w(&x, &y, [](double a, double) { return a < 0 ? -2 : 3; });
    Figure2D figure;
    figure.ajouter(u, "u", "");
    figure.ajouter(w, "w", "");
    const std::string script = dossier / "carte.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilabBin(script)); });
    const auto lu = executer(
        "exec(" + litteral(script) +
        ", -1);\n"
        "f = gcf(); a = f.children($); m = a.children(1);\n"
        "mprintf(\"TAILLE %d %d\\n\", size(m.data, 1), size(m.data, 2));\n"
        "mprintf(\"CELLULES %s\\n\", strcat(string(m.data(:)'), \" \"));\n"
        "mprintf(\"RECT %s\\n\", strcat(string(m.rect), \" \"));\n"
        "b = f.children($ - 1).children(1);\n"
        "mprintf(\"BARRE %s\\n\", strcat(string(f.children($ - "
        "1).data_bounds(:)'), \" \"));\n"
        "mprintf(\"BANDES %s\\n\", strcat(string([min(b.data), "
        "max(b.data)]), \" \"));\n"
        "c = f.color_map;\n"
        "mprintf(\"COULEURS %d %s\\n\", size(c, 1), strcat(string(round(100 * "
        "[c(192, :), c(193, :), c(129, :), c(256, :)])), \" \"));\n");
    ASSERT_EQ(lu.at("TAILLE"), "7 4") << "rows are y, columns x";
    EXPECT_EQ(lu.at("RECT"), "-1.5 -0.25 2.5 3.25");
    // Values over both signs: a diverging scale symmetric about 0, in the
    // colour map's second half.
    EXPECT_EQ(lu.at("BARRE"), "0.5 1.5 -3 3") << "the colour bar's scale";
    EXPECT_EQ(lu.at("BANDES"), "129 256");
    // White on both sides of 0, blue below and red above.
    EXPECT_EQ(lu.at("COULEURS"), "258 96 96 97 97 96 96 13 30 66 70 7 15");
    std::istringstream cellules(lu.at("CELLULES"));
    std::vector<int> couleurs;
    for (int c; cellules >> c;) couleurs.push_back(c);
    ASSERT_EQ(couleurs.size(), 28u);
    const double min = -3, max = 3, bande = (max - min) / 128;
    for (int ligne = 0; ligne < 7; ++ligne) {
        for (int colonne = 0; colonne < 4; ++colonne) {
            // Row 1 at the top: the greatest y, which is y_1 here.
            const int i = colonne, j = ligne;
            const double z = vals[static_cast<std::size_t>(i + 4 * j)];
            // Scilab's data in column order.
            const int c =
                couleurs[static_cast<std::size_t>(ligne + 7 * colonne)];
            SCOPED_TRACE("x_" + std::to_string(i) + ", y_" + std::to_string(j));
            if (!std::isfinite(z)) {
                EXPECT_EQ(c, 258) << "a hole";
                continue;
            }
            ASSERT_GE(c, 129);
            ASSERT_LE(c, 256);
            EXPECT_LE(min + (c - 129) * bande, z + 1e-12);
            EXPECT_GE(min + (c - 128) * bande, z - 1e-12);
        }
    }
}

// A surface of 101 x 7 draws 60 of its rows, the first and last among
// them, and all 7 columns, without mesh lines; its struct keeps every value.
TEST_F(ScilabGraphique, SurfaceDUnSousEnsemble) {
    const Grille1D x(0.0, 1.0, 101), y(0.0, 6.0, 7);
    const FoncNum2D u(&x, &y, [](double a, double b) { return a + 10 * b; });
    Figure2D figure;
    figure.ajouter(u, "s", "", Rendu2D::surface);
    const std::string script = dossier / "surface.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilabBin(script)); });
    const auto lu = executer(
        "exec(" + litteral(script) +
        ", -1);\n"
        "e = gcf().children(1).children(1);\n"
        "ux = unique(e.data.x); uy = unique(e.data.y);\n"
        "mprintf(\"X %d %.17g %.17g\\n\", size(ux, \"*\"), ux(1), ux($));\n"
        "mprintf(\"Y %d\\n\", size(uy, \"*\"));\n"
        "mprintf(\"Z %.17g %.17g\\n\", min(e.data.z), max(e.data.z));\n"
        "mprintf(\"MAILLAGE %d\\n\", e.color_mode);\n"
        "mprintf(\"STRUCT %d %d %.17g\\n\", size(s.z, 1), size(s.z, 2), "
        "s.z(51, 4));\n");
    EXPECT_EQ(lu.at("X"), "60 0 1");
    EXPECT_EQ(lu.at("Y"), "7");
    EXPECT_EQ(lu.at("Z"), "0 61");
    EXPECT_LT(std::stoi(lu.at("MAILLAGE")), 0) << "no mesh lines";
    EXPECT_EQ(lu.at("STRUCT"), "101 7 30.5");
}

}  // namespace

// Nodes not evenly spaced, x increasing and y decreasing: each node's
// value is drawn at the node's place (the map's sample there holds its
// colour), and contour lines and surfaces are drawn at the nodes.
TEST_F(ScilabGraphique, NoeudsQuelconquesALeurPlace) {
    const std::vector<double> x = {0, 1, 3, 7}, y = {10, 9, 5};
    std::vector<double> vals;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 4; ++i) vals.push_back(i + 4 * j);
    }
    Figure2D figure;
    figure.ajouter(FoncNum2D(x, y, vals), "u", "");
    // Its lines at x = 0.5, 1, ..., 6.5, where an index grid puts them
    // elsewhere.
    figure.ajouter(FoncNum2D(x, y, [](double a, double) { return a; }), "v", "",
                   Rendu2D::niveaux);
    figure.ajouter(FoncNum2D(x, y, vals), "s", "", Rendu2D::surface);
    const std::string script = dossier / "noeuds.sci";
    capturer([&] { ASSERT_TRUE(figure.exportScilab(script)); });
    const auto lu = executer(
        "exec(" + litteral(script) +
        ", -1);\n"
        "f = gcf(); m = f.children($).children(1);\n"
        "mprintf(\"TAILLE %d %d\\n\", size(m.data, 1), size(m.data, 2));\n"
        "mprintf(\"CELLULES %s\\n\", strcat(string(m.data(:)'), \" \"));\n"
        "mprintf(\"RECT %s\\n\", strcat(string(m.rect), \" \"));\n"
        "l = [];\n"
        "for e = [f.children($ - 2).children; "
        "f.children($ - 2).children.children]'\n"
        "  if e.type == \"Polyline\" then\n"
        "    l = [l, msprintf(\"%g:%g\", min(e.data(:, 1)), max(e.data(:, "
        "1)))];\n"
        "  end\n"
        "end\n"
        "mprintf(\"LIGNES %s\\n\", strcat(gsort(l, \"g\", \"i\"), \" \"));\n"
        "s = f.children(1).children(1);\n"
        "mprintf(\"SURFACE %s / %s\\n\", strcat(string(unique(s.data.x)'), "
        "\" \"), strcat(string(unique(s.data.y)'), \" \"));\n");
    EXPECT_EQ(lu.at("RECT"), "-0.5 3 9 10.5") << "half the end gaps beyond";
    EXPECT_EQ(lu.at("LIGNES"),
              "0.5:0.5 1.5:1.5 1:1 2.5:2.5 2:2 3.5:3.5 3:3 4.5:4.5 4:4 "
              "5.5:5.5 5:5 6.5:6.5 6:6")
        << "sorted as texts";
    EXPECT_EQ(lu.at("SURFACE"), "0 1 3 7 / 5 9 10");
    std::istringstream taille(lu.at("TAILLE"));
    std::size_t lignes = 0, colonnes = 0;
    taille >> lignes >> colonnes;
    ASSERT_GE(colonnes, 4u);
    ASSERT_GE(lignes, 3u);
    std::istringstream cellules(lu.at("CELLULES"));
    std::vector<int> couleurs;
    for (int c; cellules >> c;) couleurs.push_back(c);
    ASSERT_EQ(couleurs.size(), lignes * colonnes);
    const double bande = 11.0 / 128;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 4; ++i) {
            // The sample holding the node, row 1 at the top (y = 10.5).
            const auto colonne = static_cast<std::size_t>(
                (x[static_cast<std::size_t>(i)] + 0.5) / 9.5 * colonnes);
            const auto ligne = static_cast<std::size_t>(
                (10.5 - y[static_cast<std::size_t>(j)]) / 7.5 * lignes);
            const int c = couleurs[ligne + lignes * colonne];
            const double z = i + 4 * j;
            SCOPED_TRACE("x_" + std::to_string(i) + ", y_" + std::to_string(j));
            EXPECT_LE((c - 1) * bande, z + 1e-12);
            EXPECT_GE(c * bande, z - 1e-12);
        }
    }
}
