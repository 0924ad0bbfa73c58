// The names a curve or field may not take: the one list in the code,
// refused for both kinds of figure, matching what the scripts call and
// what the public header says.
#include <foncnum/Figure1D.h>
#include <foncnum/Figure2D.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "scilab/Noms.h"
#include "support/appels.h"
#include "support/console.h"
#include "support/fichiers.h"

namespace {

bool bibliotheque(const std::string& nom) {
    return nom.size() > 3 && nom.compare(nom.size() - 3, 3, "lib") == 0;
}

std::string messageReserve(const char* element, const std::string& nom) {
    return std::string("nom de ") + element + " r\xE9serv\xE9 : \"" + nom +
           "\" est un mot-cl\xE9 de Scilab, un nom qu'il prot\xE8ge ou une "
           "fonction que le script appelle !\n";
}

TEST(NomsReserves, RefusesPourLesCourbesEtLesChamps) {
    const Grille1D grille(0.0, 1.0, 2);
    const FoncNum1D f(&grille, std::vector<double>{1, 2});
    const FoncNum2D u(&grille, &grille, std::vector<double>{1, 2, 3, 4});
    const DossierTemporaire dossier;
    ASSERT_GT(scilab::nomsReserves().size(), 80u);
    for (const std::string& nom : scilab::nomsReserves()) {
        Figure1D courbes;
        courbes.ajouter(f, "p", "");
        courbes.ajouter(f, nom, "");
        Figure2D champs;
        champs.ajouter(u, nom, "");
        bool ok1 = true, ok2 = true;
        const Console c1 =
            capturer([&] { ok1 = courbes.exportScilabBin(dossier / "r.sci"); });
        const Console c2 =
            capturer([&] { ok2 = champs.exportScilab(dossier / "r.sci"); });
        EXPECT_FALSE(ok1) << nom;
        EXPECT_FALSE(ok2) << nom;
        EXPECT_EQ(c1.erreurs, messageReserve("courbe", nom));
        EXPECT_EQ(c2.erreurs, messageReserve("champ", nom));
    }
    EXPECT_TRUE(std::filesystem::is_empty(dossier.chemin()));
}

// A function the script calls once it has given the session back, and not
// reserved, would be hidden there by a struct of the same name.
TEST(NomsReserves, TousLesAppelsHorsDeCote) {
    const std::set<std::string> appels = appelsDesFigures();
    const std::vector<std::string>& reserves = scilab::nomsReserves();
    for (const std::string& appel : appels) {
        EXPECT_NE(std::find(reserves.begin(), reserves.end(), appel),
                  reserves.end())
            << appel << " is called once the session is given back";
    }
    EXPECT_EQ(appels, (std::set<std::string>{"error", "lasterror"}));
}

// The header lists every reserved name but the libraries (which end in
// lib), and lists no name that is not reserved.
TEST(NomsReserves, CommeLEnteteLesDit) {
    const std::string entete =
        lireFichier(FONCNUM_SOURCE "/include/foncnum/Figure1D.h");
    const std::size_t debut = entete.find("Refused at export:");
    const std::size_t fin = entete.find("Any other name", debut);
    ASSERT_NE(fin, std::string::npos);
    const std::string liste = entete.substr(debut, fin - debut);
    // The words between innermost parentheses.
    std::set<std::string> mots;
    std::size_t ouverte = std::string::npos;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i] == '(') {
            ouverte = i;
        } else if (liste[i] == ')' && ouverte != std::string::npos) {
            std::string mot;
            for (std::size_t j = ouverte + 1; j <= i; ++j) {
                const char c = liste[j];
                if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
                    mot += c;
                } else if (!mot.empty()) {
                    mots.insert(mot);
                    mot.clear();
                }
            }
            ouverte = std::string::npos;
        }
    }
    // The words of the header's own sentences.
    for (const char* phrase : {"names", "and", "the", "libraries", "every",
                               "other", "name", "ending", "in", "lib"}) {
        mots.erase(phrase);
    }
    const std::vector<std::string>& reserves = scilab::nomsReserves();
    for (const std::string& nom : reserves) {
        if (!bibliotheque(nom)) {
            EXPECT_EQ(mots.count(nom), 1u) << nom;
        }
    }
    for (const std::string& nom : mots) {
        EXPECT_NE(std::find(reserves.begin(), reserves.end(), nom),
                  reserves.end())
            << nom << " is listed in the header but not refused";
    }
}

// Names of functions the script calls while the session is put aside are
// accepted: among them those its loader spells a file name with.
TEST(NomsReserves, FonctionsAppeleesDeCoteAcceptees) {
    const Grille1D grille(0.0, 1.0, 2);
    const FoncNum1D f(&grille, std::vector<double>{1, 2});
    const FoncNum2D u(&grille, &grille, std::vector<double>{1, 2, 3, 4});
    const DossierTemporaire dossier;
    const std::string fichier =
#ifdef _WIN32
        "n.sci";
#else
        "a\nb.sci";
#endif
    for (const char* nom : {"ascii", "strcat", "max", "zeros", "list", "mopen",
                            "size", "struct", "gcf", "who", "execstr"}) {
        Figure1D courbes;
        courbes.ajouter(f, nom, "");
        Figure2D champs;
        champs.ajouter(u, nom, "");
        bool ok = false;
        const Console c = capturer([&] {
            ok = courbes.exportScilabBin(dossier / fichier) &&
                 champs.exportScilabBin(dossier / fichier) &&
                 courbes.exportScilab(dossier / fichier);
        });
        EXPECT_TRUE(ok) << nom << c.erreurs;
    }
}

}  // namespace
