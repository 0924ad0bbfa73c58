// A window of figures in a real Scilab: every figure's structs bit for
// bit, text and binary, and the workspace; the panels the graphical Scilab
// draws, in order, each as its figure's rules want it.
#include <foncnum/Planche.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/console.h"
#include "support/doubles.h"
#include "support/fichiers.h"
#include "support/scilab.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A figure of fields, a figure of curves named like Scilab functions, and
// arrows with a curve over them: each struct once, exactly, and no other
// variable.
TEST_F(ScilabCli, PlancheValeursExactesEtEspaceDeTravail) {
    const std::vector<double> difficiles = {
        -0.0,  std::numeric_limits<double>::denorm_min(),
        kNaN,  0.1 + 0.2,
        1e308, -1.0 / 3};
    const Grille1D x(0.0, 1.0, 3), y(-1.0, 1.0, 2);
    Figure2D champs;
    champs.ajouter(FoncNum2D(&x, &y, difficiles), "u", "u");
    std::vector<double> w;
    for (const double v : difficiles) w.push_back(v / 7);
    champs.ajouterFleches(FoncNum2D(&x, &y, difficiles), FoncNum2D(&x, &y, w),
                          "f", "f");
    champs.ajouterCourbe("f", {0.5, 0.25}, {difficiles[3], -0.0}, "t", "t");
    Figure1D courbes;
    courbes.ajouter({1, 2, 3}, {difficiles[5], difficiles[1], 2}, "norm",
                    "norm");
    courbes.ajouter({0, 1}, {0.1, 0.7}, "c", "c");
    Planche p;
    p.ajouter(champs);
    p.ajouter(courbes);
    p.titre("exercice");
    for (const bool binaire : {false, true}) {
        SCOPED_TRACE(binaire ? "exportScilabBin" : "exportScilab");
        const std::string script = exporter(p, binaire);
        const Lecture l = executerDansScilab(
            script,
            "montrer(\"u.x\", u.x); montrer(\"u.y\", u.y);\n"
            "montrer(\"u.z\", u.z(:)');\n"
            "montrer(\"f.u\", f.u(:)'); montrer(\"f.v\", f.v(:)');\n"
            "montrer(\"t.y\", t.y);\n"
            "montrer(\"norm.x\", norm.x); montrer(\"norm.y\", norm.y);\n"
            "montrer(\"c.y\", c.y);\n"
            "scalaire(\"_x1\", _x1);\n",
            false, "_x1 = 41;\n");
        EXPECT_EQ(l.nouveaux, "c,f,norm,t,u");
        EXPECT_EQ(l.scalaires.at("_x1"), 41);
        EXPECT_EQ(l.matrices.at("u.x").valeurs, x.getPoints());
        EXPECT_EQ(l.matrices.at("u.y").valeurs, y.getPoints());
        const struct {
            const char* nom;
            std::vector<double> attendu;
        } structs[] = {{"u.z", difficiles},
                       {"f.u", difficiles},
                       {"f.v", w},
                       {"t.y", {difficiles[3], -0.0}},
                       {"norm.x", {1, 2, 3}},
                       {"norm.y", {difficiles[5], difficiles[1], 2}},
                       {"c.y", {0.1, 0.7}}};
        for (const auto& s : structs) {
            const std::vector<double>& lu = l.matrices.at(s.nom).valeurs;
            ASSERT_EQ(lu.size(), s.attendu.size()) << s.nom;
            for (std::size_t k = 0; k < lu.size(); ++k) {
                EXPECT_TRUE(memeDouble(lu[k], s.attendu[k])) << s.nom << k;
            }
        }
    }
}

// Curves, a diverging map, filled regions with a curve over them, curves
// again: four panels in a 2 x 2 grid in the order added, below the title;
// each with its own legend (3 texts, then 2), frame and colour bar; the
// colour map holds both ramps, the regions' 2 bands, black and white, and
// the regions' bounds stay black though curves added their colours.
TEST_F(ScilabGraphique, PanneauxDUnePlancheDansLOrdre) {
    Figure1D trois;
    trois.titre("trois");
    trois.cadre(0, 4, -1, 10);
    trois.ajouter({0, 1}, {0, 1}, "c1", "un");
    trois.ajouter({0, 1}, {1, 2}, "c2", "deux");
    trois.ajouter({0, 1}, {2, 3}, "c3", "trois");
    const Grille1D x(0.0, 1.0, 11), y(0.0, 2.0, 5);
    Figure2D champs;
    champs.titre("titre de la figure, non dessin\xC3\xA9");
    champs.ajouter(FoncNum2D(&x, &y, [](double a, double b) { return a - b; }),
                   "u", "signe");
    champs.ajouter(FoncNum2D(&x, &y, [](double a, double b) { return a * b; }),
                   "z", "zones", Rendu2D::zones);
    champs.niveaux("z", {0.5});
    champs.ajouterCourbe("z", {0.2, 0.8}, {0.5, 1.5}, "t", "bord");
    Figure1D deux;
    deux.titre("deux");
    deux.ajouter({0, 1}, {0, 1}, "d1", "a");
    deux.ajouter({0, 1}, {1, 0}, "d2", "b");
    Planche p;
    p.titre("Exercice");
    p.taille(900, 600);
    p.ajouter(trois);
    p.ajouter(champs);
    p.ajouter(deux);
    const std::string script = dossier / "planche.sci";
    capturer([&] { ASSERT_TRUE(p.exportScilab(script)); });
    const auto lu = executer(
        "exec(" + litteral(script) +
        ", -1);\n"
        "f = gcf(); cm = f.color_map;\n"
        "mprintf(\"COULEURS %s\\n\", strcat(string([and(cm(257:258, :) == "
        "parulacolormap(2)), and(cm(259, :) == 0), and(cm(260, :) == "
        "1)]), \" \"));\n"
        "mprintf(\"TAILLE %s\\n\", strcat(string(f.axes_size), \" \"));\n"
        "k = 0;\n"
        "for a = f.children($:-1:1)'\n"
        "  k = k + 1; t = \"\"; l = \"\"; d = \"\"; n = [];\n"
        "  for e = a.children($:-1:1)'\n"
        "    if e.type <> d then t = t + e.type + \",\"; end\n"
        "    d = e.type;\n"
        "    if e.type == \"Legend\" then l = strcat(e.text', \"/\"); end\n"
        "    if e.type == \"Matplot\" then\n"
        "      n = unique(e.data)';\n"
        "    end\n"
        "    if e.type == \"Compound\" & a.title.text == \"zones\" then\n"
        "      for g = e.children'\n"
        "        if g.type == \"Polyline\" then n = [n, "
        "-sum(cm(g.foreground, :))]; end\n"
        "      end\n"
        "    end\n"
        "  end\n"
        "  if a.children <> [] & a.children(1).type == \"Text\" then\n"
        "    l = a.children(1).text;\n"
        "  end\n"
        "  if n == [] then n = \"\"; else n = strcat(string(n), \" \"); end\n"
        "  mprintf(\"AXE%d %s|%s|%s|%s|%s\\n\", k, a.title.text, t, "
        "strcat(string(a.axes_bounds), \" \"), l, n);\n"
        "end\n"
        "a = f.children($);\n"
        "mprintf(\"CADRE %s\\n\", strcat(string(a.data_bounds(:)'), \" "
        "\"));\n");
    EXPECT_EQ(lu.at("TAILLE"), "900 600");
    // 128 sequential, 128 diverging, 2 bands, black, white; the curves'
    // colours after them.
    EXPECT_EQ(lu.at("COULEURS"), "T T T");
    // Row 1, then row 2, each below the title's band (0.08 of the height);
    // a map's colour bar beside it, in its panel.
    EXPECT_EQ(lu.at("AXE1"),
              "trois|Compound,Legend,|0 0.08 0.5 0.46|un/deux/trois|");
    EXPECT_EQ(lu.at("CADRE"), "0 4 -1 10");
    // Both signs: the diverging ramp, colours 129 to 256.
    const std::string signe = lu.at("AXE2");
    EXPECT_EQ(signe.substr(0, signe.rfind('|')),
              "signe|Matplot,|0.5 0.08 0.425 0.46|");
    EXPECT_EQ(signe.substr(signe.rfind('|') + 1, 4), "129 ");
    EXPECT_EQ(signe.substr(signe.size() - 4), " 225");
    EXPECT_EQ(lu.at("AXE3").substr(0, 27), "|Matplot,|0.915 0.172 0.1 0");
    // The regions' bands, their bound's two lines black, the curve over
    // them in the figures' first colour (31, 119, 180).
    EXPECT_EQ(lu.at("AXE4"),
              "zones|Matplot,Compound,Legend,|0 0.54 0.425 0.46|bord|257 258 0 "
              "0 -1.2941176");
    EXPECT_EQ(lu.at("AXE5"), "|Matplot,|0.415 0.632 0.1 0.276||257 258");
    EXPECT_EQ(lu.at("AXE6"), "deux|Compound,Legend,|0.5 0.54 0.5 0.46|a/b|");
    // The window's title, not the figure of fields' own.
    EXPECT_EQ(lu.at("AXE7"), "|Text,|0 0 1 0.08|Exercice|");
    EXPECT_EQ(lu.count("AXE8"), 0u);
}

}  // namespace
