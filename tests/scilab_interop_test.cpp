// The scripts run in a real Scilab (scilab-cli), with plot2d replaced by a
// function that records its arguments: what Scilab holds is compared with
// the C++ values.
#include <foncnum/Figure1D.h>
#include <foncnum/Figure2D.h>
#include <foncnum/FoncNum1D.h>
#include <foncnum/FoncNum2D.h>
#include <foncnum/Grille1D.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "scilab/EcrivainScilab.h"
#include "support/console.h"
#include "support/doubles.h"
#include "support/fichiers.h"
#include "support/scilab.h"
#include "support/tables.h"
#include "support/textes_attendus.h"

namespace {

using tables::operator<<;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The numbers of one script line, read back from their text.
std::vector<double> nombresDeLaLigne(const std::string& script, char nom) {
    const std::string debut = std::string("  ") + nom + "=[";
    const std::size_t i = script.find(debut);
    const std::size_t fin = script.find(" ];", i);
    std::istringstream flux(
        script.substr(i + debut.size(), fin - i - debut.size()));
    std::vector<double> nombres;
    std::string mot;
    while (flux >> mot) {
        if (mot == "%nan") {
            nombres.push_back(kNaN);
        } else if (mot == "%inf") {
            nombres.push_back(kInf);
        } else if (mot == "-%inf") {
            nombres.push_back(-kInf);
        } else {
            nombres.push_back(std::strtod(mot.c_str(), nullptr));
        }
    }
    return nombres;
}

// A script to run, written in a fresh directory, and the values it stands
// for.
struct Script {
    std::string chemin;
    std::vector<double> x, y;
};

struct CasScript {
    const char* nom;
    Script (*ecrire)(const DossierTemporaire&);
};

Script exporter(const DossierTemporaire& dossier, const Grille1D& grille,
                const std::vector<double>& valeurs) {
    const FoncNum1D fonction(&grille, valeurs);
    Script s{dossier / "s.sci", grille.getPoints(), valeurs};
    capturer([&] { EXPECT_TRUE(fonction.exportScilab(s.chemin)); });
    return s;
}

Script demonstration(const DossierTemporaire& dossier) {
    EXPECT_EQ(executer(FONCNUM_DEMO, {}, dossier.chemin().string()).statut, 0);
    Script s{dossier / "test.sci", Grille1D(-1.0, 1.0, 11).getPoints(), {}};
    for (double x : s.x) s.y.push_back(x * x);
    return s;
}

Script notationScientifique(const DossierTemporaire& dossier) {
    return exporter(dossier, Grille1D(0.0, 5.0, 6),
                    {1e-05, 1e+06, 1234567.0, -2.5e-300, 1e+300, -0.0});
}

Script nonNombres(const DossierTemporaire& dossier) {
    return exporter(dossier, Grille1D(0.0, 2.0, 3), {kNaN, kInf, -kInf});
}

Script grilleVide(const DossierTemporaire& dossier) {
    return exporter(dossier, Grille1D(0.0, 1.0, 0), {});
}

class ScriptDansScilab : public ScilabCli,
                         public testing::WithParamInterface<CasScript> {};

TEST_P(ScriptDansScilab, ScilabLitLesValeursEcrites) {
    const Script s = GetParam().ecrire(dossier);
    const std::string texte = lireFichier(s.chemin);
    const Lecture l = executerDansScilab(s.chemin);
    ASSERT_EQ(l.appels, 1) << "plot2d must be called exactly once";
    EXPECT_EQ(l.nouveaux, "x,y");

    const struct {
        const char* nom;
        const std::vector<double>& cpp;
        std::vector<double> ecrits;
    } vecteurs[] = {{"x", s.x, nombresDeLaLigne(texte, 'x')},
                    {"y", s.y, nombresDeLaLigne(texte, 'y')}};
    for (const auto& v : vecteurs) {
        SCOPED_TRACE(v.nom);
        const Matrice& m = l.matrices.at(v.nom);
        if (v.cpp.empty()) {
            EXPECT_EQ(m.lignes, 0);
            EXPECT_EQ(m.colonnes, 0);
        } else {
            EXPECT_EQ(m.lignes, 1);
            EXPECT_EQ(m.colonnes, static_cast<int>(v.cpp.size()));
        }
        ASSERT_EQ(m.valeurs.size(), v.cpp.size());
        const std::vector<double>& argument =
            l.matrices
                .at(std::string("P") +
                    static_cast<char>(std::toupper(v.nom[0])))
                .valeurs;
        for (std::size_t i = 0; i < v.cpp.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "element " << i);
            // Scilab reads each written number as the C library does...
            EXPECT_TRUE(memeDouble(m.valeurs[i], v.ecrits[i]))
                << m.valeurs[i] << " read from " << v.ecrits[i];
            // ...which is the C++ value to the six digits written...
            if (std::isfinite(v.cpp[i]) && v.cpp[i] != 0) {
                EXPECT_NEAR(m.valeurs[i], v.cpp[i], 5e-6 * std::fabs(v.cpp[i]));
            } else {
                EXPECT_TRUE(memeDouble(m.valeurs[i], v.cpp[i]));
            }
            // ...and plot2d received those very values.
            EXPECT_TRUE(memeDouble(argument[i], m.valeurs[i]));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScilabCli, ScriptDansScilab,
    testing::Values(CasScript{"demonstration", demonstration},
                    CasScript{"notationScientifique", notationScientifique},
                    CasScript{"nonNombres", nonNombres},
                    CasScript{"grilleVide", grilleVide}),
    tables::NomDuCas());

struct CasPas {
    const char* nom;
    double a, b, h;
};

class GrilleCommeScilab : public ScilabCli,
                          public testing::WithParamInterface<CasPas> {};

std::string exact(double v) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.17g", v);
    return texte;
}

std::string sixChiffres(double v) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%g", v);
    return texte;
}

// A step grid has the points of Scilab's own A:h:B.
TEST_P(GrilleCommeScilab, MemesPointsQueADeuxPointsB) {
    const CasPas& c = GetParam();
    const Grille1D grille(c.a, c.b, c.h);
    const FoncNum1D fonction(
        &grille,
        std::vector<double>(static_cast<std::size_t>(grille.getNbPoints())));
    const std::string script = dossier / "pas.sci";
    capturer([&] { ASSERT_TRUE(fonction.exportScilab(script)); });

    const Lecture l =
        executerDansScilab(script, "montrer(\"z\", " + exact(c.a) + ":" +
                                       exact(c.h) + ":" + exact(c.b) + ");");
    const Matrice& z = l.matrices.at("z");
    const Matrice& x = l.matrices.at("x");
    ASSERT_EQ(z.valeurs.size(), static_cast<std::size_t>(grille.getNbPoints()));
    ASSERT_EQ(x.valeurs.size(), z.valeurs.size());
    for (std::size_t i = 0; i < z.valeurs.size(); ++i) {
        EXPECT_EQ(sixChiffres(x.valeurs[i]), sixChiffres(z.valeurs[i]))
            << "point " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScilabCli, GrilleCommeScilab,
    testing::Values(CasPas{"dixiemes", 0, 0.3, 0.1},
                    CasPas{"demonstration", -1, 1, 0.2},
                    CasPas{"BHorsGrille", 0, 1, 0.3},
                    CasPas{"grandesBornes", 1e6, 1e6 + 0.3, 0.1},
                    CasPas{"millionPres", 1e6, 1e6 + 1, 0.1},
                    CasPas{"descendante", 1, 0, -0.25},
                    CasPas{"descendanteDixiemes", 0.3, 0, -0.1},
                    CasPas{"descendanteDemonstration", 1, -1, -0.2},
                    CasPas{"pasIrregulier", -2, 3.7, 0.19},
                    CasPas{"aContreSens", 0, -0.2, 0.25}),
    tables::NomDuCas());

double sinusAmorti(double x) { return std::sin(10 * x) * std::exp(-x); }

// Grids whose last step lands within a few ulps of B, on both sides of the
// tolerance: Scilab's own A:h:B must have the same count and last point.
TEST_F(ScilabCli, GrillesLimitesCommeScilab) {
    std::mt19937_64 alea(11);
    std::vector<CasPas> cas;
    const double bornes[][2] = {
        {0, 1},    {0, 0.3},       {-1, 1},     {1, 0},    {0.3, 0},
        {-2, 3.7}, {1e6, 1e6 + 1}, {-5, -1e-3}, {1e-3, 7}, {4, 1}};
    for (const auto& ab : bornes) {
        for (int essai = 0; essai < 6; ++essai) {
            const int k = std::uniform_int_distribution<int>(1, 2000)(alea);
            double h = (ab[1] - ab[0]) / k;
            const double vers = ab[1] > ab[0] ? 2 * h + 1 : 2 * h - 1;
            for (int u = 0; u < 3; ++u) h = std::nextafter(h, -vers);
            for (int u = 0; u < 7; ++u) {
                cas.push_back({"", ab[0], ab[1], h});
                h = std::nextafter(h, vers);
            }
        }
    }
    std::string matrice = "C = [";
    for (const CasPas& c : cas) {
        matrice += exact(c.a) + " " + exact(c.h) + " " + exact(c.b) + ";";
    }
    const std::string sortie = executerCode(
        matrice +
        "];\n"
        "for i = 1:size(C, 1)\n"
        "  z = C(i, 1):C(i, 2):C(i, 3);\n"
        "  if size(z, 2) == 0 then z = %nan; n = 0; else n = size(z, 2); end\n"
        "  mprintf(\"GRILLE %d %.17g\\n\", n, z($));\n"
        "end");
    std::istringstream flux(sortie);
    std::string mot;
    std::size_t i = 0;
    int gardes = 0;
    while (flux >> mot) {
        if (mot != "GRILLE") continue;
        ASSERT_LT(i, cas.size());
        const CasPas& c = cas[i++];
        int n;
        std::string dernier;
        flux >> n >> dernier;
        const Grille1D grille(c.a, c.b, c.h);
        SCOPED_TRACE(testing::Message() << std::hexfloat << "A=" << c.a
                                        << " B=" << c.b << " h=" << c.h);
        ASSERT_EQ(grille.getNbPoints(), n);
        if (n > 0) {
            EXPECT_TRUE(memeDouble(grille.getPoints().back(),
                                   std::strtod(dernier.c_str(), nullptr)));
            if ((grille.getPoints().back() > c.b) == (c.h > 0) &&
                grille.getPoints().back() != c.b) {
                ++gardes;
            }
        }
    }
    EXPECT_EQ(i, cas.size());
    // Some grids in the table do end with a point kept past B.
    EXPECT_GT(gardes, 10);
}

// Values that no six-digit text could carry: on [1, 3] with a million
// points, neighbouring points differ in the seventh digit.
TEST_F(ScilabCli, ExportBinaireLuBitPourBit) {
    const int n = 1000000;
    const Grille1D grille(1.0, 3.0, n);
    const FoncNum1D fonction(&grille, sinusAmorti);
    const std::string script = dossier / "grand.sci";
    capturer([&] { ASSERT_TRUE(fonction.exportScilabBin(script)); });

    // The same doubles as text with 17 digits, which fscanfMat reads back
    // exactly.
    {
        std::FILE* reference = std::fopen((dossier / "ref.txt").c_str(), "w");
        ASSERT_NE(reference, nullptr);
        const std::vector<double> x = grille.getPoints();
        const std::vector<double> y = fonction.getVals();
        for (int i = 0; i < n; ++i) {
            std::fprintf(reference, "%.17g %.17g\n", x[i], y[i]);
        }
        std::fclose(reference);
    }
    const Lecture l =
        executerDansScilab(script,
                           "M = fscanfMat(" + litteral(dossier / "ref.txt") +
                               ");\n"
                               "scalaire(\"lignes\", size(x, 1));\n"
                               "scalaire(\"colonnes\", size(x, 2));\n"
                               "scalaire(\"egaux\", bool2s(and(M(:, 1)' == x) "
                               "& and(M(:, 2)' == y)));\n"
                               "scalaire(\"argumentsEgaux\", bool2s(and(PX == "
                               "x) & and(PY == y)));",
                           false);
    EXPECT_EQ(l.appels, 1);
    EXPECT_EQ(l.scalaires.at("lignes"), 1);
    EXPECT_EQ(l.scalaires.at("colonnes"), n);
    EXPECT_EQ(l.scalaires.at("egaux"), 1);
    EXPECT_EQ(l.scalaires.at("argumentsEgaux"), 1);
}

// The two exports of one grid hold the same values, to the six digits of
// the text.
TEST_F(ScilabCli, ExportsTexteEtBinaireConcordent) {
    const Grille1D grille(-2.0, 5.0, 10000);
    const FoncNum1D fonction(&grille, sinusAmorti);
    capturer([&] {
        ASSERT_TRUE(fonction.exportScilab(dossier / "texte.sci"));
        ASSERT_TRUE(fonction.exportScilabBin(dossier / "binaire.sci"));
    });
    const Lecture l =
        executerDansScilab(dossier / "texte.sci",
                           "xt = x; yt = y;\n"
                           "exec(" +
                               litteral(dossier / "binaire.sci") +
                               ", -1);\n"
                               "e = [abs(xt - x) ./ max(abs(x), 1e-300), "
                               "abs(yt - y) ./ max(abs(y), 1e-300)];\n"
                               "scalaire(\"ecart\", max(e));\n"
                               "scalaire(\"n\", size(x, \"*\"));",
                           false);
    EXPECT_EQ(l.scalaires.at("n"), 10000);
    EXPECT_LE(l.scalaires.at("ecart"), 5e-6);
    EXPECT_GT(l.scalaires.at("ecart"), 0) << "the text export lost no digit?";
}

// The loader finds its data beside itself, under whatever name the script
// has now and from whatever directory Scilab runs it, and defines x and y
// only: a variable d or fd of the user's is left alone.
// Renamed, and run from another directory: it finds its data all the same,
// in a directory whose name holds letters outside ASCII too (where asking
// Scilab for the running script's directory without its name would abort
// Scilab).
TEST_F(ScilabCli, ExportBinaireRenommeEtLanceDAilleurs) {
    for (const std::string sous : {"sous", "\xC3\xA9t\xC3\xA9"}) {
        SCOPED_TRACE(sous);
        std::filesystem::create_directory(chemin(dossier / sous));
        const Grille1D grille(0.0, 1.0, 3);
        const FoncNum1D fonction(&grille, std::vector<double>{-1.0, 0.25, 9.0});
        capturer([&] {
            ASSERT_TRUE(fonction.exportScilabBin(dossier / (sous + "/a.sci")));
        });
        std::filesystem::rename(chemin(dossier / (sous + "/a.sci")),
                                chemin(dossier / (sous + "/b.sci")));
        const std::string avant = dossier / "avant.sce";
        ecrireFichier(avant, "d = 41; fd = 42;\n");
        const Lecture l =
            executerDansScilab(dossier / (sous + "/b.sci"),
                               "scalaire(\"d\", d); scalaire(\"fd\", fd);",
                               true, "exec(" + litteral(avant) + ", -1);\n");
        EXPECT_EQ(l.appels, 1);
        EXPECT_EQ(l.matrices.at("x").valeurs, grille.getPoints());
        EXPECT_EQ(l.matrices.at("y").valeurs, fonction.getVals());
        EXPECT_EQ(l.nouveaux, "x,y");
        EXPECT_EQ(l.scalaires.at("d"), 41);
        EXPECT_EQ(l.scalaires.at("fd"), 42);
    }
}

// Exported through a link into another directory and run by the link:
// Scilab runs the file the link leads to, and finds the data beside it.
TEST_F(ScilabCli, ExportBinaireParUnLienLanceParLeLien) {
    std::filesystem::create_directory(chemin(dossier / "a"));
    std::filesystem::create_directory(chemin(dossier / "b"));
    ecrireFichier(dossier / "b/t.sci", "an older script\n");
    std::filesystem::create_symlink("../b/t.sci",
                                    chemin(dossier / "a/lien.sci"));
    const Grille1D grille(0.0, 1.0, 3);
    const FoncNum1D fonction(&grille, std::vector<double>{-1.0, 0.25, 9.0});
    capturer(
        [&] { ASSERT_TRUE(fonction.exportScilabBin(dossier / "a/lien.sci")); });
    // By its name relative to the directory Scilab runs in, as a student
    // types it: Scilab then runs the file by its real path.
    const Lecture l = executerDansScilab("a/lien.sci");
    EXPECT_EQ(l.appels, 1);
    EXPECT_EQ(l.matrices.at("x").valeurs, grille.getPoints());
    EXPECT_EQ(l.matrices.at("y").valeurs, fonction.getVals());
    EXPECT_EQ(l.nouveaux, "x,y");
}

// A script a crash left short (cut after any line, or inside one) runs
// nothing: Scilab reads it whole and stops on its syntax, every variable
// as it was, none added.
TEST_F(ScilabCli, ScriptCourtNeFaitRien) {
    const Grille1D g(0.0, 1.0, 3);
    const FoncNum2D u(&g, &g, std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9});
    Figure2D figure;
    figure.ajouter(u, "u", "u");
    const FoncNum1D f(&g, std::vector<double>{1, 2, 3});
    capturer([&] {
        ASSERT_TRUE(figure.exportScilabBin(dossier / "champ.sci"));
        ASSERT_TRUE(f.exportScilabBin(dossier / "fonction.sci"));
    });
    std::string essais;
    int coupes = 0;
    for (const char* nom : {"champ", "fonction"}) {
        const std::string entier =
            lireFichier(dossier / (std::string(nom) + ".sci"));
        // After each line end but the last, and in the middle of each line
        // (without its last line end the script is whole).
        std::vector<std::size_t> longueurs;
        for (std::size_t i = entier.find('\n'); i + 1 < entier.size();
             i = entier.find('\n', i + 1)) {
            longueurs.push_back(i + 1);
            const std::size_t suivante = entier.find('\n', i + 1);
            longueurs.push_back((i + 1 + suivante) / 2);
        }
        for (std::size_t n : longueurs) {
            const std::string court =
                dossier / (std::string(nom) + std::to_string(n) + ".sci");
            // Beside its own data, named as the whole one is.
            ecrireFichier(court, entier.substr(0, n));
            essais += "e=exec(" + litteral(court) +
                      ",\"errcatch\",-1); if e==0 then mprintf(\"COURT " +
                      std::to_string(n) + "\\n\"); end\n";
            ++coupes;
        }
    }
    ASSERT_GT(coupes, 100);
    const std::string sortie = executerCode(
        "function plot2d(a,b)\nendfunction\nmax=7; u=8; x=9; "
        "w0=who(\"local\");\n" +
        essais +
        "mprintf(\"FIN %d %d %d %d\\n\", max, u, x, "
        "size(setdiff(who(\"local\"),[w0;\"e\";\"w0\"]),\"*\"));\n");
    EXPECT_EQ(sortie.substr(sortie.find("FIN")), "FIN 7 8 9 0\n") << sortie;
}

// A file name is data: quotes, code and line ends in it stay inside the
// script's strings, and the script still loads its data.
TEST_F(ScilabCli, NomHostileResteUnNom) {
    const char* noms[] = {"a\"b'c.sci",
                          "x\");unix(\"touch PIRATE\");(\"y.sci",
                          "x');unix('touch PIRATE');('y.sci",
                          "l\nunix(\"touch PIRATE\")\n.sci",
                          "t\tr\rdel\x7F.sci",
                          "\xC3\xA9t\xC3\xA9.sci"};
    const Grille1D grille(0.0, 1.0, 3);
    const FoncNum1D fonction(&grille, std::vector<double>{-1.0, 0.25, 9.0});
    for (const char* nom : noms) {
        SCOPED_TRACE(nom);
        capturer([&] { ASSERT_TRUE(fonction.exportScilabBin(dossier / nom)); });
        const Lecture l = executerDansScilab(dossier / nom);
        EXPECT_EQ(l.appels, 1);
        EXPECT_EQ(l.matrices.at("x").valeurs, grille.getPoints());
        EXPECT_EQ(l.matrices.at("y").valeurs, fonction.getVals());
        EXPECT_FALSE(std::filesystem::exists(dossier / "PIRATE"));
        EXPECT_EQ(l.nouveaux, "x,y") << "the script defined more";
    }
}

// The longest names Scilab reads, 16,382 bytes, for a curve and a field,
// in text and binary scripts: each loads as a struct of that name.
TEST_F(ScilabCli, NomsLesPlusLongsQueScilabLit) {
    const std::string courbe(16382, 'c');
    const std::string champ(16382, 'u');
    const Grille1D grille(0.0, 1.0, 2);
    const FoncNum1D f(&grille, std::vector<double>{4, 5});
    const FoncNum2D u(&grille, &grille, std::vector<double>{1, 2, 3, 4});
    Figure1D courbes;
    courbes.ajouter(f, courbe, "");
    courbes.dessin(false);
    Figure2D champs;
    champs.ajouter(u, champ, "");
    champs.dessin(false);
    capturer([&] {
        ASSERT_TRUE(courbes.exportScilab(dossier / "c.sci"));
        ASSERT_TRUE(champs.exportScilabBin(dossier / "u.sci"));
    });
    const std::string sortie =
        executerCode("exec(" + litteral(dossier / "c.sci") +
                     ", -1);\n"
                     "exec(" +
                     litteral(dossier / "u.sci") +
                     ", -1);\n"
                     "mprintf(\"Y %s\\n\", strcat(string(" +
                     courbe +
                     ".y), \",\"));\n"
                     "mprintf(\"Z %s\\n\", strcat(string(" +
                     champ + ".z), \",\"));\n");
    EXPECT_NE(sortie.find("Y 4,5\n"), std::string::npos)
        << sortie.substr(0, 500);
    EXPECT_NE(sortie.find("Z 1,2,3,4\n"), std::string::npos)
        << sortie.substr(0, 500);
}

// Whatever happens to the files, a binary script loads the values it was
// written with, or stops with an error naming its data file and changes no
// variable: x, y and f keep the caller's values, nothing new is defined.
struct Etat {
    std::string script;     // to run
    std::string erreur;     // the expected message; empty when it loads
    std::vector<double> y;  // the values it loads
};

struct CasHostile {
    const char* nom;
    Etat (*preparer)(const DossierTemporaire&);
};

const Grille1D& grilleDe3() {
    static const Grille1D grille(0.0, 1.0, 3);
    return grille;
}

// g.sci and its data, holding the values v.
void exporterG(const DossierTemporaire& d, const std::string& nom, double v) {
    const FoncNum1D fonction(&grilleDe3(), std::vector<double>(3, v));
    capturer([&] { EXPECT_TRUE(fonction.exportScilabBin(d / nom)); });
}

Etat intacte(const DossierTemporaire& d) {
    exporterG(d, "g.sci", 5);
    return {d / "g.sci", "", {5, 5, 5}};
}
Etat absentes(const DossierTemporaire& d) {
    exporterG(d, "g.sci", 5);
    std::filesystem::remove(d.chemin() / "g.bin");
    return {d / "g.sci", kScilabIntrouvables + d / "g.bin", {}};
}
Etat tronquees(const DossierTemporaire& d) {
    exporterG(d, "g.sci", 5);
    const std::string octets = lireFichier(d / "g.bin");
    ecrireFichier(d / "g.bin", octets.substr(0, octets.size() - 1));
    return {d / "g.sci", kScilabEtrangeres + d / "g.bin", {}};
}
Etat allongees(const DossierTemporaire& d) {
    exporterG(d, "g.sci", 5);
    ecrireFichier(d / "g.bin", lireFichier(d / "g.bin") + "x");
    return {d / "g.sci", kScilabEtrangeres + d / "g.bin", {}};
}
// Same size, same script name: only the identity tells them apart.
Etat dUnAutreExport(const DossierTemporaire& d) {
    exporterG(d, "g.sci", 5);
    std::filesystem::create_directory(d.chemin() / "autre");
    exporterG(d, "autre/g.sci", 6);
    std::filesystem::copy_file(
        d.chemin() / "autre/g.bin", d.chemin() / "g.bin",
        std::filesystem::copy_options::overwrite_existing);
    return {d / "g.sci", kScilabEtrangeres + d / "g.bin", {}};
}
// A re-export whose script did not reach the disk: the old script beside
// the new data.
Etat reexportSansSonScript(const DossierTemporaire& d) {
    exporterG(d, "g.sci", 5);
    const std::string ancien = lireFichier(d / "g.sci");
    exporterG(d, "g.sci", 6);
    ecrireFichier(d / "g.sci", ancien);
    return {d / "g.sci", kScilabEtrangeres + d / "g.bin", {}};
}
// get_absolute_file_path("g.sci") run from big.sci gives the directory
// plus "bi": the script must not load big.bin.
Etat renommeACoteDeBig(const DossierTemporaire& d) {
    exporterG(d, "big.sci", 6);
    exporterG(d, "g.sci", 5);
    std::filesystem::rename(d.chemin() / "g.sci", d.chemin() / "big.sci");
    return {d / "big.sci", "", {5, 5, 5}};
}
Etat renommeSansSesDonnees(const DossierTemporaire& d) {
    exporterG(d, "big.sci", 6);
    exporterG(d, "g.sci", 5);
    std::filesystem::rename(d.chemin() / "g.sci", d.chemin() / "big.sci");
    std::filesystem::remove(d.chemin() / "g.bin");
    return {d / "big.sci", kScilabIntrouvables + d / "g.bin", {}};
}
Etat figureDUnAutreExport(const DossierTemporaire& d) {
    for (double v : {5.0, 6.0}) {
        Figure1D figure;
        figure.ajouter(FoncNum1D(&grilleDe3(), std::vector<double>(3, v)), "f",
                       "f");
        const std::string nom = v == 5 ? "fig.sci" : "autre/fig.sci";
        std::filesystem::create_directory(d.chemin() / "autre");
        capturer([&] { EXPECT_TRUE(figure.exportScilabBin(d / nom)); });
    }
    std::filesystem::copy_file(
        d.chemin() / "autre/fig.bin", d.chemin() / "fig.bin",
        std::filesystem::copy_options::overwrite_existing);
    return {d / "fig.sci", kScilabEtrangeres + d / "fig.bin", {}};
}

// 600,000 points: 1.2 million doubles, read in 37 blocks, the last one
// partial. y holds 5 everywhere but y(1), 7, and y(600000), whose high
// word has 32 significant bits: its product by its weight is past what a
// double holds exactly.
std::string exporterGrande(const DossierTemporaire& d) {
    const Grille1D grille(0.0, 1.0, 600000);
    std::vector<double> y(600000, 5.0);
    y[0] = 7;
    y[599999] = -0.9999999999999999;
    const FoncNum1D fonction(&grille, y);
    capturer([&] { EXPECT_TRUE(fonction.exportScilabBin(d / "g.sci")); });
    return lireFichier(d / "g.bin");
}
Etat grandesIntactes(const DossierTemporaire& d) {
    exporterGrande(d);
    return {d / "g.sci", "", {7, 5, 5}};
}
// In the last block.
Etat grandesUnBitEnFin(const DossierTemporaire& d) {
    std::string octets = exporterGrande(d);
    octets[8 * 1200000 - 3] ^= 0x10;
    ecrireFichier(d / "g.bin", octets);
    return {d / "g.sci", kScilabEtrangeres + d / "g.bin", {}};
}
// y(1) and y(600000) swapped, in the first and last blocks: the sum of the
// words is unchanged.
Etat grandesDoublesEchanges(const DossierTemporaire& d) {
    std::string octets = exporterGrande(d);
    const std::size_t premier = 8 * 600000;
    const std::size_t dernier = 8 * (1200000 - 1);
    const std::string y1 = octets.substr(premier, 8);
    octets.replace(premier, 8, octets.substr(dernier, 8));
    octets.replace(dernier, 8, y1);
    ecrireFichier(d / "g.bin", octets);
    return {d / "g.sci", kScilabEtrangeres + d / "g.bin", {}};
}

// Changes that cancel in plain sums of words: two sign bits (y(2) and
// y(50001), both 5: each word grows by 2^31), the low words of x(10) and
// x(20) exchanged, x(3) and x(7) exchanged, all in one block.
Etat echangerOctets(const DossierTemporaire& d, std::size_t a, std::size_t b,
                    std::size_t longueur) {
    std::string octets = exporterGrande(d);
    const std::string premier = octets.substr(a, longueur);
    octets.replace(a, longueur, octets.substr(b, longueur));
    octets.replace(b, longueur, premier);
    ecrireFichier(d / "g.bin", octets);
    return {d / "g.sci", kScilabEtrangeres + d / "g.bin", {}};
}
Etat grandesDeuxSignes(const DossierTemporaire& d) {
    std::string octets = exporterGrande(d);
    for (const std::size_t k : {2, 50001}) {
        octets[8 * (600000 + k - 1) + 7] ^= '\x80';
    }
    ecrireFichier(d / "g.bin", octets);
    return {d / "g.sci", kScilabEtrangeres + d / "g.bin", {}};
}
Etat grandesMotsBasEchanges(const DossierTemporaire& d) {
    return echangerOctets(d, 8 * 9, 8 * 19, 4);
}
Etat grandesDoublesEchangesDansUnBloc(const DossierTemporaire& d) {
    return echangerOctets(d, 8 * 2, 8 * 6, 8);
}

class DonneesBinairesMalmenees
    : public ScilabCli,
      public testing::WithParamInterface<CasHostile> {};

TEST_P(DonneesBinairesMalmenees, ChargeLesSiennesOuSArrete) {
    const Etat etat = GetParam().preparer(dossier);
    const std::string sortie = executerCode(
        "funcprot(0);\n"
        "deff(\"plot2d(varargin)\", \"\");\n"
        "x = 41; y = 42; f = 43;\n"
        "vars0 = who(\"local\");\n"
        "ierr = exec(" +
        litteral(etat.script) +
        ", \"errcatch\", -1);\n"
        "if ierr <> 0 then\n"
        "  mprintf(\"ERREUR %s\\n\", lasterror());\n"
        "end\n"
        "mprintf(\"NOUVEAUX %d\\n\", size(setdiff(who(\"local\"), [vars0; "
        "\"vars0\"; \"ierr\"]), \"*\"));\n"
        "mprintf(\"Y %s\\n\", strcat(string(y(1:min(3, size(y, \"*\")))), "
        "\",\"));\n"
        "mprintf(\"F %s\\n\", typeof(f));\n");
    std::string y;
    for (double v : etat.y)
        y += (y.empty() ? "" : ",") + std::to_string(int(v));
    if (etat.erreur.empty()) {
        EXPECT_EQ(sortie.find("ERREUR"), std::string::npos) << sortie;
        EXPECT_NE(sortie.find("\nY " + y + "\n"), std::string::npos) << sortie;
    } else {
        EXPECT_NE(sortie.find("ERREUR " + etat.erreur + "\n"),
                  std::string::npos)
            << sortie;
        EXPECT_NE(sortie.find("\nY 42\n"), std::string::npos) << sortie;
        EXPECT_NE(sortie.find("\nF constant\n"), std::string::npos) << sortie;
    }
    EXPECT_NE(sortie.find("NOUVEAUX 0\n"), std::string::npos) << sortie;
}

INSTANTIATE_TEST_SUITE_P(
    ScilabCli, DonneesBinairesMalmenees,
    testing::Values(
        CasHostile{"intactes", intacte}, CasHostile{"absentes", absentes},
        CasHostile{"tronquees", tronquees}, CasHostile{"allongees", allongees},
        CasHostile{"dUnAutreExport", dUnAutreExport},
        CasHostile{"reexportSansSonScript", reexportSansSonScript},
        CasHostile{"renommeACoteDeBig", renommeACoteDeBig},
        CasHostile{"renommeSansSesDonnees", renommeSansSesDonnees},
        CasHostile{"figureDUnAutreExport", figureDUnAutreExport},
        CasHostile{"grandesIntactes", grandesIntactes},
        CasHostile{"grandesUnBitEnFin", grandesUnBitEnFin},
        CasHostile{"grandesDoublesEchanges", grandesDoublesEchanges},
        CasHostile{"grandesDeuxSignes", grandesDeuxSignes},
        CasHostile{"grandesMotsBasEchanges", grandesMotsBasEchanges},
        CasHostile{"grandesDoublesEchangesDansUnBloc",
                   grandesDoublesEchangesDansUnBloc}),
    tables::NomDuCas());

}  // namespace

namespace {

// A binary export of each kind, and the name it defines.
struct Export {
    const char* nom;
    std::string (*exporter)(const DossierTemporaire&);  // the script
};

std::string courbe(const DossierTemporaire& d) {
    exporterG(d, "g.sci", 5);
    return d / "g.sci";
}
std::string figureDeCourbes(const DossierTemporaire& d) {
    Figure1D figure;
    figure.ajouter({1, 2, 3}, {-0.0, 1e300, 5e-324}, "x", "");
    figure.dessin(false);
    capturer([&] { EXPECT_TRUE(figure.exportScilabBin(d / "g.sci")); });
    return d / "g.sci";
}
std::string figureDeChamps(const DossierTemporaire& d) {
    const Grille1D gx(0.0, 1.0, 3);
    const Grille1D gy(0.0, 1.0, 2);
    const FoncNum2D u(&gx, &gy, {{1, 2, 3}, {4, 5, 6}});
    Figure2D figure;
    figure.ajouter(u, "x", "");
    figure.dessin(false);
    capturer([&] { EXPECT_TRUE(figure.exportScilabBin(d / "g.sci")); });
    return d / "g.sci";
}

// Scilab that reads the data file bin into b, then for i from 1 to
// nombre writes it changed as changer sets c from b (and i), runs sci, and
// prints "CHARGE i" unless the script stopped with the message for damaged
// data and x = 41 left as it was; then the file is written back whole.
std::string essayerDesDonneesAbimees(const std::string& script,
                                     const std::string& binaire,
                                     const std::string& avant,
                                     const std::string& nombre,
                                     const std::string& changer) {
    return "funcprot(0);\n"
           "deff(\"plot2d(varargin)\", \"\");\n"
           "sci = " +
           litteral(script) + "; bin = " + litteral(binaire) +
           ";\n"
           "fd = mopen(bin, \"rb\"); b = mget(" +
           std::to_string(lireFichier(binaire).size()) +
           ", \"uc\", fd); mclose(fd);\n"
           "function ecrire(octets)\n"
           "  fd = mopen(bin, \"wb\"); mput(octets, \"uc\", fd); mclose(fd);\n"
           "endfunction\n" +
           avant + "for i = 1:" + nombre +
           "\n"
           "  c = b;\n" +
           changer +
           "  ecrire(c);\n"
           "  x = 41;\n"
           "  ierr = exec(sci, \"errcatch\", -1);\n"
           "  if ierr == 0 | ~isequal(x, 41) | strindex(lasterror(), " +
           litteral(kScilabEtrangeres + binaire) +
           ") <> 1 then\n"
           "    mprintf(\"CHARGE %d\\n\", i);\n"
           "  end\n"
           "end\n"
           "ecrire(b);\n";
}

class DonneesAUnBitPres : public ScilabCli,
                          public testing::WithParamInterface<Export> {};

// One bit of each byte of the data file flipped in turn, the bit's place
// moving with the byte: the doubles, the checksum, the identity, the name,
// its length, the signature. Each must stop the script with the message
// for damaged data, x left as it was; the file restored, it loads again.
TEST_P(DonneesAUnBitPres, ChaqueOctetRetourneArrete) {
    const std::string script = GetParam().exporter(dossier);
    const std::string binaire = script.substr(0, script.size() - 3) + "bin";
    const std::string sortie = executerCode(
        essayerDesDonneesAbimees(script, binaire, "", "size(b, \"*\")",
                                 "  c(i) = bitxor(c(i), 2^modulo(i, 8));\n") +
        "x = 41;\n"
        "mprintf(\"INTACT %d %d\\n\", exec(sci, \"errcatch\", -1), "
        "bool2s(isequal(x, 41)));\n");
    EXPECT_EQ(sortie.find("CHARGE"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("INTACT 0 0\n"), std::string::npos) << sortie;
}

INSTANTIATE_TEST_SUITE_P(
    ScilabCli, DonneesAUnBitPres,
    testing::Values(Export{"courbe", courbe},
                    Export{"figureDeCourbes", figureDeCourbes},
                    Export{"figureDeChamps", figureDeChamps}),
    tables::NomDuCas());

// Three bits of the doubles flipped at random places, 30 times over the
// 37 blocks of the large export: each stops the script, x left as it was.
TEST_F(ScilabCli, TroisBitsAuHasardArretent) {
    exporterGrande(dossier);
    std::mt19937_64 alea(38);
    std::uniform_int_distribution<std::size_t> bit(0, 8 * 1200000 * 8 - 1);
    std::string places;
    for (int essai = 0; essai < 30; ++essai) {
        for (int k = 0; k < 3; ++k) {
            const std::size_t b = bit(alea);
            places +=
                " " + std::to_string(b / 8 + 1) + " " + std::to_string(b % 8);
        }
        places += ";";
    }
    const std::string sortie = executerCode(
        essayerDesDonneesAbimees(dossier / "g.sci", dossier / "g.bin",
                                 "p = [" + places + "];\n", "size(p, 1)",
                                 "  for k = 1:2:5\n"
                                 "    c(p(i, k)) = bitxor(c(p(i, k)), "
                                 "2^p(i, k + 1));\n"
                                 "  end\n") +
        "mprintf(\"FAIT %d\\n\", size(p, 1));\n");
    EXPECT_EQ(sortie.find("CHARGE"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("FAIT 30\n"), std::string::npos) << sortie;
}

}  // namespace

namespace {

// A text of 2,000 euro signs (6,000 bytes, cut into pieces between
// characters) and one of mixed bytes and control characters, read back by
// scilab-cli byte for byte.
TEST_F(ScilabCli, TextesLongsRelusOctetPourOctet) {
    std::string euros;
    for (int i = 0; i < 2000; ++i) euros += "\xE2\x82\xAC";
    std::string melange;
    for (int i = 0; i < 300; ++i) melange += i % 3 ? "\xC3\xA9\"'" : "\t\x01";
    for (const std::string& texte : {euros, melange}) {
        std::ostringstream script;
        {
            scilab::EcrivainScilab e(script);
            e.ligne("function t=%foncnum_texte()");
            e.entrer();
            e.affecterTexte("t", texte);
            e.sortir();
            e.ligne("endfunction");
            e.vider();
        }
        const std::string fichier = dossier / "texte.sci";
        const std::string relu = dossier / "relu.bin";
        ecrireFichier(fichier, script.str());
        executerCode("exec(" + litteral(fichier) +
                     ", -1);\n"
                     "t = %foncnum_texte();\n"
                     "fd = mopen(" +
                     litteral(relu) +
                     ", \"wb\");\n"
                     "mput(ascii(t), \"uc\", fd);\n"
                     "mclose(fd);\n");
        EXPECT_EQ(lireFichier(relu), texte);
    }
}

// Scilab that finished its work and does not exit (as the graphical one
// sometimes does under load) is ended after a grace, its work counted; one
// that never finishes is stopped at the time limit, the failure showing
// what it printed last. An exit that never returns stands in for both.
TEST_F(ScilabCli, FinieMaisSansSortirPuisHorsDelai) {
    const std::string suspendu =
        "funcprot(0);\n"
        "function exit(n), sleep(600000), endfunction\n";
    EXPECT_NE(executerCode(suspendu + "mprintf(\"TRAVAIL fait\\n\");", 60)
                  .find("TRAVAIL fait"),
              std::string::npos);

    testing::TestPartResultArray echecs;
    {
        const testing::ScopedFakeTestPartResultReporter intercepteur(
            testing::ScopedFakeTestPartResultReporter::
                INTERCEPT_ONLY_CURRENT_THREAD,
            &echecs);
        executerCode(suspendu +
                         "mprintf(\"AVANT l''attente\\n\");\n"
                         "sleep(600000);",
                     8);
    }
    std::string messages;
    for (int k = 0; k < echecs.size(); ++k) {
        messages += echecs.GetTestPartResult(k).message();
    }
    EXPECT_NE(messages.find("Scilab ran out of time after 8 s, its work not "
                            "done; its last lines:\nAVANT l'attente"),
              std::string::npos)
        << messages;
}

}  // namespace
