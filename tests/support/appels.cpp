// The calls of a generated script, read from its text.
#include "support/appels.h"

#include <foncnum/Figure1D.h>
#include <foncnum/Figure2D.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <sstream>
#include <vector>

#include "support/console.h"
#include "support/fichiers.h"

// Finds which names a generated Scilab script calls by scanning its text, without running Scilab.
// appelsDesFigures exports small figures to a temporary directory and passes each script to
// appelsHorsDeCote, which keeps the top-level lines after the first give-back loop. appelsDuScript
// then picks the names out of the lines kept.
std::set<std::string> appelsHorsDeCote(const std::string& script) {
    // The functions' bodies run while the variables are put aside.
    std::string texte;
    std::istringstream lignes(script);
    std::string ligne;
    bool dansFonction = false;
    bool rendu = false;
    while (std::getline(lignes, ligne)) {
        if (ligne.rfind("function ", 0) == 0) dansFonction = true;
        // The loop's size() is evaluated before anything is given back.
        const bool boucle =
            ligne.find("for %foncnum_k=1:size(%foncnum_m") != std::string::npos;
        rendu = rendu || boucle;
        if (rendu && !dansFonction && !boucle) texte += ligne + "\n";
        // Cleared only after the line was tested above, so endfunction itself is left out as well.
        if (ligne == "endfunction") dansFonction = false;
    }
    // Without the loop the result would be an empty set, which a caller could take for a script
    // that calls nothing.
    EXPECT_TRUE(rendu) << script;
    return appelsDuScript(texte);
}

std::set<std::string> appelsDuScript(const std::string& texte) {
    std::set<std::string> appels;
    bool dansTexte = false;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '"') dansTexte = !dansTexte;  // "" inside stays inside
        if (dansTexte || c != '(') continue;
        std::size_t j = i;
        // Walks back over the name: in x = size( the parenthesis is at 8, j stops at 4 and nom is
        // size.
        while (j > 0 &&
               (std::isalnum(static_cast<unsigned char>(texte[j - 1])) ||
                texte[j - 1] == '_' || texte[j - 1] == '%')) {
            --j;
        }
        const std::string nom = texte.substr(j, i - j);
        // A parenthesis that only groups, as in 2*(, leaves nom empty.
        if (!nom.empty() && nom[0] != '_' && nom[0] != '%' &&
            !std::isdigit(static_cast<unsigned char>(nom[0]))) {
            appels.insert(nom);
        }
    }
    return appels;
}

std::set<std::string> appelsDesFigures() {
    const Grille1D grille(0.0, 1.0, 2);
    const FoncNum1D f(&grille, std::vector<double>{1, 2});
    const FoncNum2D u(&grille, &grille, std::vector<double>{1, 2, 3, 4});
    Figure1D courbes;
    courbes.ajouter(f, "p", "");
    Figure2D champs;
    champs.ajouter(u, "u", "");
    const DossierTemporaire dossier;
    // Captured so that what the exports print stays out of the test's own output.
    capturer([&] {
        EXPECT_TRUE(courbes.exportScilab(dossier / "a.sci"));
        EXPECT_TRUE(courbes.exportScilabBin(dossier / "b.sci"));
        EXPECT_TRUE(champs.exportScilab(dossier / "c.sci"));
        EXPECT_TRUE(champs.exportScilabBin(dossier / "d.sci"));
    });
    std::set<std::string> appels;
    for (const char* nom : {"a.sci", "b.sci", "c.sci", "d.sci"}) {
        for (const std::string& a :
             appelsHorsDeCote(lireFichier(dossier / nom))) {
            appels.insert(a);
        }
    }
    return appels;
}
