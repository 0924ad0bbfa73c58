// The checksum of a data file's doubles, which its script computes again
// before any variable changes.
#ifndef FONCNUM_FICHIERS_SOMMEDECONTROLE_H
#define FONCNUM_FICHIERS_SOMMEDECONTROLE_H

#include <cstddef>
#include <cstdint>
#include <vector>

// The doubles, in the file's order, are cut into blocks of kDoublesParBloc
// (the last one may be shorter). In a block, the double of rank r weighs
// poids(r): 2^25 + 1 + 2*t(r), where t(r) reads the binary digits of r in
// base 3, so that the weights are odd, lie in [2^25, 2^26), and no weight
// is the mean of two others. Each block gives two sums modulo 2^64: the
// weighted sum of its doubles read as 8-byte words (little-endian), and the
// same of the 8-byte words that start 4 bytes further (each double's high
// half then its successor's low half; the block's last one, in the file's
// last block, is its high half alone). The checksum holds both sums over
// all blocks, then, for each bit k of a block's number from 0, both sums
// over the blocks whose number has bit k set.
//
// So any change of at most three bits, any change within one 4-byte word
// or one double, and any exchange of two different 4-byte words or two
// different doubles changes it: each such change moves one of the weighted
// sums by a nonzero amount smaller than 2^64 in the half where it lands
// low. Changes of more bits can cancel out; the file's size, checked
// apart, sees truncation and extension.
//
// Two passes of Scilab's integer products over the file are what its script
// pays for this; the blocks keep their memory small.
namespace fichiers {

inline constexpr std::size_t kDoublesParBloc = std::size_t{1} << 15;
// The base-3 digits of a weight: one per binary digit of a rank.
inline constexpr int kChiffresDuPoids = 15;
inline constexpr std::uint64_t kPoidsMinimal = (std::uint64_t{1} << 25) + 1;

// The weight of the double of rank r (below kDoublesParBloc) in its block.
std::uint64_t poids(std::size_t rang);

// The sums over all blocks, then over each bit's blocks: 2 + 2k values for
// 2^(k-1) < blocks <= 2^k; none for no double. doublesParBloc is below
// kDoublesParBloc for tests only.
std::vector<std::uint64_t> sommeDeControle(
    const std::vector<const std::vector<double>*>& tableaux,
    std::size_t doublesParBloc = kDoublesParBloc);

// How many bits number the blocks of nDoubles doubles.
int bitsDesBlocs(std::size_t nDoubles, std::size_t doublesParBloc);

}  // namespace fichiers

#endif
