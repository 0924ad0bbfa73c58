// Scilab for the tests: scilab-cli running a script beside a driver that
// reports what Scilab holds, and the graphical Scilab, headless.
#ifndef FONCNUM_TESTS_SCILAB_H
#define FONCNUM_TESTS_SCILAB_H

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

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

// Runs Scilab code or scripts in scilab-cli, in a fresh directory.
class ScilabCli : public testing::Test {
  protected:
    void SetUp() override;

    // Runs Scilab code in scilab-cli; its standard output.
    std::string executerCode(const std::string& code);

    // Runs the script in scilab-cli, after the Scilab code avant, then the
    // code apres, which may show more matrices with montrer("NAME", value)
    // and scalars with scalaire("NAME", value). x, y and plot2d's arguments
    // are shown unless montrerXY is false.
    Lecture executerDansScilab(const std::string& script,
                               const std::string& apres = "",
                               bool montrerXY = true,
                               const std::string& avant = "");

    DossierTemporaire dossier;
    std::string programme;
};

// Runs Scilab code in the graphical Scilab, headless (Xvfb, software
// OpenGL), in a fresh directory: what it printed, lines of "CLE valeur".
class ScilabGraphique : public testing::Test {
  protected:
    void SetUp() override;

    std::map<std::string, std::string> executer(const std::string& code);

    DossierTemporaire dossier;
    std::string scilab;
    std::string xvfbRun;
};

#endif
