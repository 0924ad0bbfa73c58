// The funnel of every export: the names checked, the .bin file's owner
// found, the files written through temporaries, the outcome reported.
#include "fichiers/FichiersSortie.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "fichiers/MarqueDonnees.h"
#include "fichiers/Remplacement.h"
#include "fichiers/Restes.h"
#include "fichiers/Verrou.h"
#include "messages/messages.h"

namespace fs = std::filesystem;

namespace fichiers {
namespace {

// The longest file name the directory takes, in bytes.
std::size_t longueurMaxDansLeDossier(const fs::path& fichier) {
#ifdef _WIN32
    (void)fichier;
    return 255;  // UTF-16 units; no UTF-8 name of 255 bytes has more
#else
    const fs::path dossier =
        fichier.has_parent_path() ? fichier.parent_path() : fs::path(".");
    const long n = ::pathconf(dossier.c_str(), _PC_NAME_MAX);
    return n > 0 ? static_cast<std::size_t>(n) : 255;
#endif
}

// Reports a name that no file can carry, that the directory cannot hold,
// that an export's clean-up would remove, or that the language reading it
// cannot open; true when nom can be used.
bool nomUtilisable(const std::string& nom, const RegleDesNoms& regle) {
    if (nom.find('\0') != std::string::npos) {
        messages::nomDeFichierAvecOctetNul(nom);
        return false;
    }
    // First: on Windows a name that is not UTF-8 is no path at all.
    if (!regle(nom)) return false;
    const fs::path chemin = cheminNatif(nom);
    const std::string fichier = nomNatif(chemin.filename());
    const std::size_t maximum = longueurMaxDansLeDossier(chemin);
    if (fichier.size() > maximum) {
        messages::nomDeFichierTropLong(nom, fichier.size(), maximum);
        return false;
    }
    if (nomDeReste(fichier)) {
        messages::nomDeFichierDeReste(nom);
        return false;
    }
    return true;
}

struct Fichier {
    const std::string& nom;
    Remplacement::Mode mode;
    const Remplissage& remplir;
};

// What must still hold once a pair's lock is taken; when not, it has said
// why.
using Condition = std::function<bool()>;

// Writes every file of an export, each through its temporary, then puts
// them all in place. The first failure is reported and leaves every target
// as it was. A pair (the data file first) takes its place under the data
// file's lock, once libre holds under it.
bool ecrireTout(std::initializer_list<Fichier> liste,
                const Condition* libre = nullptr) {
    std::vector<std::unique_ptr<Remplacement>> ouverts;
    for (const Fichier& f : liste) {
        ouverts.push_back(std::make_unique<Remplacement>(f.nom, f.mode));
        if (!ouverts.back()->ouvert()) {
            messages::erreurOuverture();
            return false;
        }
    }
    std::size_t k = 0;
    for (const Fichier& f : liste) {
        f.remplir(ouverts[k]->flux());
        if (!ouverts[k++]->fermer()) {
            messages::erreurEcriture();
            return false;
        }
    }
    // A pair takes its place under its data file's lock: two exports of it
    // at once, or of two scripts naming it, leave each script beside its
    // own data or refused. Every file is named before the first rename, so
    // that the renames follow one another; a failure puts back what the
    // earlier ones replaced.
    std::unique_ptr<Verrou> verrou;
    if (libre) {
        verrou = std::make_unique<Verrou>(ouverts.front()->chemin());
        if (!verrou->pris()) {
            messages::verrouImpossible(nomNatif(verrou->nom()));
            return false;
        }
        if (!(*libre)()) return false;
    }
    for (k = 0; k < ouverts.size(); ++k) {
        if (!ouverts[k]->preparer(k + 1 < ouverts.size())) {
            messages::erreurEcriture();
            return false;
        }
    }
    for (k = 0; k < ouverts.size(); ++k) {
        if (!ouverts[k]->remplacer()) {
            while (k-- > 0) {
                ouverts[k]->retablir();
            }
            messages::erreurEcriture();
            return false;
        }
    }
    // One directory holds every file of an export.
    Remplacement::ancrer(ouverts.front()->chemin());
    messages::fichierFini();
    return true;
}

// The script that the mark at the end of the .bin file names, if any.
bool proprietaire(const std::string& binaire, std::string& script) {
    std::ifstream fichier(cheminNatif(binaire), std::ios::binary);
    std::string fin(MarqueDonnees::kTailleFixe, '\0');
    std::size_t longueur = 0;
    if (!fichier.seekg(-static_cast<std::streamoff>(fin.size()),
                       std::ios::end) ||
        !fichier.read(&fin[0], static_cast<std::streamsize>(fin.size())) ||
        !MarqueDonnees::longueurDuNom(fin, longueur) || longueur > 4096) {
        return false;
    }
    fin.assign(MarqueDonnees::kTailleFixe + longueur, '\0');
    return fichier.seekg(-static_cast<std::streamoff>(fin.size()),
                         std::ios::end) &&
           fichier.read(&fin[0], static_cast<std::streamsize>(fin.size())) &&
           MarqueDonnees::lireScript(fin, script);
}

// True when the .bin file is the one of another script still beside it.
bool binaireDUnAutre(const NomsBinaires& noms, std::string& autre) {
    std::error_code erreur;
    if (!fs::is_regular_file(cheminNatif(noms.binaire), erreur) ||
        !proprietaire(noms.binaire, autre) || autre.empty() ||
        autre == noms.scriptSansDossier ||
        autre.find_first_of(std::string("/\\:\0", 4)) != std::string::npos) {
        return false;
    }
#ifdef _WIN32
    if (!utf8(autre)) return false;
#endif
    const std::string voisin =
        noms.binaire.substr(
            0, noms.binaire.size() - noms.binaireSansDossier.size()) +
        autre;
    return fs::is_regular_file(cheminNatif(voisin), erreur);
}

}  // namespace

bool exporter(const std::string& nom, const RegleDesNoms& regle,
              const Remplissage& script) {
    if (!nomUtilisable(nom, regle)) {
        return false;
    }
    return ecrireTout({{nom, Remplacement::Mode::texte, script}});
}

bool exporterAvecBinaire(const NomsBinaires& noms, const RegleDesNoms& regle,
                         const Remplissage& binaire,
                         const Remplissage& script) {
    if (!nomUtilisable(noms.script, regle) ||
        !nomUtilisable(noms.binaire, regle)) {
        return false;
    }
    // Never written into, never waited on: a device, a pipe or a stream,
    // and for the data a directory too, links followed.
    std::error_code erreur;
    if (Remplacement::ecritEnPlace(noms.script)) {
        messages::pasUnFichierOrdinaire(noms.script);
        return false;
    }
    if (Remplacement::ecritEnPlace(noms.binaire) ||
        fs::is_directory(cheminNatif(noms.binaire), erreur)) {
        messages::pasUnFichierOrdinaire(noms.binaire);
        return false;
    }
    // Asked again under the lock: another script naming the same data file
    // may be exported at the same moment.
    const Condition libre = [&] {
        std::string autre;
        if (binaireDUnAutre(noms, autre)) {
            messages::binaireDUnAutreScript(noms.binaire, autre);
            return false;
        }
        return true;
    };
    if (!libre()) return false;
    return ecrireTout({{noms.binaire, Remplacement::Mode::binaire, binaire},
                       {noms.script, Remplacement::Mode::texte, script}},
                      &libre);
}

}  // namespace fichiers
