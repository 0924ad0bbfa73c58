// Scripts run in any session: every kind of script, text and binary, run
// after every other in a session holding a variable named like each
// function any script calls (the user's own values and functions, and the
// structs of the other scripts), in scilab-cli and in the graphical Scilab.
// Each must define the structs it defines in a fresh session, and give
// every other variable back as it was.
#include <foncnum/Animation1D.h>
#include <foncnum/Figure1D.h>
#include <foncnum/Figure2D.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "scilab/Noms.h"
#include "support/appels.h"
#include "support/console.h"
#include "support/fichiers.h"
#include "support/scilab.h"

namespace {

// The scripts, their structs named like functions the scripts call: a
// curve named gcf crashed the next figure script, a struct named struct
// made the next one define nothing.
struct Scripts {
    std::vector<std::string> chemins;
    std::vector<std::string> structs;  // every struct they define
    std::set<std::string> appels;      // every function any of them calls
    std::set<std::string> aides;       // the %foncnum_ names they use
};

Scripts ecrireScripts(const DossierTemporaire& dossier) {
    static const Grille1D g(0.0, 1.0, 3);
    const FoncNum1D f(&g, std::vector<double>{1, 2, 3});
    const FoncNum1D h(&g, std::vector<double>{-4, 0.5, 1e300});
    const FoncNum2D u(&g, &g, std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9});
    const FoncNum2D v(&g, &g, std::vector<double>{-1, 0, 1, 0, 2, 0, 1, 0, -1});
    Figure1D courbes;
    courbes.ajouter(f, "gcf", "f");
    courbes.ajouter(h, "max", "h", Trace::points);
    Figure2D champs;
    champs.ajouter(u, "gce", "u");
    champs.ajouter(v, "struct", "v", Rendu2D::surface);
    champs.ajouter(v, "isinf", "v", Rendu2D::carteEtNiveaux);
    Animation1D animation;
    animation.ajouter(u, "size", "u");
    animation.ajouter(v, "zeros", "v");
    animation.duree(0.1);
    Scripts s;
    s.structs = {"gcf",  "max",   "gce", "struct", "isinf",
                 "size", "zeros", "x",   "y"};
    const auto ecrire = [&](const std::string& nom, auto&& exporter) {
        s.chemins.push_back(dossier / nom);
        capturer([&] { EXPECT_TRUE(exporter(s.chemins.back())); });
    };
    ecrire("courbes.sci",
           [&](const std::string& c) { return courbes.exportScilab(c); });
    ecrire("courbes_bin.sci",
           [&](const std::string& c) { return courbes.exportScilabBin(c); });
    ecrire("champs.sci",
           [&](const std::string& c) { return champs.exportScilab(c); });
    ecrire("champs_bin.sci",
           [&](const std::string& c) { return champs.exportScilabBin(c); });
    ecrire("animation.sci",
           [&](const std::string& c) { return animation.exportScilab(c); });
    ecrire("animation_bin.sci",
           [&](const std::string& c) { return animation.exportScilabBin(c); });
    ecrire("fonction.sci",
           [&](const std::string& c) { return f.exportScilabBin(c); });
    for (const std::string& chemin : s.chemins) {
        const std::string texte = lireFichier(chemin);
        for (const std::string& a : appelsDuScript(texte)) s.appels.insert(a);
        for (std::size_t i = texte.find("%foncnum_"); i != std::string::npos;
             i = texte.find("%foncnum_", i + 1)) {
            std::size_t j = i + 9;
            while (j < texte.size() &&
                   (std::isalnum(static_cast<unsigned char>(texte[j])) ||
                    texte[j] == '_')) {
                ++j;
            }
            s.aides.insert(texte.substr(i, j - i));
        }
    }
    return s;
}

// The session's names: every function the scripts call, those the issue
// of hidden functions was seen with, the functions Scilab's own functions
// call (legend, scf...), the user's x and y, and error and lasterror,
// which the user may hold though no struct may. Not exec, by which the
// user runs a script, and not plot2d, which a loader calls once the
// session is given back, as the three-line script does.
std::vector<std::string> nomsDeLaSession(const Scripts& s) {
    std::set<std::string> noms = s.appels;
    for (const char* n :
         {"gcf",     "gce",      "gca",     "floor",          "isinf",
          "isnan",   "msprintf", "ones",    "parulacolormap", "strcat",
          "typeof",  "length",   "abs",     "size",           "max",
          "min",     "list",     "struct",  "zeros",          "mopen",
          "type",    "get",      "set",     "ascii",          "isreal",
          "winsid",  "argn",     "isempty", "captions",       "who",
          "execstr", "funptr",   "whereis", "predef",         "string",
          "x",       "y",        "error",   "lasterror"}) {
        noms.insert(n);
    }
    const std::vector<std::string>& reserves = scilab::nomsReserves();
    std::vector<std::string> retenus;
    for (const std::string& n : noms) {
        const bool reserve =
            std::find(reserves.begin(), reserves.end(), n) != reserves.end();
        if ((!reserve || n == "error" || n == "lasterror") && n != "exec" &&
            n != "plot2d" && n != "sleep") {
            retenus.push_back(n);
        }
    }
    return retenus;
}

std::string joindre(const std::vector<std::string>& mots, const char* sep) {
    std::string texte;
    for (std::size_t k = 0; k < mots.size(); ++k) {
        texte += (k ? sep : "") + mots[k];
    }
    return texte;
}

// A loader ends by plot2d(x,y), which scilab-cli has not: the user's own
// stands in, put aside and given back with the rest.
const std::string kPlot2dDeLUtilisateur = "function plot2d(a,b)\nendfunction\n";

// Every script after every other, forward and back, in the session.
const char kTours[] =
    "for %tour=[1:%n %n:-1:1], %ex(\"exec(scripts(%tour),-1);\"); end\n";

// Scilab code: the scripts run once in a fresh session, their structs kept
// as references; then the session filled, a value of a kind after another
// under each name (structs, numbers, texts, integers, lists, booleans,
// functions of the user's own); then execution, which calls exec, and
// execstr and lasterror through %ex and %le only; then every name's value
// taken and the names cleared. It prints DIFFERENT name for a value that
// is not the reference's or the user's, RESTE name for a helper left
// behind.
std::string code(const Scripts& s, const std::vector<std::string>& noms,
                 const std::string& execution = kTours) {
    std::string chemins;
    for (const std::string& c : s.chemins) chemins += litteral(c) + ";";
    std::string c =
        "funcprot(0);\n"
        "function y=%propre(x)\n  y=x+1;\nendfunction\n"
        "scripts=[" +
        chemins +
        "];\n"
        "for k=1:size(scripts,\"*\"), exec(scripts(k),-1); end\n"
        "%ref=list(" +
        joindre(s.structs, ",") +
        ");\n"
        "clear " +
        joindre(s.structs, " ") +
        ";\n"
        "%structs=[\"" +
        joindre(s.structs, "\";\"") +
        "\"];\n"
        "noms=[\"" +
        joindre(noms, "\";\"") +
        "\"];\n"
        "%orig=list();\n"
        "for k=1:size(noms,\"*\")\n"
        "  select modulo(k,7)\n"
        "  case 0 then %orig(k)=struct(\"nom\",noms(k));\n"
        "  case 1 then %orig(k)=k;\n"
        "  case 2 then %orig(k)=\"t\"+noms(k);\n"
        "  case 3 then %orig(k)=int8([k -k]);\n"
        "  case 4 then %orig(k)=list(k,noms(k));\n"
        "  case 5 then %orig(k)=modulo(k,2)==0;\n"
        "  else %orig(k)=%propre;\n"
        "  end\n"
        "end\n"
        "%ex=execstr; %li=list; %le=lasterror; %n=size(scripts,\"*\");\n"
        "for k=1:size(noms,\"*\"), %ex(noms(k)+\"=%orig(k);\"); end\n" +
        execution + "%ex(\"%apres=%li(" + joindre(noms, ",") +
        ");\");\n"
        "%ex(\"clear " +
        joindre(noms, " ") +
        ";\");\n"
        "for k=1:size(noms,\"*\")\n"
        "  j=find(%structs==noms(k));\n"
        "  if j<>[] then attendu=%ref(j); else attendu=%orig(k); end\n"
        "  if ~isequal(%apres(k),attendu) then\n"
        "    mprintf(\"DIFFERENT %s\\n\",noms(k));\n"
        "  end\n"
        "end\n"
        "for n=[\"" +
        joindre(std::vector<std::string>(s.aides.begin(), s.aides.end()),
                "\",\"") +
        "\"]\n"
        "  if exists(n) then mprintf(\"RESTE %s\\n\",n); end\n"
        "end\n";
    return c;
}

TEST_F(ScilabCli, ChaqueScriptApresLesAutresEtParmiLesVariablesDeLUtilisateur) {
    const Scripts s = ecrireScripts(dossier);
    const std::vector<std::string> noms = nomsDeLaSession(s);
    // What the session must hold to be hostile: the names the issue was
    // seen with among them.
    for (const char* n : {"gcf", "struct", "max", "mopen", "execstr", "who"}) {
        ASSERT_NE(std::find(noms.begin(), noms.end(), n), noms.end()) << n;
    }
    ASSERT_GT(noms.size(), 60u);
    const std::string sortie = executerCode(
        kPlot2dDeLUtilisateur + code(s, noms) + "mprintf(\"FIN\\n\");\n");
    EXPECT_EQ(sortie.substr(sortie.find_first_not_of(" \n")), "FIN\n")
        << sortie;
}

TEST_F(ScilabGraphique, ChaqueScriptApresLesAutresDessineSansPlanter) {
    const Scripts s = ecrireScripts(dossier);
    const std::vector<std::string> noms = nomsDeLaSession(s);
    // Six figure scripts, each its window: run once in the fresh session,
    // then forward and back; each window holds its drawing.
    const auto lu =
        executer(code(s, noms) +
                 "d=0;\n"
                 "for w=winsid()\n"
                 "  f=scf(w);\n"
                 "  if size(f.children,\"*\")>0 then\n"
                 "    if size(f.children(1).children,\"*\")>0 "
                 "then d=d+1; end\n"
                 "  end\n"
                 "end\n"
                 "mprintf(\"FENETRES %d\\nDESSINEES %d\\nFIN 1\\n\","
                 "size(winsid(),\"*\"),d);\n");
    EXPECT_EQ(lu.count("DIFFERENT"), 0u) << lu.at("DIFFERENT");
    EXPECT_EQ(lu.count("RESTE"), 0u) << lu.at("RESTE");
    ASSERT_EQ(lu.count("FIN"), 1u);
    EXPECT_EQ(lu.at("FENETRES"), "18");
    EXPECT_EQ(lu.at("DESSINEES"), "18");
}

// A script that stops (its data gone) gives the session back as it was,
// and passes its error on. When the session holds error or lasterror
// itself, the error is passed on by a copy of error, which stays, with
// the message, as %foncnum_e and %foncnum_r.
TEST_F(ScilabCli, UnScriptQuiSArreteRendLaSession) {
    const Scripts s = ecrireScripts(dossier);
    const Grille1D g(0.0, 1.0, 2);
    const FoncNum1D f(&g, std::vector<double>{1, 2});
    const FoncNum2D u(&g, &g, std::vector<double>{1, 2, 3, 4});
    Figure2D champs;
    champs.ajouter(u, "size", "u");
    capturer([&] {
        ASSERT_TRUE(champs.exportScilabBin(dossier / "perdu.sci"));
        ASSERT_TRUE(f.exportScilabBin(dossier / "fonction_perdue.sci"));
    });
    std::filesystem::remove(dossier / "perdu.bin");
    std::filesystem::remove(dossier / "fonction_perdue.bin");
    const std::vector<std::string> tous = nomsDeLaSession(s);
    for (const bool siennes : {false, true}) {
        SCOPED_TRACE(siennes ? "error and lasterror in the session"
                             : "error and lasterror as Scilab's");
        std::vector<std::string> noms;
        for (const std::string& n : tous) {
            if (siennes || (n != "error" && n != "lasterror")) {
                noms.push_back(n);
            }
        }
        // No struct is defined: each name keeps the user's value.
        std::string arrets = "%structs=[];\n";
        for (const char* nom : {"perdu", "fonction_perdue"}) {
            const std::string chemin = dossier / (std::string(nom) + ".sci");
            arrets += "%r=exec(" + litteral(chemin) +
                      ",\"errcatch\",-1);\n"
                      "%codes($+1)=%r;\n"
                      "%m($+1)=%le();\n";
        }
        const std::string sortie =
            executerCode(kPlot2dDeLUtilisateur + "%codes=[];%m=[];\n" +
                         code(s, noms, arrets) +
                         "mprintf(\"ERREUR %d %s\\n\",%codes,%m);\n");
        const std::string introuvables =
            "ERREUR 10000 foncnum : donn\xC3\xA9"
            "es introuvables : ";
        std::string attendu = introuvables + dossier / "perdu.bin" + "\n" +
                              introuvables + dossier / "fonction_perdue.bin" +
                              "\n";
        if (siennes) {
            attendu = "RESTE %foncnum_e\nRESTE %foncnum_r\n" + attendu;
        }
        EXPECT_EQ(sortie.substr(sortie.find_first_not_of(" \n")), attendu);
    }
}

}  // namespace
