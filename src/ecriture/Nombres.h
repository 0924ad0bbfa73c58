// Finite doubles as text, with a point whatever the locale: six significant
// digits, or the shortest form that reads back as the same double.
#ifndef FONCNUM_ECRITURE_NOMBRES_H
#define FONCNUM_ECRITURE_NOMBRES_H

#include <cstddef>

namespace nombres {

// Longest text of each form: "-2.22507e-308", "-2.2250738585072014e-308".
inline constexpr std::size_t kLongueurMaxSixChiffres = 16;
inline constexpr std::size_t kLongueurMaxExact = 24;

// v as printf's %.6g writes it (std::to_chars(general, 6)). Finite v only;
// needs kLongueurMaxSixChiffres bytes. The new end.
char* sixChiffres(char* debut, double v);
// v in the fewest digits that read back as v, fixed or scientific,
// whichever is shorter (std::to_chars's default; so -0 as -0). Finite v
// only; needs kLongueurMaxExact bytes. The new end.
char* exact(char* debut, double v);

}  // namespace nombres

#endif
