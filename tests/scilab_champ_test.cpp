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
        const std::string script = dossier / (binaire ? "b.sci" : "t.sci");
        capturer([&] {
            ASSERT_TRUE(binaire ? figure.exportScilabBin(script)
                                : figure.exportScilab(script));
        });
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

// Each panel as asked: a map (Fec) with its colour bar, a surface
// (Plot3d), contour lines; the maps on one scale; 128 colours; titles and
// labels.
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
        "    if e.type == \"Fec\" then t = t + strcat(string(e.z_bounds), "
        "\",\"); end\n"
        "  end\n"
        "  mprintf(\"AXES %s|%s|%s|%s|%s;\\n\", a.title.text, a.x_label.text, "
        "a.y_label.text, a.z_label.text, t);\n"
        "end\n");
    EXPECT_EQ(lu.at("COULEURS"), "128");
    EXPECT_EQ(lu.at("NOM"), "Chaleur");
    const std::string axes = lu.at("AXES");
    const std::string attendu =
        "num\xC3\xA9rique|x|t|u|Fec0,7.9;"
        "||||Matplot;"
        "exacte|x|t|u|Fec0,7.9;"
        "||||Matplot;"
        "surface|x|t|u|Plot3d;"
        "niveaux|x|t|u|Polyline";
    EXPECT_EQ(axes.substr(0, attendu.size()), attendu)
        << "one panel a field, a colour bar beside each map";
    // Nine levels, 0.2 apart, each its polyline.
    EXPECT_EQ(
        axes.substr(attendu.size()),
        "PolylinePolylinePolylinePolylinePolylinePolylinePolylinePolyline;");
}

}  // namespace
