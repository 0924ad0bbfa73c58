// The names of an export's files: paths, the .bin name, UTF-8.
#include "fichiers/NomsFichiers.h"

#include <cctype>
#include <cstddef>

namespace fichiers {
namespace {

// Converts names between strings and system paths, checks UTF-8, and derives the pair of files of
// a binary export. nomsBinaires first passes the name through suivreLiens, then cuts the result at
// its last dot, using debutDuNom so that a dot in a directory is not taken for an extension.
// suivreLiens moves between path and string at each step, because fluxDuProcessus recognises a
// stream by its spelling. No state is kept between calls, and the disk is only read, to follow
// links.
std::size_t debutDuNom(const std::string& chemin) {
#ifdef _WIN32
    // The colon ends a drive: in C:a.sci the name starts at 2.
    const std::size_t separateur = chemin.find_last_of("/\\:");
#else
    const std::size_t separateur = chemin.rfind('/');
#endif
    return separateur == std::string::npos ? 0 : separateur + 1;
}

}  // namespace

std::filesystem::path cheminNatif(const std::string& nom) {
#if defined(_WIN32) && defined(__cpp_char8_t)
    // u8path is deprecated in C++20.
    return std::filesystem::path(std::u8string(nom.begin(), nom.end()));
#elif defined(_WIN32)
    return std::filesystem::u8path(nom);
#else
    return std::filesystem::path(nom);
#endif
}

std::string nomNatif(const std::filesystem::path& chemin) {
#if defined(_WIN32) && defined(__cpp_char8_t)
    const std::u8string u = chemin.u8string();
    return std::string(u.begin(), u.end());
#elif defined(_WIN32)
    return chemin.u8string();
#else
    return chemin.native();
#endif
}

bool fluxDuProcessus(const std::string& nom) {
#ifdef _WIN32
    (void)nom;
    return false;
#else
    // Searching backwards from position 0 can match only there, so rfind tests a prefix.
    return nom == "/dev/stdout" || nom == "/dev/stderr" ||
           nom.rfind("/dev/fd/", 0) == 0 || nom.rfind("/proc/self/fd/", 0) == 0;
#endif
}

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
            // C0 and C1 are refused: they could only begin overlong forms of ASCII.
            suite = 1, point = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            suite = 2, point = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            suite = 3, point = c & 0x07;
        } else {
            return false;
        }
        // The last byte needed is at i + suite: a lone C3 gives 0 + 1 >= 1 and is refused before
        // any read past the end.
        if (i + suite >= texte.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= suite; ++k) {
            const auto s = static_cast<unsigned char>(texte[i + k]);
            if ((s & 0xC0) != 0x80) return false;
            point = point << 6 | (s & 0x3F);
        }
        const unsigned long minimum[] = {0, 0x80, 0x800, 0x10000};
        // E0 80 80 decodes to 0, under the 0x800 that three bytes require; ED A0 80 gives 0xD800,
        // a surrogate.
        if (point < minimum[suite] || point > 0x10FFFF ||
            (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += suite + 1;
    }
    return true;
}

namespace {

// The name the links lead to, each relative to its own directory, when it
// is a regular file or none; as it is otherwise, or when the links cannot
// be read or loop.
std::string suivreLiens(const std::string& nom) {
    namespace fs = std::filesystem;
#ifdef _WIN32
    if (!utf8(nom)) return nom;  // no path: refused by its rule
#endif
    fs::path chemin = cheminNatif(nom);
    std::error_code erreur;
    int liens = 0;
    // The stream test comes first: /dev/stdout is itself a link on Linux, and following it would
    // lose the name that identifies it.
    while (!fluxDuProcessus(nomNatif(chemin)) &&
           fs::is_symlink(chemin, erreur)) {
        const fs::path cible = fs::read_symlink(chemin, erreur);
        // A loop of links ends here, at the 41st one read.
        if (erreur || ++liens > 40) return nom;
        chemin = cible.is_absolute() ? cible : chemin.parent_path() / cible;
    }
    if (liens == 0 || fluxDuProcessus(nomNatif(chemin))) return nom;
    const fs::file_status etat = fs::status(chemin, erreur);
    // A link to no file yet passes this test, so the pair takes the name of the file to be
    // created.
    if (fs::exists(etat) && !fs::is_regular_file(etat)) return nom;
    return nomNatif(chemin);
}

}  // namespace

NomsBinaires nomsBinaires(const std::string& nomDonne) {
    const std::string nomScript = suivreLiens(nomDonne);
    NomsBinaires noms;
    noms.script = nomScript;
    const std::size_t debut = debutDuNom(nomScript);
    const std::size_t point = nomScript.rfind('.');
    // No extension when the last dot is in a directory (a.b/t: 1 <= 4) or begins the name (.sci
    // gives .sci.bin).
    if (point == std::string::npos || point <= debut) {
        noms.binaire = nomScript + ".bin";
    } else {
        std::string extension = nomScript.substr(point);
        for (char& c : extension) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        noms.binaire = extension == ".bin"
                           ? nomScript + ".bin"
                           : nomScript.substr(0, point) + ".bin";
    }
    noms.scriptSansDossier = nomScript.substr(debut);
    // Both names share everything before debut, as the cut falls after it, so one offset serves
    // for both.
    noms.binaireSansDossier = noms.binaire.substr(debut);
    return noms;
}

}  // namespace fichiers
