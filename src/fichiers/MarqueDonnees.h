// The mark after the doubles of a data file, tying it to the one script
// that loads it.
#ifndef FONCNUM_FICHIERS_MARQUEDONNEES_H
#define FONCNUM_FICHIERS_MARQUEDONNEES_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fichiers/SommeDeControle.h"

// After the doubles: the first value of their checksum (8 bytes,
// little-endian), 16 bytes drawn at random at each export, the script's
// name (without directory), that name's length as 4 bytes little-endian,
// then "foncnum1". The script compares all of it, and the file's size, with
// what it was written with, and computes the whole checksum again
// (SommeDeControle.h): a renamed, foreign, truncated, re-exported or
// damaged data file stops it instead of loading other values.
namespace fichiers {

struct MarqueDonnees {
    static constexpr std::size_t kTailleSomme = 8;
    static constexpr std::size_t kTailleIdentite = 16;
    // The fixed part: checksum, identity, length, signature.
    static constexpr std::size_t kTailleFixe =
        kTailleSomme + kTailleIdentite + 4 + 8;

    // The doubles' checksum, whose first value the mark holds.
    std::vector<std::uint64_t> somme;
    std::array<unsigned char, kTailleIdentite> identite{};
    std::string script;

    // A fresh mark for the script and the doubles of its data file, its
    // identity drawn at random.
    static MarqueDonnees nouvelle(
        const std::string& script,
        const std::vector<const std::vector<double>*>& tableaux);

    // The bytes that follow the doubles.
    std::string octets() const;

    // The script named by the mark at the end of a data file, given its
    // last bytes (at least kTailleFixe, and as many as the name needs);
    // false when they end with no mark.
    static bool lireScript(const std::string& fin, std::string& script);
    // From the last kTailleFixe bytes, the length of the name before them;
    // false when they are no mark.
    static bool longueurDuNom(const std::string& fin, std::size_t& longueur);
};

}  // namespace fichiers

#endif
