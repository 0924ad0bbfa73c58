// Bit-exact comparison of doubles for the tests.
#ifndef FONCNUM_TESTS_DOUBLES_H
#define FONCNUM_TESTS_DOUBLES_H

#include <cmath>
#include <cstring>

// The same double to the bit (so -0 is not 0), any NaN matching any NaN.
inline bool memeDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0 ||
           (std::isnan(a) && std::isnan(b));
}

#endif
