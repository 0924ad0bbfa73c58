// The rules that refuse a figure before anything is written, shared by the
// figures of curves and of fields: each reports its reason on standard
// error and returns false.
#ifndef FONCNUM_REFUSFIGURE_H
#define FONCNUM_REFUSFIGURE_H

#include <string>
#include <utility>
#include <vector>

namespace refus {

// Each name a Scilab identifier (an ASCII letter, then letters, digits or
// _), none reserved, none twice.
bool nomsAcceptables(const std::vector<std::string>& noms);

// No NUL byte, which a Scilab string cannot hold, in the title, the axes'
// labels (by axis letter) or the legends (by struct name).
bool textesAcceptables(
    const std::string& titre,
    const std::vector<std::pair<char, const std::string*>>& etiquettes,
    const std::vector<std::pair<const std::string*, const std::string*>>&
        legendes);

}  // namespace refus

#endif
