// What the figure scripts share: their skeleton and the names they refuse.
#include "ScriptFigure.h"

#include "ScriptsScilab.h"

namespace scripts {
namespace {

// These three are the only names the script adds to the caller's workspace besides the structs.
// Another one would have to join both clear lines of squeletteFigure, the failing path and the
// normal one.
const std::string kDonnees = std::string(kFonctionAuxiliaire) + "donnees";
const std::string kDessin = std::string(kFonctionAuxiliaire) + "figure";
// Holds two things in turn: the list of vectors read, then the list of structs that replaces it.
const std::string kResultat = std::string(kFonctionAuxiliaire) + "d";

// The separator goes before each item but the first: {"a","b"} with "," gives "a,b", and an empty
// list gives an empty text.
std::string joindre(const std::vector<std::string>& liste, const char* entre) {
    std::string texte;
    for (std::size_t k = 0; k < liste.size(); ++k) {
        texte += (k ? entre : "") + liste[k];
    }
    return texte;
}

}  // namespace

// k counts from 0 and the names from 1: ("x", 0) gives _x1.
std::string auxiliaire(const char* nom, std::size_t k) {
    return "_" + std::string(nom) + std::to_string(k + 1);
}

std::string nombreExact(double v) {
    char texte[EcrivainScilab::kLongueurMaxExact];
    // The length returned by the writer bounds the text, so the buffer needs no final NUL.
    return std::string(texte, EcrivainScilab::ecrireNombreExact(texte, v));
}

void affecterAuTexte(EcrivainScilab& e, const std::string& cible,
                     const std::string& texte) {
    // Every call reuses _t, so the line that copies it into cible has to follow before another
    // text is assigned.
    e.affecterTexte("_t", texte);
    e.ligne(cible + "=_t;");
}

void squeletteFigure(EcrivainScilab& e, const std::vector<std::string>& noms,
                     const std::vector<std::string>& vecteurs,
                     const std::vector<std::string>& structs,
                     const std::function<void()>& lireDonnees,
                     const std::function<void()>& dessiner) {
    e.ligne("function _d=" + kDonnees + "()");
    e.entrer();
    lireDonnees();
    // From here on the vectors are known by position alone: the order of vecteurs must be the one
    // in which dessiner and structs index _d.
    e.ligne("_d=list(" + joindre(vecteurs, ",") + ");");
    e.sortir();
    e.ligne("endfunction");
    e.ligne("function _s=" + kDessin + "(_d)");
    e.entrer();
    dessiner();
    // Written outside dessiner, so the structs are returned even when it writes nothing.
    e.ligne("_s=list(" + joindre(structs, ",") + ");");
    e.sortir();
    e.ligne("endfunction");
    e.ligne("try");
    e.entrer();
    e.ligne(kResultat + "=" + kDonnees + "();");
    // Placed after the read, so that a failed read leaves the structs of an earlier run untouched.
    // noms needs at least one name: a bare clear would remove the caller's variables.
    e.ligne("clear " + joindre(noms, " ") + ";");
    e.ligne(kResultat + "=" + kDessin + "(" + kResultat + ");");
    e.sortir();
    e.ligne("catch");
    e.entrer();
    // The clean-up comes before error, which leaves the script at once; lasterror() then passes on
    // the message that was caught.
    e.ligne("clear " + kDonnees + " " + kDessin + " " + kResultat + ";");
    e.ligne("error(lasterror());");
    e.sortir();
    e.ligne("end");
    // The list is spread over the names, as in [a,b]=%foncnum_d(:), so noms and structs must agree
    // in number and order.
    e.ligne("[" + joindre(noms, ",") + "]=" + kResultat + "(:);");
    e.ligne("clear " + kDonnees + " " + kDessin + " " + kResultat + ";");
}

const std::vector<std::string>& nomsReserves() {
    // Built at the first call, then shared by reference. A function newly called by the reading
    // code, or around the two functions, must be added to the last group.
    static const std::vector<std::string> noms = {
        // Keywords: a syntax error as a variable's name.
        "break", "case", "catch", "continue", "do", "else", "elseif", "end",
        "endfunction", "for", "function", "if", "otherwise", "resume", "return",
        "select", "then", "try", "while",
        // Protected by Scilab 6.1 (predef("names"), which starts with the %
        // constants no curve name can spell), in scilab-cli and in the
        // graphical Scilab.
        "PWD", "SCI", "SCIHOME", "TMPDIR", "clear", "home", "enull", "evoid",
        "jnull", "jvoid", "percentchars", "annealinglib", "assertlib",
        "atomsguilib", "atomslib", "cacsdlib", "compatibility_functilib",
        "consolelib", "corelib", "data_structureslib", "datatipslib",
        "demo_toolslib", "development_toolslib", "differential_equationlib",
        "dynamic_linklib", "elementary_functionslib", "external_objectslib",
        "fileiolib", "functionslib", "geneticlib", "graphicslib", "guilib",
        "helptoolslib", "integerlib", "interpolationlib", "iolib", "jvmlib",
        "linear_algebralib", "m2scilib", "matiolib", "modules_managerlib",
        "neldermeadlib", "optimbaselib", "optimizationlib", "optimsimplexlib",
        "output_streamlib", "overloadinglib", "parameterslib", "polynomialslib",
        "preferenceslib", "randliblib", "scicos_autolib", "scicos_scicoslib",
        "scicos_utilslib", "scinoteslib", "signal_processinglib", "soundlib",
        "sparselib", "special_functionslib", "spreadsheetlib", "statisticslib",
        "stringlib", "tclscilib", "timelib", "ui_datalib", "uitreelib",
        "umfpacklib", "webtoolslib", "xcoslib", "xmllib",
        // What the script calls while a struct of an earlier run may still
        // hold the name: reading the data, and the calls around the
        // functions.
        "zeros", "list", "get_absolute_file_path", "part", "max", "strindex",
        "mopen", "mget", "mclose", "fileinfo", "or", "error", "lasterror"};
    return noms;
}

}  // namespace scripts
