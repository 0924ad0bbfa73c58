// Doubles as text from snprintf and strtod, byte for byte as std::to_chars.
#include "ecriture/NombresPortables.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace nombres {
namespace {

// snprintf writes the locale's decimal point: a point instead.
void pointDecimal(char* texte) {
    const char* virgule = std::localeconv()->decimal_point;
    if (virgule[0] == '.' && virgule[1] == '\0') return;
    const std::size_t n = std::strlen(virgule);
    if (char* p = std::strstr(texte, virgule)) {
        *p = '.';
        std::memmove(p + 1, p + n, std::strlen(p + n) + 1);
    }
}

char* copier(char* debut, const std::string& texte) {
    std::memcpy(debut, texte.data(), texte.size());
    return debut + texte.size();
}

}  // namespace

char* general6(char* debut, double v) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.6g", v);
    pointDecimal(texte);
    return copier(debut, texte);
}

char* plusCourt(char* debut, double v) {
    // The fewest significant digits whose correctly rounded decimal reads
    // back as v: "d.ddde+XX" in the locale, read back in the same locale.
    char texte[40];
    for (int chiffres = 1; chiffres <= 17; ++chiffres) {
        std::snprintf(texte, sizeof texte, "%.*e", chiffres - 1, v);
        if (std::strtod(texte, nullptr) == v) break;
    }
    pointDecimal(texte);
    const std::string s = texte;
    const bool negatif = s[0] == '-';
    const std::size_t e = s.find('e');
    std::string mantisse = s.substr(negatif ? 1 : 0, e - (negatif ? 1 : 0));
    const int exposant = std::atoi(s.c_str() + e + 1);
    std::string chiffres;
    for (char c : mantisse) {
        if (c != '.') chiffres += c;
    }
    const int n = static_cast<int>(chiffres.size());
    std::string fixe;
    if (exposant >= 0) {
        if (n <= exposant + 1) {
            // An integer: its exact digits, as printf's %.0f (and to_chars)
            // write them, as many as the shortest digits padded with zeros.
            char entier[320];
            std::snprintf(entier, sizeof entier, "%.0f", std::fabs(v));
            fixe = entier;
        } else {
            fixe = chiffres.substr(0, static_cast<std::size_t>(exposant + 1)) +
                   "." +
                   chiffres.substr(static_cast<std::size_t>(exposant + 1));
        }
    } else {
        fixe = "0." +
               std::string(static_cast<std::size_t>(-exposant - 1), '0') +
               chiffres;
    }
    const std::string scientifique =
        mantisse + s.substr(e);  // the exponent as printf writes it: e+XX
    const std::string signe = negatif ? "-" : "";
    return copier(
        debut,
        signe + (fixe.size() <= scientifique.size() ? fixe : scientifique));
}

}  // namespace nombres
