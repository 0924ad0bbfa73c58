// The ticks of an axis: round steps, powers of ten, and their labels
// written from integers, so that a label is exactly its tick's decimal.
#include "modele/Graduations.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace modele {
namespace {

// 10^e, exact up to 10^22.
double puissanceDeDix(int e) {
    // Repeated multiplication is exact up to 10^22, as 5^22 fits in a double's 53 bits; beyond
    // that the power is rounded anyway, so pow serves.
    if (e < -22 || e > 22) return std::pow(10.0, e);
    double p = 1;
    for (int i = 0; i < std::abs(e); ++i) p *= 10;
    return e < 0 ? 1 / p : p;
}

// n times 10^k, correctly rounded while both are exact doubles.
double valeur(std::int64_t n, int k) {
    const double m = static_cast<double>(n);
    // A negative power divides by an exact 10^-k, which rounds once: 3 at k = -1 gives 3 / 10, the
    // double nearest to 0.3, where 3 * 0.1 would give 0.30000000000000004.
    return k >= 0 ? m * puissanceDeDix(k) : m / puissanceDeDix(-k);
}

// The decimals of n times 10^k, without trailing zeros.
std::string decimal(std::int64_t n, int k) {
    if (n == 0) return "0";
    const bool negatif = n < 0;
    // The sign is set aside so that the padding below counts digits only.
    std::string d = std::to_string(negatif ? -n : n);
    if (k >= 0) {
        d += std::string(static_cast<std::size_t>(k), '0');
    } else {
        const std::size_t p = static_cast<std::size_t>(-k);
        // Zeros in front leave at least one digit before the point: n = 5, k = -3 becomes "0005",
        // then "0.005".
        if (d.size() <= p) d = std::string(p - d.size() + 1, '0') + d;
        d.insert(d.size() - p, ".");
        while (d.back() == '0') d.pop_back();
        // A whole number loses its point as well: n = 20, k = -1 goes from "2.0" to "2." to "2".
        if (d.back() == '.') d.pop_back();
    }
    return negatif ? "-" + d : d;
}

// The exponent as superscripts, "⁻¹²".
std::string exposant(int e) {
    static const char* const kChiffres[] = {
        "\xE2\x81\xB0", "\xC2\xB9",     "\xC2\xB2",     "\xC2\xB3",
        "\xE2\x81\xB4", "\xE2\x81\xB5", "\xE2\x81\xB6", "\xE2\x81\xB7",
        "\xE2\x81\xB8", "\xE2\x81\xB9"};
    std::string texte;
    for (const char c : std::to_string(std::abs(e)))
        texte += kChiffres[c - '0'];
    return (e < 0 ? "\xE2\x81\xBB" : "") + texte;
}

// "10⁻²", or "2×10⁻²".
std::string puissance(int multiple, int e) {
    const std::string p = "10" + exposant(e);
    return multiple == 1 ? p : std::to_string(multiple) + "\xC3\x97" + p;
}

// A tick is kept as an integer n, a multiple of multiple, worth n times 10^k: its position and its
// label both come from that n, so they cannot drift apart.
struct Pas {
    int multiple;  // 1, 2 or 5
    int k;         // the step is multiple times 10^k
};

// The multiples of the step inside [min, max], as integers times 10^k.
std::vector<std::int64_t> multiples(double min, double max, const Pas& pas) {
    std::vector<std::int64_t> liste;
    const double s = pas.multiple * puissanceDeDix(pas.k);
    const double premier = std::ceil(min / s), dernier = std::floor(max / s);
    // Bounds the loop below to about a hundred turns; an empty list tells choisir to go on to a
    // larger step. The negated test also catches a NaN difference.
    if (!(dernier - premier < 100)) return liste;
    // The quotients above are rounded and may miss a multiple lying on a bound, so one more is
    // tried at each end and the comparison with min and max decides.
    for (double i = premier - 1; i <= dernier + 1; ++i) {
        const std::int64_t n = static_cast<std::int64_t>(i) * pas.multiple;
        const double v = valeur(n, pas.k);
        if (v >= min && v <= max) liste.push_back(n);
    }
    return liste;
}

bool choisir(double min, double max, bool entieres, Pas& choisi,
             std::vector<std::int64_t>& ticks) {
    // Halves: the span may exceed DBL_MAX.
    const int k0 = static_cast<int>(std::floor(std::log10(max / 2 - min / 2) +
                                               std::log10(2.0))) -
                   2;
    for (int k = k0; k <= k0 + 4; ++k) {
        for (const int m : {1, 2, 5}) {
            const Pas pas{m, k};
            if (entieres && m * puissanceDeDix(k) < 1) continue;
            std::vector<std::int64_t> liste = multiples(min, max, pas);
            if (!liste.empty() && liste.size() <= 9) {
                choisi = pas;
                ticks = std::move(liste);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

Graduations graduationsLineaires(double min, double max, bool entieres) {
    Graduations g;
    if (!(std::isfinite(min) && std::isfinite(max) && min < max)) return g;
    Pas pas{1, 0};
    std::vector<std::int64_t> ticks;
    // Integer data with fewer than 3 whole ticks is tried again with fractional steps: [0, 1]
    // first gives 0 and 1, then a step of 0.2.
    if (!choisir(min, max, entieres, pas, ticks) ||
        (entieres && ticks.size() < 3 &&
         !choisir(min, max, false, pas, ticks))) {
        return g;
    }
    // When 0 is the only tick, these starting values make decimales true, so the logarithm of 0 is
    // never taken.
    double plusGrand = 0, plusPetit = HUGE_VAL;
    for (const std::int64_t n : ticks) {
        const double v = std::fabs(valeur(n, pas.k));
        g.positions.push_back(valeur(n, pas.k));
        if (v > plusGrand) plusGrand = v;
        if (v > 0 && v < plusPetit) plusPetit = v;
    }
    const bool decimales = plusGrand < 1e5 && plusPetit >= 1e-4;
    // One exponent for the whole axis: the greatest tick's.
    const int e =
        decimales ? 0 : static_cast<int>(std::floor(std::log10(plusGrand)));
    for (const std::int64_t n : ticks) {
        // Taking e off k moves the point: on [0, 2000000] the tick n = 15, k = 5 has e = 6 and
        // reads "1.5×10⁶". Zero stays a plain "0".
        g.etiquettes.push_back(decimales || n == 0
                                   ? decimal(n, pas.k)
                                   : decimal(n, pas.k - e) + "\xC3\x97" + "10" +
                                         exposant(e));
    }
    return g;
}

Graduations graduationsLog(double min, double max) {
    Graduations g;
    if (!(std::isfinite(min) && std::isfinite(max) && min > 0 && min < max)) {
        return g;
    }
    // A decade to spare on each side absorbs the rounding of log10; dedans then drops what falls
    // outside.
    const int bas = static_cast<int>(std::floor(std::log10(min))) - 1;
    const int haut = static_cast<int>(std::ceil(std::log10(max))) + 1;
    const auto dedans = [&](int m, int e) {
        const double v = valeur(m, e);
        return v >= min && v <= max;
    };
    std::vector<int> decades;
    for (int e = bas; e <= haut; ++e) {
        if (dedans(1, e)) decades.push_back(e);
    }
    if (decades.size() >= 3) {
        int pas = 1;
        // The quotient is the number of decades over pas, rounded up: 20 decades give 10 for pas =
        // 2, still too many, then 7 for pas = 3.
        while ((decades.size() + static_cast<std::size_t>(pas) - 1) /
                   static_cast<std::size_t>(pas) >
               9) {
            ++pas;
        }
        for (const int e : decades) {
            // Keeping multiples of pas, rather than counting from the first decade, keeps 10^0
            // whenever it is inside: decades -10 to 9 with pas = 3 leave -9, -6, ... 9.
            if (((e % pas) + pas) % pas == 0) {
                g.positions.push_back(valeur(1, e));
                g.etiquettes.push_back(puissance(1, e));
            }
        }
        return g;
    }
    for (const std::vector<int>& multiplesPris :
         {std::vector<int>{1, 2, 5},
          std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}}) {
        // Each pass starts afresh, so the denser multiples replace the first ones instead of
        // adding to them.
        g = Graduations{};
        bool decimales = true;
        for (int e = bas; e <= haut; ++e) {
            for (const int m : multiplesPris) {
                if (dedans(m, e)) {
                    g.positions.push_back(valeur(m, e));
                    g.etiquettes.push_back(puissance(m, e));
                    // One tick outside these decades keeps the power notation for the whole axis,
                    // so the two styles never mix.
                    decimales &= e >= -4 && e < 5;
                }
            }
        }
        // Plain numbers, "2 5 10 20", where they are short.
        if (decimales) {
            std::size_t i = 0;
            // The same walk as above, in the same order, so that i meets each label at its own
            // position.
            for (int e = bas; e <= haut; ++e) {
                for (const int m : multiplesPris) {
                    if (dedans(m, e)) g.etiquettes[i++] = decimal(m, e);
                }
            }
        }
        // On [2, 30] the first list gives 2, 5, 10 and 20 and is enough; on [3, 8] it gives only
        // 5, and the second gives 3 to 8.
        if (g.positions.size() >= 3) break;
    }
    return g;
}

}  // namespace modele
