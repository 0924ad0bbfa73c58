// The ticks of an axis and their labels, chosen here so that every target
// draws the same ones.
#ifndef FONCNUM_MODELE_GRADUATIONS_H
#define FONCNUM_MODELE_GRADUATIONS_H

#include <string>
#include <vector>

namespace modele {

// Where the ticks go, and the text of each (UTF-8).
struct Graduations {
    std::vector<double> positions;
    std::vector<std::string> etiquettes;
};

// On a linear axis [min, max]: the multiples of the least step 1, 2 or 5
// times a power of ten that gives at most 9 ticks inside (so 3 at least);
// a step of 1 at least when entieres (integer data). Labels in decimals
// ("0", "0.25", "0.0001") while every tick is 0 or of magnitude in
// [10^-4, 10^5), otherwise all with the exponent of the greatest
// ("1.5×10⁶"). None when min and max are not finite or min >= max.
Graduations graduationsLineaires(double min, double max, bool entieres);

// On a log axis [min, max], both positive: each power of ten inside, or
// every second (every third...) when more than 9 would show, labelled
// "10⁻²"; with fewer than 3, 2 and 5 times each power too, then every
// integer times it, labelled in decimals ("2", "50", "0.002") between
// 10^-4 and 10^5, else "2×10⁻⁶". None when min and max are not positive
// and finite or min >= max.
Graduations graduationsLog(double min, double max);

}  // namespace modele

#endif
