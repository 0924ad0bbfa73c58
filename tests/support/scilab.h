// Scilab for the tests: scilab-cli running a script beside a driver that
// reports what Scilab holds, and the graphical Scilab, headless.
#ifndef FONCNUM_TESTS_SCILAB_H
#define FONCNUM_TESTS_SCILAB_H

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "console.h"
#include "fichiers.h"

// True when FONCNUM_REQUIRE_SCILAB=1: missing Scilab fails instead of
// skipping.
bool scilabExige();

// A Scilab string literal: quotes doubled, control characters spelled out.
std::string litteral(const std::string& texte);

struct Matrice {
    int lignes = -1;
    int colonnes = -1;
    std::vector<double> valeurs;
};

// What the driver printed: the plot2d call count and named matrices.
struct Lecture {
    int appels = -1;
    std::map<std::string, Matrice> matrices;
    std::map<std::string, double> scalaires;
    std::string nouveaux;  // variables the script defined, sorted
};

Lecture lire(const std::string& sortie);

// How a test runs Scilab, scilab-cli or the graphical one. Each run is
// stopped before the test's own time limit (FONCNUM_DELAI_TEST, given by
// ctest), the test failing with Scilab's last lines. Once the code's work is
// done (all of it run and printed) Scilab has kGraceSecondes to exit; if it
// does not, it is ended, its work counted and a note printed.
class ExecutionScilab {
  public:
    static constexpr int kGraceSecondes = 10;
    // Seconds left to the test for its Scilab runs; parDefaut outside ctest.
    int secondesRestantes(int parDefaut) const;
    // Runs the program, code written to pilote then run by arguments (the
    // program, then its arguments), in the directory: code is followed by a
    // mark of its work done, then exit(0).
    Resultat lancer(const std::vector<std::string>& commande,
                    const DossierTemporaire& dossier, const std::string& pilote,
                    const std::string& code, int delaiSecondes) const;

  private:
    std::chrono::steady_clock::time_point debut =
        std::chrono::steady_clock::now();
};

// Runs Scilab code or scripts in scilab-cli, in a fresh directory.
class ScilabCli : public testing::Test {
  protected:
    void SetUp() override;

    // Runs Scilab code in scilab-cli; its standard output. Stopped after
    // delaiSecondes, or when 0 before the test's own limit.
    std::string executerCode(const std::string& code, int delaiSecondes = 0);

    // Runs the script in scilab-cli, after the Scilab code avant, then the
    // code apres, which may show more matrices with montrer("NAME", value)
    // and scalars with scalaire("NAME", value). x, y and plot2d's arguments
    // are shown unless montrerXY is false.
    Lecture executerDansScilab(const std::string& script,
                               const std::string& apres = "",
                               bool montrerXY = true,
                               const std::string& avant = "");

    // The figure's script in the test's directory, t.sci, or b.sci with its
    // data (binaire); the export's messages held back, its failure a
    // test's failure. The script's path.
    template <typename Figure>
    std::string exporter(const Figure& figure, bool binaire) {
        const std::string script = dossier / (binaire ? "b.sci" : "t.sci");
        capturer([&] {
            ASSERT_TRUE(binaire ? figure.exportScilabBin(script)
                                : figure.exportScilab(script));
        });
        return script;
    }

    DossierTemporaire dossier;
    ExecutionScilab execution;
    std::string programme;
};

// Runs Scilab code in the graphical Scilab, headless (Xvfb, software
// OpenGL), in a fresh directory: what it printed, lines of "CLE valeur".
class ScilabGraphique : public testing::Test {
  protected:
    void SetUp() override;

    std::map<std::string, std::string> executer(const std::string& code);

    DossierTemporaire dossier;
    ExecutionScilab execution;
    std::string scilab;
    std::string xvfbRun;
};

#endif
