// The checksum of a data file's doubles: weighted sums by blocks, and
// their fold over the bits of the blocks' numbers.
#include "fichiers/SommeDeControle.h"

#include <cstring>

namespace fichiers {

// Computes a checksum over several arrays of doubles read as one sequence. sommeDeControle
// tabulates poids for one block, gathers two weighted sums per block in a single pass, then folds
// them into totals and per-bit sums, whose number comes from bitsDesBlocs. The unsigned arithmetic
// wraps modulo 2^64 by design. For a weight, rank 5 (binary 101) gives trois = 1 + 9 = 10, hence
// kPoidsMinimal + 20.
std::uint64_t poids(std::size_t rang) {
    std::uint64_t trois = 0;
    std::uint64_t puissance = 1;
    for (int k = 0; k < kChiffresDuPoids; ++k, puissance *= 3) {
        if ((rang >> k) & 1) trois += puissance;
    }
    return kPoidsMinimal + 2 * trois;
}

int bitsDesBlocs(std::size_t nDoubles, std::size_t doublesParBloc) {
    // Rounded up, so a partial block counts: 5 blocks, numbered 0 to 4, need 3 bits, and a single
    // block needs none.
    const std::size_t blocs = (nDoubles + doublesParBloc - 1) / doublesParBloc;
    int bits = 0;
    while (blocs > (std::size_t{1} << bits)) ++bits;
    return bits;
}

std::vector<std::uint64_t> sommeDeControle(
    const std::vector<const std::vector<double>*>& tableaux,
    std::size_t doublesParBloc) {
    std::size_t n = 0;
    for (const std::vector<double>* valeurs : tableaux) n += valeurs->size();
    // Past this point n - 1 cannot wrap.
    if (n == 0) return {};
    const std::size_t blocs = (n + doublesParBloc - 1) / doublesParBloc;
    std::vector<std::uint64_t> alignes(blocs, 0);
    std::vector<std::uint64_t> decales(blocs, 0);
    std::vector<std::uint64_t> table(doublesParBloc);
    for (std::size_t r = 0; r < doublesParBloc; ++r) table[r] = poids(r);

    // The shifted word of rank p needs the double p + 1: it is added when
    // that double comes, or at the end.
    std::size_t p = 0;
    std::uint64_t precedent = 0;
    for (const std::vector<double>* valeurs : tableaux) {
        for (const double v : *valeurs) {
            std::uint64_t mot;
            std::memcpy(&mot, &v, sizeof mot);
            if (p > 0) {
                // The block is that of q, not p: a block's last shifted word borrows its low half
                // from the next block's first double.
                const std::size_t q = p - 1;
                decales[q / doublesParBloc] +=
                    table[q % doublesParBloc] *
                    ((precedent >> 32) | (mot << 32));
            }
            alignes[p / doublesParBloc] += table[p % doublesParBloc] * mot;
            precedent = mot;
            ++p;
        }
    }
    decales[(n - 1) / doublesParBloc] +=
        table[(n - 1) % doublesParBloc] * (precedent >> 32);

    const int bits = bitsDesBlocs(n, doublesParBloc);
    std::vector<std::uint64_t> somme(2 + 2 * static_cast<std::size_t>(bits), 0);
    for (std::size_t b = 0; b < blocs; ++b) {
        somme[0] += alignes[b];
        somme[1] += decales[b];
        for (int k = 0; k < bits; ++k) {
            // Block 5 (binary 101) adds to somme[2], [3], [6] and [7]; block 0 counts only in the
            // two totals.
            if ((b >> k) & 1) {
                somme[2 + 2 * k] += alignes[b];
                somme[3 + 2 * k] += decales[b];
            }
        }
    }
    return somme;
}

}  // namespace fichiers
