// Output files of the exports: opening, closing, reporting, naming.
#include "FichiersSortie.h"

#include <cctype>
#include <cstddef>
#include <fstream>

#include "messages.h"

namespace fichiers {
namespace {

enum class Mode { texte, binaire };

// Creates or truncates nom, has remplir fill it, closes it. Reports a
// failure to open, write or close on standard error; true when all went
// well.
bool ecrire(const std::string& nom, Mode mode, const Remplissage& remplir) {
    std::ofstream fichier(nom, mode == Mode::binaire
                                   ? std::ios::out | std::ios::binary
                                   : std::ios::out);
    if (!fichier) {
        messages::erreurOuverture();
        return false;
    }
    remplir(fichier);
    fichier.close();
    if (!fichier) {
        messages::erreurEcriture();
        return false;
    }
    return true;
}

std::size_t debutDuNom(const std::string& chemin) {
#ifdef _WIN32
    const std::size_t separateur = chemin.find_last_of("/\\:");
#else
    const std::size_t separateur = chemin.rfind('/');
#endif
    return separateur == std::string::npos ? 0 : separateur + 1;
}

std::string nomSansDossier(const std::string& chemin) {
    return chemin.substr(debutDuNom(chemin));
}

std::string nomDeDonnees(const std::string& nomScript) {
    const std::size_t debut = debutDuNom(nomScript);
    const std::size_t point = nomScript.rfind('.');
    if (point == std::string::npos || point <= debut) {
        return nomScript + ".bin";
    }
    std::string extension = nomScript.substr(point);
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (extension == ".bin") {
        return nomScript + ".bin";
    }
    return nomScript.substr(0, point) + ".bin";
}

}  // namespace

bool exporter(const std::string& nom, const Remplissage& script) {
    if (!ecrire(nom, Mode::texte, script)) {
        return false;
    }
    messages::fichierFini();
    return true;
}

bool exporterAvecDonnees(const std::string& nomScript,
                         const Remplissage& donnees, const Chargeur& chargeur) {
    const std::string nomDonnees = nomDeDonnees(nomScript);
    if (!ecrire(nomDonnees, Mode::binaire, donnees)) {
        return false;
    }
    const std::string script = nomSansDossier(nomScript);
    const std::string donneesSansDossier = nomSansDossier(nomDonnees);
    return exporter(nomScript, [&](std::ostream& sortie) {
        chargeur(sortie, script, donneesSansDossier);
    });
}

}  // namespace fichiers
