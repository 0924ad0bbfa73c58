// Animations in a real Scilab: the structs bit for bit in scilab-cli, and
// in the graphical Scilab the frames played, recorded by a sleep that the
// test defines in place of Scilab's.
#include <foncnum/Animation1D.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "support/console.h"
#include "support/doubles.h"
#include "support/fichiers.h"
#include "support/scilab.h"

namespace {

// A bump moving right and growing: u(x, t) = (1 + t) exp(-50 (x - t)^2),
// so that no single state spans the others' values; NaN and an infinity in
// the last state, which the structs keep.
struct Bosse {
    Grille1D x{0.0, 1.0, 21};
    Grille1D t;
    std::vector<double> vals;
    explicit Bosse(int etats) : t(0.0, 1.0, etats) {
        for (double tj : t.getPoints()) {
            for (double xi : x.getPoints()) {
                vals.push_back((1 + tj) *
                               std::exp(-50 * (xi - tj) * (xi - tj)));
            }
        }
        vals[vals.size() - 1] = std::numeric_limits<double>::quiet_NaN();
        vals[vals.size() - 2] = std::numeric_limits<double>::infinity();
    }
};

TEST_F(ScilabCli, AnimationValeursExactesEtEspaceDeTravail) {
    const Bosse b(7);
    const FoncNum2D u(&b.x, &b.t, b.vals);
    Animation1D a;
    a.ajouter(u, "u", "bosse");
    a.ajouter(u, "v", "");
    for (const bool binaire : {false, true}) {
        SCOPED_TRACE(binaire ? "exportScilabBin" : "exportScilab");
        const std::string script = exporter(a, binaire);
        const Lecture l =
            executerDansScilab(script,
                               "montrer(\"u.x\", u.x); montrer(\"u.y\", u.y);\n"
                               "montrer(\"u.z\", u.z(:)');\n"
                               "scalaire(\"lignes\", size(u.z, 1));\n"
                               "scalaire(\"_z1\", _z1); scalaire(\"x\", x);\n",
                               false, "_z1 = 41; x = 42;\n");
        EXPECT_EQ(l.nouveaux, "u,v");
        EXPECT_EQ(l.scalaires.at("_z1"), 41);
        EXPECT_EQ(l.scalaires.at("x"), 42);
        EXPECT_EQ(l.scalaires.at("lignes"), 21);
        EXPECT_EQ(l.matrices.at("u.x").valeurs, b.x.getPoints());
        EXPECT_EQ(l.matrices.at("u.y").valeurs, b.t.getPoints());
        const std::vector<double>& z = l.matrices.at("u.z").valeurs;
        ASSERT_EQ(z.size(), b.vals.size());
        for (std::size_t k = 0; k < z.size(); ++k) {
            EXPECT_TRUE(memeDouble(z[k], b.vals[k])) << k;
        }
    }
}

// Scilab's sleep replaced by one that records, at each frame, the title,
// the curve's values, the axes' bounds and the wait.
const char kEnregistreur[] =
    "funcprot(0);\n"
    "global IMAGES; IMAGES = list();\n"
    "function sleep(ms)\n"
    "  global IMAGES;\n"
    "  a = gca();\n"
    "  p = [];\n"
    "  for e = a.children'\n"
    "    if e.type == \"Compound\" then p = e.children(1); end\n"
    "  end\n"
    "  IMAGES($+1) = list(a.title.text, p.data(:, 2)', a.data_bounds, ms);\n"
    "endfunction\n";

struct Jeu {
    std::vector<std::string> titres;
    std::vector<std::vector<double>> etats;  // the curve's values, each frame
    std::string bornes;                      // every frame's, joined
    std::string attentes;
    std::vector<double> fin;  // the curve's values once played
};

// What kRapport printed.
Jeu lireJeu(const std::map<std::string, std::string>& lu) {
    Jeu j;
    std::istringstream titres(lu.at("TITRES"));
    for (std::string t; std::getline(titres, t, '|');) j.titres.push_back(t);
    std::istringstream etats(lu.at("ETATS"));
    for (std::string ligne; std::getline(etats, ligne, '|');) {
        std::istringstream nombres(ligne);
        std::vector<double> v;
        for (std::string n; nombres >> n;) v.push_back(std::stod(n));
        j.etats.push_back(v);
    }
    j.bornes = lu.at("BORNES");
    j.attentes = lu.at("ATTENTES");
    std::istringstream fin(lu.at("FIN"));
    for (std::string n; fin >> n;) j.fin.push_back(std::stod(n));
    return j;
}

const char kRapport[] =
    "t = \"\"; s = \"\"; bo = \"\"; at = \"\";\n"
    "for k = 1:size(IMAGES)\n"
    "  im = IMAGES(k);\n"
    "  t = t + im(1) + \"|\";\n"
    "  s = s + strcat(msprintf(\"%.17g\\n\", im(2)'), \" \") + \"|\";\n"
    "  bo = bo + strcat(msprintf(\"%.17g\\n\", im(3)(:)), \",\") + \";\";\n"
    "  at = at + string(im(4)) + \",\";\n"
    "end\n"
    "mprintf(\"TITRES %s\\n\", t);\n"
    "mprintf(\"ETATS %s\\n\", s);\n"
    "mprintf(\"BORNES %s\\n\", bo);\n"
    "mprintf(\"ATTENTES %s\\n\", at);\n"
    "a = gca(); p = [];\n"
    "for e = a.children'\n"
    "  if e.type == \"Compound\" then p = e.children(1); end\n"
    "end\n"
    "mprintf(\"FIN %s\\n\", strcat(msprintf(\"%.17g\\n\", p.data(:, 2)), "
    "\" \"));\n";

// Every state played once, in order, each time shown as %g writes it, on
// axes that do not move; the last state stays. The drawn values are the
// states' (NaN and infinities as gaps).
TEST_F(ScilabGraphique, ChaqueEtatJoueDansLOrdre) {
    const Bosse b(11);
    const FoncNum2D u(&b.x, &b.t, b.vals);
    Animation1D a;
    a.titre("Bosse");
    a.ajouter(u, "u", "");
    a.duree(2);
    const std::string script = dossier / "bosse.sci";
    capturer([&] { ASSERT_TRUE(a.exportScilabBin(script)); });
    const auto lu = executer(std::string(kEnregistreur) + "exec(" +
                             litteral(script) + ", -1);\n" + kRapport);
    const Jeu j = lireJeu(lu);
    ASSERT_EQ(j.titres.size(), 11u);
    for (std::size_t k = 0; k < 11; ++k) {
        char temps[32];
        std::snprintf(temps, sizeof temps, "%g", b.t.getPoints()[k]);
        EXPECT_EQ(j.titres[k], std::string("Bosse, t = ") + temps);
        ASSERT_EQ(j.etats[k].size(), 21u);
        for (std::size_t i = 0; i < 21; ++i) {
            const double v = b.vals[i + 21 * k];
            if (std::isfinite(v)) {
                EXPECT_EQ(j.etats[k][i], v) << "frame " << k << ", x_" << i;
            } else {
                EXPECT_TRUE(std::isnan(j.etats[k][i]));
            }
        }
    }
    // One frame every 2 s / 11, the same bounds every time.
    std::string attentes, bornes;
    const std::string premieres = j.bornes.substr(0, j.bornes.find(';') + 1);
    for (int k = 0; k < 11; ++k) {
        attentes += "182,";
        bornes += premieres;
    }
    EXPECT_EQ(j.attentes, attentes);
    EXPECT_EQ(j.bornes, bornes);
    // x's extent, then every state's finite values' (xmin, xmax, umin,
    // umax), 5 % of their span wider on each side.
    double umin = 1, umax = 0;
    for (double v : b.vals) {
        if (std::isfinite(v)) {
            umin = std::fmin(umin, v);
            umax = std::fmax(umax, v);
        }
    }
    const double marge = 0.05 * (umax - umin);
    char attendues[128];
    std::snprintf(attendues, sizeof attendues, "0,1,%.17g,%.17g;", umin - marge,
                  umax + marge);
    EXPECT_EQ(premieres, attendues);
    EXPECT_EQ(j.fin.size(), 21u);
    EXPECT_EQ(j.fin[0], b.vals[21 * 10]) << "the last state stays";
}

// More states than the duration's frames: 25 a second, evenly spread,
// the first and last states among them, never slower.
TEST_F(ScilabGraphique, EtatsSautesQuandIlsSontTropNombreux) {
    const Bosse b(201);
    const FoncNum2D u(&b.x, &b.t, b.vals);
    Animation1D a;
    a.ajouter(u, "u", "");
    a.duree(1);
    const std::string script = dossier / "vite.sci";
    capturer([&] { ASSERT_TRUE(a.exportScilab(script)); });
    const auto lu = executer(std::string(kEnregistreur) + "exec(" +
                             litteral(script) + ", -1);\n" + kRapport);
    const Jeu j = lireJeu(lu);
    ASSERT_EQ(j.titres.size(), 25u);
    EXPECT_EQ(j.titres.front(), "t = 0");
    EXPECT_EQ(j.titres.back(), "t = 1");
    // Frame k shows state round(200 k / 24).
    for (std::size_t k = 0; k < 25; ++k) {
        const std::size_t etat = (2 * k * 200 + 24) / 48;
        char temps[32];
        std::snprintf(temps, sizeof temps, "%g", b.t.getPoints()[etat]);
        EXPECT_EQ(j.titres[k], std::string("t = ") + temps) << k;
    }
    EXPECT_EQ(j.attentes.substr(0, 3), "40,");
}

// With dessin(false), and in scilab-cli, nothing is played: no frame,
// no window; the structs all the same.
TEST_F(ScilabGraphique, SansDessinRienNEstJoue) {
    const Bosse b(5);
    const FoncNum2D u(&b.x, &b.t, b.vals);
    Animation1D a;
    a.ajouter(u, "u", "");
    a.dessin(false);
    const std::string script = dossier / "muet.sci";
    capturer([&] { ASSERT_TRUE(a.exportScilab(script)); });
    const auto lu =
        executer(std::string(kEnregistreur) + "exec(" + litteral(script) +
                 ", -1);\n"
                 "mprintf(\"IMAGES %d\\n\", size(IMAGES));\n"
                 "mprintf(\"FENETRES %d\\n\", size(winsid(), \"*\"));\n"
                 "mprintf(\"Z %d\\n\", size(u.z, \"*\"));\n");
    EXPECT_EQ(lu.at("IMAGES"), "0");
    EXPECT_EQ(lu.at("FENETRES"), "0");
    EXPECT_EQ(lu.at("Z"), "105");
}

TEST_F(ScilabCli, RienNEstJoueDansScilabCli) {
    const Bosse b(5);
    const FoncNum2D u(&b.x, &b.t, b.vals);
    Animation1D a;
    a.ajouter(u, "u", "");
    const std::string script = dossier / "cli.sci";
    capturer([&] { ASSERT_TRUE(a.exportScilabBin(script)); });
    const std::string sortie =
        executerCode(std::string(kEnregistreur) + "exec(" + litteral(script) +
                     ", -1);\n"
                     "mprintf(\"IMAGES %d Z %d\\n\", size(IMAGES), "
                     "size(u.z, \"*\"));\n");
    EXPECT_NE(sortie.find("IMAGES 0 Z 105\n"), std::string::npos) << sortie;
}

}  // namespace
