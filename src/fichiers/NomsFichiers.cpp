// The names of an export's files: paths, the .bin name, UTF-8.
#include "fichiers/NomsFichiers.h"

#include <cctype>
#include <cstddef>

namespace fichiers {
namespace {

// Turns an export's name into system paths and into the pair of script and .bin names, by string
// work alone, without touching the disk. nomsBinaires relies on debutDuNom to tell a dot in the
// file name from one in a directory. utf8 is a separate check on the bytes, which cheminNatif does
// not run itself.
std::size_t debutDuNom(const std::string& chemin) {
#ifdef _WIN32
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
        // i + suite is the index of the last continuation byte, so a sequence cut short by the end
        // of the text is refused before it is read.
        if (i + suite >= texte.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= suite; ++k) {
            const auto s = static_cast<unsigned char>(texte[i + k]);
            if ((s & 0xC0) != 0x80) return false;
            point = point << 6 | (s & 0x3F);
        }
        // The smallest code point that needs each count of continuation bytes: E0 80 80 decodes to
        // 0, below 0x800, and is refused as overlong.
        const unsigned long minimum[] = {0, 0x80, 0x800, 0x10000};
        if (point < minimum[suite] || point > 0x10FFFF ||
            (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += suite + 1;
    }
    return true;
}

NomsBinaires nomsBinaires(const std::string& nomScript) {
    NomsBinaires noms;
    noms.script = nomScript;
    const std::size_t debut = debutDuNom(nomScript);
    const std::size_t point = nomScript.rfind('.');
    // A dot before the file name, as in a.b/grand, or at its very start, as in .sci, begins no
    // extension: these give a.b/grand.bin and .sci.bin.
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
    // debut holds for both names: the cut, if there is one, falls after it, so the directory part
    // is the same.
    noms.binaireSansDossier = noms.binaire.substr(debut);
    return noms;
}

}  // namespace fichiers
