// Doubles for the tests: bit-exact comparison, reading a data file.
#ifndef FONCNUM_TESTS_DOUBLES_H
#define FONCNUM_TESTS_DOUBLES_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// The same double to the bit (so -0 is not 0), any NaN matching any NaN.
inline bool memeDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0 ||
           (std::isnan(a) && std::isnan(b));
}

// The doubles of a data file, read as little-endian whatever the host.
inline std::vector<double> lireDoubles(const std::string& octets) {
    std::vector<double> valeurs;
    for (std::size_t i = 0; i + 8 <= octets.size(); i += 8) {
        std::uint64_t bits = 0;
        for (int k = 7; k >= 0; --k) {
            bits = bits << 8 | static_cast<unsigned char>(octets[i + k]);
        }
        double v;
        std::memcpy(&v, &bits, sizeof v);
        valeurs.push_back(v);
    }
    return valeurs;
}

#endif
