// The mark after the doubles of a data file, tying it to the one script
// that loads it.
#ifndef FONCNUM_FICHIERS_MARQUEDONNEES_H
#define FONCNUM_FICHIERS_MARQUEDONNEES_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// After the doubles: the checksum of the doubles (two 4-byte words
// little-endian), 16 bytes drawn at random at each export, the script's
// name (without directory), that name's length as 4 bytes little-endian,
// then "foncnum1". The script compares all of it, and the file's size, with
// what it was written with, and computes the checksum again: a renamed,
// foreign, truncated, re-exported or damaged data file stops it instead of
// loading other values.
namespace fichiers {

// The checksum of the doubles, read as 4-byte words, little-endian, in the
// file's order, in blocks of kMotsParBloc words (the last one may be
// shorter): the sum of the words, and the sum over the blocks b, from 0, of
// (2b+1) times the block's sum, each modulo 2^32. Any change within one
// word changes the first (a flipped bit included); words moved from one
// block to another change the second. Two passes of integer sums are what
// Scilab can do at the speed it reads the doubles.
inline constexpr std::size_t kMotsParBloc = std::size_t{1} << 16;

using SommeDeControle = std::array<std::uint32_t, 2>;

SommeDeControle sommeDeControle(
    const std::vector<const std::vector<double>*>& tableaux);

struct MarqueDonnees {
    static constexpr std::size_t kTailleSomme = 8;
    static constexpr std::size_t kTailleIdentite = 16;
    // The fixed part: checksum, identity, length, signature.
    static constexpr std::size_t kTailleFixe =
        kTailleSomme + kTailleIdentite + 4 + 8;

    SommeDeControle somme{};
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
