// Doubles as text without floating-point std::to_chars (missing from libc++
// before macOS 13.3): the same bytes, from snprintf and strtod.
#ifndef FONCNUM_ECRITURE_NOMBRESPORTABLES_H
#define FONCNUM_ECRITURE_NOMBRESPORTABLES_H

namespace nombres {

// v as std::to_chars(general, 6) writes it, which is printf's %.6g, with a
// point whatever the locale. Finite v only; needs 16 bytes. The new end.
char* general6(char* debut, double v);

// v as std::to_chars writes it by default: the fewest digits that read back
// as v, in fixed or scientific notation, whichever is shorter (fixed on a
// tie). Finite v only; needs 25 bytes. The new end.
char* plusCourt(char* debut, double v);

}  // namespace nombres

#endif
