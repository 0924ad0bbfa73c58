// Scilab for the tests: scilab-cli beside a driver, and the graphical
// Scilab, headless.
#include "scilab.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "console.h"

bool scilabExige() {
    const char* exige = std::getenv("FONCNUM_REQUIRE_SCILAB");
    // Only the exact value "1" counts: unset, empty or "yes" all leave the tests skipping.
    return exige != nullptr && std::string(exige) == "1";
}

Lecture lire(const std::string& sortie) {
    Lecture lecture;
    std::istringstream flux(sortie);
    std::string mot;
    // Read word by word: a keyword says what follows it, and words outside a known record are
    // passed over, so other output of Scilab does no harm.
    while (flux >> mot) {
        if (mot == "APPELS") {
            flux >> lecture.appels;
        } else if (mot == "MATRICE") {
            std::string nom;
            Matrice m;
            flux >> nom >> m.lignes >> m.colonnes;
            // The count is tested before the next word is taken, so the keyword after the last
            // value stays in the stream. A 2 by 3 matrix takes six words, an empty one none, and
            // output cut short leaves fewer values than lignes * colonnes.
            for (int k = 0; k < m.lignes * m.colonnes && flux >> mot; ++k) {
                // strtod accepts the Nan and Inf that Scilab prints; extracting a double with >>
                // would fail on them and end the reading.
                m.valeurs.push_back(std::strtod(mot.c_str(), nullptr));
            }
            lecture.matrices[nom] = m;
        } else if (mot == "NOUVEAUX") {
            flux >> lecture.nouveaux;
        } else if (mot == "SCALAIRE") {
            std::string nom;
            flux >> nom >> mot;
            lecture.scalaires[nom] = std::strtod(mot.c_str(), nullptr);
        }
    }
    return lecture;
}

// A Scilab string literal: quotes doubled, control characters spelled out.
std::string litteral(const std::string& texte) {
    std::string l = "\"";
    for (char c : texte) {
        // Where char is signed, an accented byte such as 0xE9 would be negative and pass for a
        // control character below 0x20.
        const auto octet = static_cast<unsigned char>(c);
        if (octet < 0x20 || octet == 0x7F) {
            // Closes the literal, adds the character by its code and opens a new one: a, LF, b
            // gives "a"+ascii(10)+"b". The result is then an expression, to be used where Scilab
            // takes one.
            l += "\"+ascii(" + std::to_string(octet) + ")+\"";
            continue;
        }
        // Either quote can end a Scilab string, whichever one opened it, so both are doubled.
        if (c == '"' || c == '\'') l += c;
        l += c;
    }
    return l + "\"";
}

void ScilabCli::SetUp() {
    programme = trouverProgramme("scilab-cli");
    if (programme.empty()) {
        if (scilabExige()) {
            // FAIL and GTEST_SKIP both return from SetUp, and GoogleTest then does not run the
            // test body, so programme is not empty there.
            FAIL() << "scilab-cli not found, and FONCNUM_REQUIRE_SCILAB=1";
        }
        GTEST_SKIP() << "scilab-cli not found (apt-get install scilab-cli)";
    }
}

std::string ScilabCli::executerCode(const std::string& code) {
    const std::string pilote = dossier / "code.sce";
    ecrireFichier(pilote, code + "\nexit(0);\n");
    SousProcessus scilab(programme, {"-nb", "-quit", "-f", pilote},
                         dossier.chemin().string());
    const Resultat r = scilab.attendre(120);
    // EXPECT_EQ records the failure and goes on, so the caller still gets the output.
    EXPECT_EQ(r.statut, 0) << r.sortie << r.erreurs;
    return r.sortie;
}

// The driver: plot2d replaced by a recorder, then the script, then what it
// defined and what apres shows.
Lecture ScilabCli::executerDansScilab(const std::string& script,
                                      const std::string& apres, bool montrerXY,
                                      const std::string& avant) {
    const std::string pilote = dossier / "pilote.sce";
    // The order matters. plot2d is replaced before the script runs, and funcprot(0) lets it be
    // redefined without complaint. vars0 is taken after avant, so that NOUVEAUX leaves out the
    // variables avant made. errcatch turns an error of the script into ierr, and exit(3) then
    // fails the status check below. Values are printed with %.17g, enough digits to read back the
    // same double, and in Scilab's column order: [1 2; 3 4] comes out as 1, 3, 2, 4.
    ecrireFichier(
        pilote,
        "funcprot(0);\n"
        "function plot2d(a, b)\n"
        "  global PX PY APPELS; PX = a; PY = b; APPELS = APPELS + 1;\n"
        "endfunction\n"
        "function montrer(nom, v)\n"
        "  mprintf(\"MATRICE %s %d %d\\n\", nom, size(v, 1), size(v, 2));\n"
        "  for k = 1:size(v, \"*\"), mprintf(\"%.17g\\n\", v(k)); end\n"
        "endfunction\n"
        "function scalaire(nom, v)\n"
        "  mprintf(\"SCALAIRE %s %.17g\\n\", nom, v);\n"
        "endfunction\n"
        "global PX PY APPELS\n"
        "APPELS = 0;\n" +
            avant +
            "vars0 = who(\"local\");\n"
            "ierr = exec(" +
            litteral(script) +
            ", \"errcatch\", -1);\n"
            "if ierr <> 0 then\n"
            "  mprintf(\"ERREUR %s\\n\", lasterror()); exit(3);\n"
            "end\n"
            "nouveaux = setdiff(who(\"local\"), [vars0; \"vars0\"; "
            "\"ierr\"]);\n"
            "mprintf(\"NOUVEAUX %s\\n\", strcat(gsort(nouveaux, \"g\", "
            "\"i\"), \",\"));\n"
            "mprintf(\"APPELS %d\\n\", APPELS);\n" +
            (montrerXY ? "montrer(\"x\", x); montrer(\"y\", y);\n"
                         "montrer(\"PX\", PX); montrer(\"PY\", PY);\n"
                       : "") +
            apres + "\nexit(0);\n");
    SousProcessus scilab(programme, {"-nb", "-quit", "-f", pilote},
                         dossier.chemin().string());
    const Resultat r = scilab.attendre(120);
    EXPECT_EQ(r.statut, 0) << r.sortie << r.erreurs;
    return lire(r.sortie);
}

void ScilabGraphique::SetUp() {
    scilab = trouverProgramme("scilab");
    xvfbRun = trouverProgramme("xvfb-run");
    // xauth is looked for but not kept: xvfb-run calls it itself.
    if (scilab.empty() || xvfbRun.empty() ||
        trouverProgramme("xauth").empty()) {
        if (scilabExige()) {
            FAIL() << "scilab, xvfb-run or xauth not found, and "
                      "FONCNUM_REQUIRE_SCILAB=1";
        }
        GTEST_SKIP() << "scilab, xvfb-run or xauth not found (apt-get "
                        "install scilab xvfb xauth)";
    }
}

std::map<std::string, std::string> ScilabGraphique::executer(
    const std::string& code) {
    const std::string pilote = dossier / "graphique.sce";
    ecrireFichier(pilote, code + "\nexit(0);\n");
    // xvfb-run -a takes the first display it finds free: another one
    // started at the same moment (ctest -j, another checkout, another user)
    // may take it first, and then this Xvfb fails to start. No lock: start
    // again, a little later.
    Resultat r;
    for (int essai = 0; essai < 10; ++essai) {
        // Without software OpenGL, Java's OpenGL layer hangs under Xvfb.
        SousProcessus processus(
            xvfbRun,
            {"-a", "-s", "-screen 0 1280x1024x24", "env",
             "LIBGL_ALWAYS_SOFTWARE=1", "MESA_GL_VERSION_OVERRIDE=3.0", scilab,
             "-nw", "-nb", "-quit", "-f", pilote},
            dossier.chemin().string());
        r = processus.attendre(180);
        // Only this message leads to another try; any other outcome, good or bad, leaves the loop
        // and is judged by its status below.
        if (r.erreurs.find("Xvfb failed to start") == std::string::npos) break;
        // The wait grows from 100 ms after the first try to 973 ms after the tenth, so that runs
        // which collided tend to drift apart.
        std::this_thread::sleep_for(
            std::chrono::milliseconds(100 + 97 * essai));
    }
    EXPECT_EQ(r.statut, 0) << r.sortie << r.erreurs;
    std::map<std::string, std::string> lu;
    std::istringstream flux(r.sortie);
    std::string ligne;
    while (std::getline(flux, ligne)) {
        const std::size_t espace = ligne.find(' ');
        if (espace != std::string::npos) {
            // Cut at the first space, so a value may hold spaces: "TITRE a b" gives "a b" under
            // TITRE. A key printed again has its values joined with nothing between them: "K 1"
            // then "K 2" gives "12". Lines without a space are ignored.
            lu[ligne.substr(0, espace)] += ligne.substr(espace + 1);
        }
    }
    return lu;
}
