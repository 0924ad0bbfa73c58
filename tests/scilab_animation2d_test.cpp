// Fields of two variables in motion in a real Scilab: the structs, one
// slice per state, bit for bit, text and binary; every state played in
// order, a map's colours on one scale over every state, a surface's
// values, the time in the title; what cannot be drawn said.
#include <foncnum/Animation2D.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <string>
#include <vector>

#include "support/console.h"
#include "support/doubles.h"
#include "support/fichiers.h"
#include "support/scilab.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Two fields of 3 x 2 nodes (not evenly spaced in x) and 4 states, of
// hard doubles, each value telling its place: z(i, j, k) must be
// u_k(x_i, y_j).
TEST_F(ScilabCli, Animation2DValeursExactesEtEspaceDeTravail) {
    const std::vector<double> x = {0, 0.25, 1}, y = {-1, 1};
    const std::vector<double> t = {0, 0.1, 0.2 + 1e-17, 0.30000000000000004};
    std::vector<FoncNum2D> etats, autres;
    std::vector<double> toutes;
    for (int k = 0; k < 4; ++k) {
        std::vector<double> v;
        for (int j = 0; j < 2; ++j) {
            for (int i = 0; i < 3; ++i) v.push_back(100 * k + 10 * j + i + 0.1);
        }
        if (k == 1) {
            v[0] = -0.0;
            v[1] = std::numeric_limits<double>::denorm_min();
            v[2] = kNaN;
            v[3] = 1e308;
        }
        toutes.insert(toutes.end(), v.begin(), v.end());
        etats.emplace_back(x, y, v);
        autres.emplace_back(x, y, std::vector<double>(6, k / 3.0));
    }
    Animation2D a;
    a.ajouter(etats, t, "u", "u");
    a.ajouter(autres, t, "w", "w", Rendu2D::surface);
    for (const bool binaire : {false, true}) {
        SCOPED_TRACE(binaire ? "exportScilabBin" : "exportScilab");
        const std::string script = exporter(a, binaire);
        const Lecture l = executerDansScilab(
            script,
            "montrer(\"u.x\", u.x); montrer(\"u.y\", u.y);\n"
            "montrer(\"u.t\", u.t); montrer(\"u.z\", u.z(:)');\n"
            "montrer(\"forme\", size(u.z));\n"
            "scalaire(\"z214\", u.z(2, 1, 4));\n"
            "scalaire(\"w3\", w.z(3, 2, 3));\n"
            "scalaire(\"_e1\", _e1);\n",
            false, "_e1 = 41;\n");
        EXPECT_EQ(l.nouveaux, "u,w");
        EXPECT_EQ(l.scalaires.at("_e1"), 41);
        EXPECT_EQ(l.matrices.at("forme").valeurs,
                  (std::vector<double>{3, 2, 4}));
        // x_2, y_1 in state 4: 100 * 3 + 10 * 0 + 1 + 0.1.
        EXPECT_EQ(l.scalaires.at("z214"), 301.1);
        EXPECT_EQ(l.scalaires.at("w3"), 2 / 3.0);
        EXPECT_EQ(l.matrices.at("u.x").valeurs, x);
        EXPECT_EQ(l.matrices.at("u.y").valeurs, y);
        const std::vector<double>& lt = l.matrices.at("u.t").valeurs;
        ASSERT_EQ(lt.size(), t.size());
        for (std::size_t k = 0; k < t.size(); ++k) {
            EXPECT_TRUE(memeDouble(lt[k], t[k])) << k;
        }
        const std::vector<double>& z = l.matrices.at("u.z").valeurs;
        ASSERT_EQ(z.size(), toutes.size());
        for (std::size_t k = 0; k < z.size(); ++k) {
            EXPECT_TRUE(memeDouble(z[k], toutes[k])) << k;
        }
    }
}

// At each frame, Scilab's sleep records the window's title, the map's
// colours (MATPLOT), the surface's least and greatest values and the map's
// colour bar's bounds.
const char kEnregistreur[] =
    "funcprot(0);\n"
    "global IMAGES; IMAGES = list();\n"
    "function sleep(ms)\n"
    "  global IMAGES;\n"
    "  t = \"\"; m = \"\"; s = \"\";\n"
    "  for a = gcf().children'\n"
    "    if a.children == [] then continue; end\n"
    "    e = a.children(1);\n"
    "    if e.type == \"Text\" then t = e.text; end\n"
    "    if a.title.text == \"carte\" then\n"
    "      m = strcat(string(unique(e.data)'), \" \");\n"
    "    end\n"
    "    if a.title.text == \"surface\" then\n"
    "      s = msprintf(\"%g %g\", min(e.data.z), max(e.data.z));\n"
    "    end\n"
    "  end\n"
    "  IMAGES($+1) = t + \"/\" + m + \"/\" + s + \"/\" + string(ms);\n"
    "endfunction\n";

// Three states, one colour scale over all of them ([0, 1]: 128 bands, v in
// band floor(128 v) + 1): the map's colours follow each state, the colour
// bar stays; the surface takes each state's values; a field whose values
// span more than Scilab draws is left out with a warning, the others
// played.
TEST_F(ScilabGraphique, ChaqueEtatJoueSurUneEchelle) {
    const Grille1D x(0.0, 1.0, 3), y(0.0, 1.0, 2);
    const std::vector<FoncNum2D> etats = {
        FoncNum2D(&x, &y, {1, 0, 0, 0, 0, 0}),
        FoncNum2D(&x, &y, std::vector<double>(6, 0.5)),
        FoncNum2D(&x, &y, std::vector<double>(6, 0.25))};
    const std::vector<FoncNum2D> demesures = {
        FoncNum2D(&x, &y, {-DBL_MAX, DBL_MAX, 0, 0, 0, 0}),
        FoncNum2D(&x, &y, std::vector<double>(6, 1)),
        FoncNum2D(&x, &y, std::vector<double>(6, 2))};
    Animation2D a;
    a.titre("Chaleur");
    a.duree(3);
    a.ajouter(etats, {0, 0.5, 1}, "u", "carte");
    a.ajouter(etats, {0, 0.5, 1}, "s", "surface", Rendu2D::surface);
    // A surface: its own scale, which the map's does not share.
    a.ajouter(demesures, {0, 0.5, 1}, "w", "w", Rendu2D::surface);
    const std::string script = dossier / "chaleur.sci";
    capturer([&] { ASSERT_TRUE(a.exportScilabBin(script)); });
    const auto lu = executer(
        std::string(kEnregistreur) + "exec(" + litteral(script) +
        ", -1);\n"
        "global IMAGES;\n"
        "for k = 1:size(IMAGES), mprintf(\"IMAGE%d %s\\n\", k, IMAGES(k)); "
        "end\n"
        "for a = gcf().children'\n"
        "  if a.children <> [] & a.title.text == \"\" & a.children(1).type "
        "== \"Matplot\" & size(a.children(1).data, 1) == 128 then\n"
        "    mprintf(\"BARRE %s\\n\", strcat(string(a.data_bounds(:, 2)'), "
        "\" \"));\n"
        "  end\n"
        "end\n"
        "mprintf(\"STRUCT %g\\n\", w.z(1, 1, 1));\n");
    EXPECT_EQ(lu.at("IMAGE1"), "Chaleur, t = 0/1 128/0 1/1000");
    EXPECT_EQ(lu.at("IMAGE2"), "Chaleur, t = 0.5/65/0.5 0.5/1000");
    EXPECT_EQ(lu.at("IMAGE3"), "Chaleur, t = 1/33/0.25 0.25/1000");
    EXPECT_EQ(lu.count("IMAGE4"), 0u);
    EXPECT_EQ(lu.at("BARRE"), "0 1");
    EXPECT_NE(lu.at("WARNING:").find("le champ w n'est pas dessin"),
              std::string::npos)
        << lu.at("WARNING:");
    EXPECT_EQ(lu.at("STRUCT"), "-1.79769e+308") << "the struct kept";
}

}  // namespace
