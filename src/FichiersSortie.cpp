// Output files of the exports: naming, checking the names and the data's
// owner, writing through temporaries, reporting.
#include "FichiersSortie.h"

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <system_error>
#include <vector>

#include "MarqueDonnees.h"
#include "Remplacement.h"
#include "messages.h"

namespace fs = std::filesystem;

namespace fichiers {
namespace {

// Derives the names of an export's files from the script's name, checks them, and writes the files
// as a set. nomsBinaires builds the pair of names that exporterAvecDonnees takes. Both exporters
// check the script's name first; exporterAvecDonnees then reads the mark in any existing data file
// to learn whose it is. Each hands a list of name, mode and filler to ecrireTout, which opens
// every temporary, fills and closes them all, and only then starts replacing. A refusal or failure
// prints its message where it is found, so callers only pass the false on.
std::size_t debutDuNom(const std::string& chemin) {
#ifdef _WIN32
    const std::size_t separateur = chemin.find_last_of("/\\:");
#else
    const std::size_t separateur = chemin.rfind('/');
#endif
    return separateur == std::string::npos ? 0 : separateur + 1;
}

#ifdef _WIN32
// Well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing above U+10FFFF.
bool utf8(const std::string& texte) {
    std::size_t i = 0;
    while (i < texte.size()) {
        const auto c = static_cast<unsigned char>(texte[i]);
        std::size_t suite;
        unsigned long point;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            suite = 1, point = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            suite = 2, point = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            suite = 3, point = c & 0x07;
        } else {
            return false;
        }
        // i + suite is the index of the sequence's last byte: with i = 3, suite = 2 and a size of
        // 5, byte 5 would lie outside the text.
        if (i + suite >= texte.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= suite; ++k) {
            const auto s = static_cast<unsigned char>(texte[i + k]);
            if ((s & 0xC0) != 0x80) return false;
            point = point << 6 | (s & 0x3F);
        }
        // The lead byte alone lets some bad forms through: E0 80 80 gives 0, under minimum[2] =
        // 0x800, and ED A0 80 gives the surrogate 0xD800.
        const unsigned long minimum[] = {0, 0x80, 0x800, 0x10000};
        if (point < minimum[suite] || point > 0x10FFFF ||
            (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += suite + 1;
    }
    return true;
}
#endif

// Reports a name that no file can carry; true when nom can be used.
bool nomUtilisable(const std::string& nom) {
    // A std::string can hold a null byte, but the system's file calls end the name there and would
    // open a file with a shorter name.
    if (nom.find('\0') != std::string::npos) {
        messages::nomDeFichierAvecOctetNul(nom);
        return false;
    }
#ifdef _WIN32
    if (!utf8(nom)) {
        messages::nomDeFichierPasUtf8(nom);
        return false;
    }
#endif
    return true;
}

// nom and remplir are references to the caller's objects, so a Fichier is only good for the
// duration of the call that receives it.
struct Fichier {
    const std::string& nom;
    Remplacement::Mode mode;
    const Remplissage& remplir;
};

// Writes every file of an export, each through its temporary, then puts
// them all in place. The first failure is reported and leaves every target
// as it was.
bool ecrireTout(std::initializer_list<Fichier> liste) {
    std::vector<std::unique_ptr<Remplacement>> ouverts;
    // Every temporary is opened before any filler runs, so a file that cannot be opened is found
    // before data are produced.
    for (const Fichier& f : liste) {
        ouverts.push_back(std::make_unique<Remplacement>(f.nom, f.mode));
        if (!ouverts.back()->ouvert()) {
            messages::erreurOuverture();
            return false;
        }
    }
    // k follows liste through ouverts, which was filled in the same order; it moves on in the call
    // to fermer.
    std::size_t k = 0;
    for (const Fichier& f : liste) {
        f.remplir(ouverts[k]->flux());
        if (!ouverts[k++]->fermer()) {
            messages::erreurEcriture();
            return false;
        }
    }
    // Replacement follows the list's order: exporterAvecDonnees gets its data in place before the
    // script that goes with them.
    for (const auto& ouvert : ouverts) {
        if (!ouvert->remplacer()) {
            messages::erreurEcriture();
            return false;
        }
    }
    messages::fichierFini();
    return true;
}

// The script that the mark at the end of the data file names, if any.
bool proprietaire(const std::string& donnees, std::string& script) {
    // The mark is read from the end in two passes: its fixed part gives the length of the name,
    // then both are read together. For a name of 9 bytes the second seek goes back kTailleFixe +
    // 9.
    std::ifstream fichier(cheminNatif(donnees), std::ios::binary);
    std::string fin(MarqueDonnees::kTailleFixe, '\0');
    std::size_t longueur = 0;
    // A file shorter than the fixed part makes the seek fail and counts as unmarked. The length
    // comes from the file's content, so it is capped before it sizes a buffer.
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

// True when the data file is the one of another script still beside it.
bool donneesDUnAutre(const NomsBinaires& noms, std::string& autre) {
    // With an error_code the file tests do not throw on a system error: they answer false, and the
    // data file is then not held to be another's.
    std::error_code erreur;
    // The length 4 keeps the null byte in the set of refused characters; without it the literal
    // would end before that byte. A name with a separator could point out of the data's directory.
    if (!fs::is_regular_file(cheminNatif(noms.donnees), erreur) ||
        !proprietaire(noms.donnees, autre) || autre.empty() ||
        autre == noms.scriptSansDossier ||
        autre.find_first_of(std::string("/\\:\0", 4)) != std::string::npos) {
        return false;
    }
#ifdef _WIN32
    if (!utf8(autre)) return false;
#endif
    // Keeps the directory and swaps the name: "out/f.bin" less the 5 characters of "f.bin" leaves
    // "out/", and "f.sce" makes it "out/f.sce".
    const std::string voisin =
        noms.donnees.substr(
            0, noms.donnees.size() - noms.donneesSansDossier.size()) +
        autre;
    return fs::is_regular_file(cheminNatif(voisin), erreur);
}

}  // namespace

NomsBinaires nomsBinaires(const std::string& nomScript) {
    NomsBinaires noms;
    noms.script = nomScript;
    const std::size_t debut = debutDuNom(nomScript);
    const std::size_t point = nomScript.rfind('.');
    // A dot in the directory or at the head of the name starts no extension: "v1.2/grand" (dot at
    // 2, name at 5) gives "v1.2/grand.bin", and ".sci" gives ".sci.bin".
    if (point == std::string::npos || point <= debut) {
        noms.donnees = nomScript + ".bin";
    } else {
        std::string extension = nomScript.substr(point);
        // Only this copy is lowered, for the comparison: "F.BIN" gives "F.BIN.bin". The cast
        // matters because tolower is undefined for a negative char.
        for (char& c : extension) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        noms.donnees = extension == ".bin"
                           ? nomScript + ".bin"
                           : nomScript.substr(0, point) + ".bin";
    }
    noms.scriptSansDossier = nomScript.substr(debut);
    // debut holds for both names, since the data's name differs from the script's only after the
    // directory.
    noms.donneesSansDossier = noms.donnees.substr(debut);
    return noms;
}

bool exporter(const std::string& nom, const Remplissage& script) {
    if (!nomUtilisable(nom)) {
        return false;
    }
    return ecrireTout({{nom, Remplacement::Mode::texte, script}});
}

bool exporterAvecDonnees(const NomsBinaires& noms, const Remplissage& donnees,
                         const Remplissage& script) {
    if (!nomUtilisable(noms.script)) {
        return false;
    }
    std::string autre;
    if (donneesDUnAutre(noms, autre)) {
        messages::donneesDUnAutreScript(noms.donnees, autre);
        return false;
    }
    return ecrireTout({{noms.donnees, Remplacement::Mode::binaire, donnees},
                       {noms.script, Remplacement::Mode::texte, script}});
}

}  // namespace fichiers
