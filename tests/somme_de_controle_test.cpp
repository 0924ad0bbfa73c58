// The data file's checksum: its values against a computation made apart,
// and the changes it must see, every one of them on small files, chosen
// ones on blocks of full size.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "fichiers/SommeDeControle.h"
#include "support/tables.h"

namespace {

using fichiers::sommeDeControle;
using tables::operator<<;
using Somme = std::vector<std::uint64_t>;

std::vector<double> suite(std::size_t n, double (*f)(std::size_t)) {
    std::vector<double> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = f(i);
    return v;
}
double affine(std::size_t i) { return static_cast<double>(i) * 0.37 - 1000.0; }
double alternee(std::size_t i) {
    return (i % 2 ? -1.0 : 1.0) * (static_cast<double>(i) + 0.5);
}

// The values a separate program (Python's integers, the file's bytes read
// as words) computed for these doubles.
struct CasApart {
    const char* nom;
    std::vector<std::vector<double>> tableaux;
    Somme attendue;
};

class SommeApart : public testing::TestWithParam<CasApart> {};

TEST_P(SommeApart, MemesValeurs) {
    std::vector<const std::vector<double>*> tableaux;
    for (const std::vector<double>& t : GetParam().tableaux) {
        tableaux.push_back(&t);
    }
    EXPECT_EQ(sommeDeControle(tableaux), GetParam().attendue);
}

std::vector<double> debut(std::size_t n) { return suite(n, affine); }
std::vector<double> fin(std::size_t n) {
    std::vector<double> v = suite(70000, affine);
    return {v.end() - static_cast<std::ptrdiff_t>(n), v.end()};
}

INSTANTIATE_TEST_SUITE_P(
    SommeDeControle, SommeApart,
    testing::Values(
        CasApart{"sixDoubles",
                 {{0.0, 0.5, 1.0}, {5.0, 6.0, 7.0}},
                 {0xc3f8000000000000, 0x280300ec3f80000}},
        // One full block: its last shifted word is a high half alone.
        CasApart{"unBlocPlein",
                 {suite(32768, alternee)},
                 {0x8508000000000000, 0x53f0b27f85080000}},
        CasApart{"unDoubleDePlus",
                 {suite(32769, alternee)},
                 {0xe5e8001000000000, 0x5472727fe5e80010, 0x60e0001000000000,
                  0x81c00060e00010}},
        // Three blocks, the words shifted across the two arrays.
        CasApart{"troisBlocsDeuxTableaux",
                 {debut(40000), fin(30000)},
                 {0x5f0c2ba9be59da23, 0x7381182c2bb4d730, 0xac8dca1a5a736e9,
                  0xd6cb63ade35e63c8, 0x5bdede4f1b468f33, 0xa0c6035c72369d24}},
        CasApart{"aucunDouble", {{}}, {}}),
    tables::NomDuCas());

std::vector<std::uint64_t> mots(const std::vector<double>& v) {
    std::vector<std::uint64_t> m(v.size());
    std::memcpy(m.data(), v.data(), 8 * v.size());
    return m;
}
std::vector<double> doubles(const std::vector<std::uint64_t>& m) {
    std::vector<double> v(m.size());
    std::memcpy(v.data(), m.data(), 8 * m.size());
    return v;
}
Somme somme(const std::vector<std::uint64_t>& m, std::size_t parBloc) {
    const std::vector<double> v = doubles(m);
    return sommeDeControle({&v}, parBloc);
}
Somme difference(const Somme& a, const Somme& b) {
    Somme d(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) d[i] = a[i] - b[i];
    return d;
}
bool nulle(const Somme& d) {
    for (const std::uint64_t v : d) {
        if (v != 0) return false;
    }
    return true;
}

// Doubles whose words are alike in every way a change could cancel in:
// equal halves, signs only apart, low words only apart, zeros, the top
// bits set.
std::vector<std::uint64_t> contenuPiege(std::size_t n) {
    const std::uint64_t base[] = {
        0x3FF0000000000000, 0xBFF0000000000000, 0x3FF0000000000001,
        0x0000000100000001, 0x8000000080000000, 0x0000000000000000,
        0xFFFFFFFFFFFFFFFF, 0x7FF8000000000000, 0x00000001FFFFFFFF,
        0xFFFFFFFF00000001, 0x4009218880000000, 0xC009218800000000};
    std::vector<std::uint64_t> m(n);
    for (std::size_t i = 0; i < n; ++i) m[i] = base[i % std::size(base)];
    return m;
}

struct Miniature {
    const char* nom;
    std::size_t doubles;
    std::size_t parBloc;
};

class ChangementsEnMiniature : public testing::TestWithParam<Miniature> {};

// Every set of one, two or three flipped bits: a flip moves each sum by an
// amount of its own, whatever the other bits, so a set is seen unless the
// amounts of its flips add up to zero.
TEST_P(ChangementsEnMiniature, ChaqueTrioDeBits) {
    const Miniature& c = GetParam();
    const std::vector<std::uint64_t> m = contenuPiege(c.doubles);
    const Somme initiale = somme(m, c.parBloc);
    std::vector<Somme> pas;
    for (std::size_t bit = 0; bit < 64 * m.size(); ++bit) {
        std::vector<std::uint64_t> change = m;
        change[bit / 64] ^= std::uint64_t{1} << (bit % 64);
        pas.push_back(difference(somme(change, c.parBloc), initiale));
    }
    const std::size_t n = pas.size();
    const std::size_t k = initiale.size();
    std::size_t manques = 0;
    Somme d(k);
    for (std::size_t i = 0; i < n; ++i) {
        manques += nulle(pas[i]);
        for (std::size_t j = i + 1; j < n; ++j) {
            for (std::size_t v = 0; v < k; ++v) d[v] = pas[i][v] + pas[j][v];
            manques += nulle(d);
            for (std::size_t l = j + 1; l < n; ++l) {
                bool zero = true;
                for (std::size_t v = 0; v < k && zero; ++v) {
                    zero = d[v] + pas[l][v] == 0;
                }
                manques += zero;
            }
        }
    }
    EXPECT_EQ(manques, 0u);
}

// Every exchange of two different 4-byte words, and of two different
// doubles.
TEST_P(ChangementsEnMiniature, ChaqueEchange) {
    const Miniature& c = GetParam();
    const std::vector<std::uint64_t> m = contenuPiege(c.doubles);
    const Somme initiale = somme(m, c.parBloc);
    std::vector<std::uint32_t> quarts(2 * m.size());
    std::memcpy(quarts.data(), m.data(), 8 * m.size());
    for (std::size_t i = 0; i < quarts.size(); ++i) {
        for (std::size_t j = i + 1; j < quarts.size(); ++j) {
            if (quarts[i] == quarts[j]) continue;
            std::vector<std::uint32_t> q = quarts;
            std::swap(q[i], q[j]);
            std::vector<std::uint64_t> change(m.size());
            std::memcpy(change.data(), q.data(), 8 * m.size());
            EXPECT_NE(somme(change, c.parBloc), initiale)
                << "words " << i << " and " << j;
        }
    }
    for (std::size_t i = 0; i < m.size(); ++i) {
        for (std::size_t j = i + 1; j < m.size(); ++j) {
            if (m[i] == m[j]) continue;
            std::vector<std::uint64_t> change = m;
            std::swap(change[i], change[j]);
            EXPECT_NE(somme(change, c.parBloc), initiale)
                << "doubles " << i << " and " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SommeDeControle, ChangementsEnMiniature,
                         testing::Values(Miniature{"unBloc", 7, 8},
                                         Miniature{"quatreBlocsDeDeux", 7, 2},
                                         Miniature{"deuxBlocsDeQuatre", 8, 4}),
                         tables::NomDuCas());

// On blocks of full size, changes placed where sums of words cancel: at
// the same rank of two blocks, at ranks in arithmetic progression, across
// a block's end, in the high halves. Some cases set the words they need
// first.
struct Place {
    const char* nom;
    void (*preparer)(std::vector<std::uint64_t>&);
    void (*changer)(std::vector<std::uint64_t>&);
};

constexpr std::uint64_t kSigne = std::uint64_t{1} << 63;
constexpr std::size_t kBloc = fichiers::kDoublesParBloc;

void rien(std::vector<std::uint64_t>&) {}
void deuxSignesMemeRang(std::vector<std::uint64_t>& m) {
    m[5] ^= kSigne;
    m[kBloc + 5] ^= kSigne;
}
void deuxSignesMemeBloc(std::vector<std::uint64_t>& m) {
    m[100] ^= kSigne;
    m[50001 % kBloc] ^= kSigne;
}
// +2^a at ranks i and j, -2^(a+1) at their middle: the words' sum is
// unchanged, and so is any weight affine in the rank.
void bitsPourProgression(std::vector<std::uint64_t>& m, std::size_t i,
                         std::size_t j, int a) {
    m[i] &= ~(std::uint64_t{1} << a);
    m[j] &= ~(std::uint64_t{1} << a);
    m[(i + j) / 2] |= std::uint64_t{1} << (a + 1);
}
void progression(std::vector<std::uint64_t>& m, std::size_t i, std::size_t j,
                 int a) {
    m[i] ^= std::uint64_t{1} << a;
    m[j] ^= std::uint64_t{1} << a;
    m[(i + j) / 2] ^= std::uint64_t{1} << (a + 1);
}
void bitsProgressionBasse(std::vector<std::uint64_t>& m) {
    bitsPourProgression(m, 10, 30, 7);
}
void progressionBasse(std::vector<std::uint64_t>& m) {
    progression(m, 10, 30, 7);
}
void bitsProgressionHaute(std::vector<std::uint64_t>& m) {
    bitsPourProgression(m, 11, 33, 62);
}
void progressionHaute(std::vector<std::uint64_t>& m) {
    progression(m, 11, 33, 62);
}
void doublesEchangesMemeRang(std::vector<std::uint64_t>& m) {
    std::swap(m[7], m[kBloc + 7]);
}
void doublesEchangesEnFinDeBloc(std::vector<std::uint64_t>& m) {
    std::swap(m[kBloc - 1], m[kBloc]);
}
// Low words that differ by minus what the high words differ by.
void moitiesOpposees(std::vector<std::uint64_t>& m) {
    m[40] = 0x0000000100000000;
    m[41] = 0x0000000000000001;
}
void doublesAuxMoitiesOpposees(std::vector<std::uint64_t>& m) {
    std::swap(m[40], m[41]);
}
void signesSeuls(std::vector<std::uint64_t>& m) {
    m[60] = 0x8000000000000000;
    m[61 + kBloc] = 0x0000000000000000;
}
void motsHautsEchanges(std::vector<std::uint64_t>& m) {
    std::swap(m[60], m[61 + kBloc]);
}

class ChangementsEnBlocsEntiers : public testing::TestWithParam<Place> {};

TEST_P(ChangementsEnBlocsEntiers, Vus) {
    std::vector<std::uint64_t> m = mots(suite(3 * kBloc + 11, alternee));
    GetParam().preparer(m);
    const std::vector<std::uint64_t> avant = m;
    GetParam().changer(m);
    ASSERT_NE(m, avant);
    EXPECT_NE(somme(m, kBloc), somme(avant, kBloc));
}

INSTANTIATE_TEST_SUITE_P(
    SommeDeControle, ChangementsEnBlocsEntiers,
    testing::Values(
        Place{"deuxSignesMemeRang", rien, deuxSignesMemeRang},
        Place{"deuxSignesMemeBloc", rien, deuxSignesMemeBloc},
        Place{"progressionBasse", bitsProgressionBasse, progressionBasse},
        Place{"progressionHaute", bitsProgressionHaute, progressionHaute},
        Place{"doublesEchangesMemeRang", rien, doublesEchangesMemeRang},
        Place{"doublesEchangesEnFinDeBloc", rien, doublesEchangesEnFinDeBloc},
        Place{"doublesAuxMoitiesOpposees", moitiesOpposees,
              doublesAuxMoitiesOpposees},
        Place{"motsHautsEchanges", signesSeuls, motsHautsEchanges}),
    tables::NomDuCas());

// The weights: odd, in [2^25, 2^26), none the mean of two others (checked
// on the first 2^11: the base-3 argument covers the rest).
TEST(SommeDeControle, PoidsImpairsSansMoyenne) {
    std::vector<std::uint64_t> p;
    for (std::size_t r = 0; r < fichiers::kDoublesParBloc; ++r) {
        p.push_back(fichiers::poids(r));
        EXPECT_EQ(p.back() % 2, 1u);
        EXPECT_GE(p.back(), std::uint64_t{1} << 25);
        EXPECT_LT(p.back(), std::uint64_t{1} << 26);
    }
    std::vector<bool> present(std::size_t{1} << 26, false);
    for (std::size_t r = 0; r < 2048; ++r) present[p[r]] = true;
    for (std::size_t i = 0; i < 2048; ++i) {
        for (std::size_t j = i + 1; j < 2048; ++j) {
            EXPECT_FALSE(present[(p[i] + p[j]) / 2] && (p[i] + p[j]) % 2 == 0)
                << i << " " << j;
        }
    }
}

}  // namespace
