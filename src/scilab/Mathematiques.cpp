// Mixed texts made one LaTeX text, or left as typed when that could lose
// or garble a character.
#include "scilab/Mathematiques.h"

#include <cstddef>
#include <vector>

namespace scilab {
namespace {

bool accoladesEquilibrees(const std::string& math) {
    int profondeur = 0;
    for (std::size_t i = 0; i < math.size(); ++i) {
        if (math[i] == '\\') {
            if (i + 1 == math.size()) return false;
            ++i;  // \{ and \} are characters, not braces
            continue;
        }
        if (math[i] == '{') ++profondeur;
        if (math[i] == '}' && --profondeur < 0) return false;
    }
    return profondeur == 0;
}

// The plain part inside \text{}, or false when it cannot show as typed.
bool texteLatex(const std::string& simple, std::string& latex) {
    latex.clear();
    for (const char c : simple) {
        // A line end, a tab or another control character: LaTeX would
        // not show it as typed.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
        switch (c) {
            case '\\':
            case '~':
            case '^':
                return false;
            case '#':
            case '%':
            case '&':
            case '_':
            case '{':
            case '}':
                latex += '\\';
                latex += c;
                break;
            default:
                latex += c;
        }
    }
    return true;
}

}  // namespace

std::string texteAffiche(const std::string& texte) {
    std::vector<std::string> morceaux(1);
    for (const char c : texte) {
        if (c == '$') {
            morceaux.emplace_back();
        } else {
            morceaux.back() += c;
        }
    }
    // Parts alternate plain, math, plain...: an odd count of parts is an
    // even count of $.
    const std::size_t n = morceaux.size();
    if (n < 3 || n % 2 == 0) return texte;
    if (n == 3 && morceaux[0].empty() && morceaux[2].empty()) return texte;
    std::string latex = "$";
    for (std::size_t i = 0; i < n; ++i) {
        if (i % 2 == 1) {
            if (morceaux[i].empty() || !accoladesEquilibrees(morceaux[i])) {
                return texte;
            }
            latex += morceaux[i];
        } else if (!morceaux[i].empty()) {
            std::string simple;
            if (!texteLatex(morceaux[i], simple)) return texte;
            latex += "\\text{" + simple + "}";
        }
    }
    return latex + "$";
}

}  // namespace scilab
