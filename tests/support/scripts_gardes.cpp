// Scripts kept whole under tests/attendus/, and their comparison.
#include "support/scripts_gardes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <regex>

#include "support/fichiers.h"

namespace {

// What stands just before the list of bytes in a script; sizeof counts its final null, hence the -
// 1 where it is used.
const char kListe[] = "or(_marque<>[";

}  // namespace

std::string sansIdentite(std::string script) {
    const std::size_t i = script.find(kListe);
    if (i == std::string::npos) return script;
    std::size_t p = i + sizeof kListe - 1;
    // The first 8 numbers stay, the 16 after them become X. The list must hold 24 numbers, each
    // followed by a space: this is not checked.
    for (int octet = 0; octet < 24; ++octet) {
        const std::size_t nombre = script.find_first_not_of(' ', p);
        const std::size_t fin = script.find(' ', nombre);
        if (octet >= 8) script.replace(nombre, fin - nombre, "X");
        // Sought again from the number's start, since X may be shorter than what it replaced and
        // fin is then out of date.
        p = script.find(' ', nombre);
    }
    return script;
}

// Takes out the parts that vary, leaving X in the text and their values in the other fields; a
// part not found leaves its field as it was.
MarqueDuChargeur sansMarque(const std::string& script) {
    MarqueDuChargeur m;
    m.texte = script;
    const std::size_t i = m.texte.find(kListe);
    if (i != std::string::npos) {
        const std::size_t debut = i + sizeof kListe - 1;
        const std::size_t fin = m.texte.find(']', debut);
        const std::string liste = m.texte.substr(debut, fin - debut);
        std::size_t p = 0;
        while ((p = liste.find_first_not_of(' ', p)) != std::string::npos) {
            const std::size_t q = liste.find(' ', p);
            m.octets +=
                static_cast<char>(std::atoi(liste.substr(p, q - p).c_str()));
            // After the last number q may be npos; the next search from there finds nothing and
            // ends the loop.
            p = q;
        }
        m.texte.replace(debut, fin - debut, " X ");
    }
    std::smatch trouve;
    const std::regex lu("_marque=mget\\(([0-9]+),");
    if (std::regex_search(m.texte, trouve, lu)) {
        // Copied before the replacement: trouve points into m.texte, and changing the text
        // invalidates it.
        m.nombreLu = trouve[1];
        m.texte.replace(trouve.position(1), trouve.length(1), "X");
    }
    const std::regex taille("_i\\(1\\)<>([0-9]+) ");
    if (std::regex_search(m.texte, trouve, taille)) {
        m.tailleDuFichier = trouve[1];
        m.texte.replace(trouve.position(1), trouve.length(1), "X");
    }
    return m;
}

void comparerAuScriptGarde(const std::string& ecrit, const std::string& nom) {
    const std::string garde =
        std::string(FONCNUM_SOURCE) + "/tests/attendus/" + nom;
    const char* ecrire = std::getenv("FONCNUM_ECRIRE_ATTENDUS");
    if (ecrire != nullptr && std::string(ecrire) == "1") {
        // Kept with LF alone on every platform; natif puts the platform's line ends back for the
        // comparison.
        std::string lf = ecrit;
        for (std::size_t r = lf.find('\r'); r != std::string::npos;
             r = lf.find('\r', r)) {
            lf.erase(r, 1);
        }
        ecrireFichier(garde, lf);
        // Returns from this function only; the calling test goes on unless it checks.
        GTEST_SKIP() << "written: " << garde;
    }
    const std::string attendu = lireFichier(garde);
    // lireFichier gives an empty text for a file it cannot read, so an empty one is reported as
    // missing too.
    ASSERT_FALSE(attendu.empty()) << garde << " missing";
    EXPECT_EQ(ecrit, natif(attendu)) << "the script differs from " << garde;
}
