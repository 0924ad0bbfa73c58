// Scilab for the tests: scilab-cli beside a driver, and the graphical
// Scilab, headless.
#include "scilab.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>

#include "console.h"

// The value must be exactly "1": unset, empty or "true" leaves a missing Scilab a skip.
bool scilabExige() {
    const char* exige = std::getenv("FONCNUM_REQUIRE_SCILAB");
    return exige != nullptr && std::string(exige) == "1";
}

// Reads the output word by word: a keyword decides how many words belong to it, and any other word
// is passed over, so Scilab's own messages do no harm. A record that never came leaves its field
// at the default, -1 for appels.
Lecture lire(const std::string& sortie) {
    Lecture lecture;
    std::istringstream flux(sortie);
    std::string mot;
    while (flux >> mot) {
        if (mot == "APPELS") {
            flux >> lecture.appels;
        } else if (mot == "MATRICE") {
            std::string nom;
            Matrice m;
            flux >> nom >> m.lignes >> m.colonnes;
            // The count is tested before a word is taken, so the keyword after the last value
            // stays in the stream. Values come column by column, the order of v(k) in Scilab: in a
            // 2 x 3 matrix, valeurs[2] is row 1, column 2. strtod reads the Nan and Inf that
            // extracting a double from the stream would refuse.
            for (int k = 0; k < m.lignes * m.colonnes && flux >> mot; ++k) {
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
        // Unsigned, or the bytes of an accented letter in UTF-8 would be negative, below 0x20, and
        // be spelled out as control characters.
        const auto octet = static_cast<unsigned char>(c);
        if (octet < 0x20 || octet == 0x7F) {
            // Closes the literal, adds the character by its code and opens another: a, line feed,
            // b becomes "a"+ascii(10)+"b".
            l += "\"+ascii(" + std::to_string(octet) + ")+\"";
            continue;
        }
        // Scilab takes either quote as a delimiter, so both are doubled, whichever one opened the
        // literal.
        if (c == '"' || c == '\'') l += c;
        l += c;
    }
    return l + "\"";
}

int ExecutionScilab::secondesRestantes(int parDefaut) const {
    const char* texte = std::getenv("FONCNUM_DELAI_TEST");
    const int test = texte != nullptr ? std::atoi(texte) : 0;
    // Unset, zero or not a number: no limit is known, and the default is used.
    if (test <= 0) return delaiAdapte(parDefaut);
    // Room to report, and for the rest of the test.
    const int marge = std::max(15, test / 10);
    // Counted from the construction of this object, a member of the fixture, so all the runs of
    // one test share one budget. With a limit of 300 s, 100 s after the start, 300 - 30 - 100 =
    // 170 s are left; with 60 s the margin is 15, not 6.
    const auto passees = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::steady_clock::now() - debut)
                             .count();
    return std::max(1, test - marge - static_cast<int>(passees));
}

namespace {

std::string dernieresLignes(const std::string& texte, int nombre) {
    std::size_t debut = texte.size();
    // One line end more than nombre is sought, since the text normally finishes with one: for
    // "a\nb\nc\n" and 2, the search stops at the one after a and gives "b\nc\n". A text with fewer
    // line ends comes back whole.
    for (int k = 0; k <= nombre && debut > 0; ++k) {
        debut = texte.rfind('\n', debut - 1);
        if (debut == std::string::npos) return texte;
    }
    return texte.substr(debut + 1);
}

}  // namespace

Resultat ExecutionScilab::lancer(const std::vector<std::string>& commande,
                                 const DossierTemporaire& dossier,
                                 const std::string& pilote,
                                 const std::string& code,
                                 int delaiSecondes) const {
    const std::string marque = dossier / "travail-fait";
    // A test may run Scilab several times in this directory; a mark left by an earlier run would
    // count the new one as done from its start.
    std::filesystem::remove(marque);
    // The mark comes after the code, so code that stops or exits early leaves none. The line feed
    // before mputl keeps it apart from a last line that is a comment or has no end.
    ecrireFichier(pilote, code + "\nmputl(\"fait\", " + litteral(marque) +
                              ");\nexit(0);\n");
    // Its own process group: Xvfb, Java and Scilab end with it.
    SousProcessus processus(
        commande.front(),
        std::vector<std::string>(commande.begin() + 1, commande.end()),
        dossier.chemin().string(), SousProcessus::Entree::Vide, -1, true);
    const Resultat r = processus.attendre(
        delaiSecondes, [&] { return std::filesystem::exists(marque); },
        kGraceSecondes);
    if (r.arreteApresTravail) {
        std::cout << "note: Scilab had not exited " << kGraceSecondes
                  << " s after its work was done: ended, its work counted\n";
    }
    if (r.horsDelai) {
        // Not fatal: the caller still gets the result, with what was printed so far.
        ADD_FAILURE() << "Scilab ran out of time after " << delaiSecondes
                      << " s, its work not done; its last lines:\n"
                      << dernieresLignes(r.sortie + r.erreurs, 20);
    }
    return r;
}

void ScilabCli::SetUp() {
    programme = trouverProgramme("scilab-cli");
    if (programme.empty()) {
        if (scilabExige()) {
            // FAIL and GTEST_SKIP both return from SetUp, and GoogleTest then does not run the
            // test's body.
            FAIL() << "scilab-cli not found, and FONCNUM_REQUIRE_SCILAB=1";
        }
        GTEST_SKIP() << "scilab-cli not found (apt-get install scilab-cli "
                        "scilab xvfb xauth x11-utils imagemagick)";
    }
}

std::string ScilabCli::executerCode(const std::string& code,
                                    int delaiSecondes) {
    const std::string pilote = dossier / "code.sce";
    const Resultat r = execution.lancer(
        {programme, "-nb", "-quit", "-f", pilote}, dossier, pilote, code,
        delaiSecondes > 0 ? delaiSecondes : execution.secondesRestantes(120));
    EXPECT_EQ(r.statut, 0) << r.sortie << r.erreurs;
    return r.sortie;
}

// The driver: plot2d replaced by a recorder, then the script, then what it
// defined and what apres shows.
Lecture ScilabCli::executerDansScilab(const std::string& script,
                                      const std::string& apres, bool montrerXY,
                                      const std::string& avant) {
    const std::string pilote = dossier / "pilote.sce";
    // The order matters. avant runs before who("local") is saved, so its variables do not count as
    // the script's; vars0 and ierr, set after that, are taken out by name. The recorder keeps the
    // arguments of the last plot2d call only, while APPELS counts them all. errcatch hands a
    // script's error back as ierr, and exit(3) then ends the run before any record is printed.
    // %.17g is enough digits to give back the same double.
    const std::string code =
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
        apres;
    const Resultat r =
        execution.lancer({programme, "-nb", "-quit", "-f", pilote}, dossier,
                         pilote, code, execution.secondesRestantes(120));
    EXPECT_EQ(r.statut, 0) << r.sortie << r.erreurs;
    return lire(r.sortie);
}

void ScilabGraphique::SetUp() {
    scilab = trouverProgramme("scilab");
    xvfbRun = trouverProgramme("xvfb-run");
    // xauth is only looked for, its path not kept: xvfb-run calls it by itself.
    if (scilab.empty() || xvfbRun.empty() ||
        trouverProgramme("xauth").empty()) {
        if (scilabExige()) {
            FAIL() << "scilab, xvfb-run or xauth not found, and "
                      "FONCNUM_REQUIRE_SCILAB=1";
        }
        GTEST_SKIP() << "scilab, xvfb-run or xauth not found (apt-get "
                        "install scilab-cli scilab xvfb xauth x11-utils "
                        "imagemagick)";
    }
}

std::map<std::string, std::string> ScilabGraphique::executer(
    const std::string& code) {
    const std::string pilote = dossier / "graphique.sce";
    // xvfb-run -a takes the first display it finds free: another one
    // started at the same moment (ctest -j, another checkout, another user)
    // may take it first, and then this Xvfb fails to start. No lock: start
    // again, a little later.
    Resultat r;
    // Each try asks for the seconds left again, so the tries together stay within the test's
    // budget. Any other failure leaves the loop at once; after ten, the last result goes to the
    // check of the status below.
    for (int essai = 0; essai < 10; ++essai) {
        // Without software OpenGL, Java's OpenGL layer hangs under Xvfb.
        r = execution.lancer(
            {xvfbRun, "-a", "-s", "-screen 0 1280x1024x24", "env",
             "LIBGL_ALWAYS_SOFTWARE=1", "MESA_GL_VERSION_OVERRIDE=3.0", scilab,
             "-nw", "-nb", "-quit", "-f", pilote},
            dossier, pilote, code, execution.secondesRestantes(180));
        if (r.erreurs.find("Xvfb failed to start") == std::string::npos) break;
        // 100 ms after the first failure, 197 after the second, 97 more each time.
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
            // Cut at the first space only: "TITRE a b" gives "a b" under TITRE. A key printed
            // again has its values joined with nothing between them. Lines without a space are
            // dropped.
            lu[ligne.substr(0, espace)] += ligne.substr(espace + 1);
        }
    }
    return lu;
}
