// The names a script keeps clear of, and its helpers' names.
#include "scilab/Noms.h"

namespace scilab {

std::string auxiliaire(const char* nom, std::size_t k) {
    return "_" + std::string(nom) + std::to_string(k + 1);
}

const std::vector<std::string>& nomsReserves() {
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
        // What the script calls once the session's variables are given
        // back: passing an error on.
        "error", "lasterror"};
    return noms;
}

}  // namespace scilab
