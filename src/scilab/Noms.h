// The names a script must keep clear of: those Scilab reserves, and why,
// and the script's own helpers, which no struct can be named.
#ifndef FONCNUM_SCILAB_NOMS_H
#define FONCNUM_SCILAB_NOMS_H

#include <cstddef>
#include <string>
#include <vector>

namespace scilab {

// Names no curve or field may take: Scilab's keywords, the names it
// protects (in scilab-cli and in the graphical Scilab), and the functions
// the script calls once the session's variables are given back.
const std::vector<std::string>& nomsReserves();

// The longest name Scilab 6.1 reads: one byte more ends it ("input buffer
// overflow"), as for a string literal.
inline constexpr std::size_t kLongueurMaxDesNoms = 16382;

// The prefix of the script's functions and of its result: no struct can
// take such a name (structs start with a letter), and the script removes
// them when done.
inline constexpr char kPrefixe[] = "%foncnum_";

// _x1, _y1...: the helpers of the script's functions start with "_", which
// no struct's name can, so they never hide one.
std::string auxiliaire(const char* nom, std::size_t k);

}  // namespace scilab

#endif
