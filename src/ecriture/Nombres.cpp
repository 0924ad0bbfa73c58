// Finite doubles as text: std::to_chars, or the same bytes without it.
#include "ecriture/Nombres.h"

#include <charconv>

#include "ecriture/NombresPortables.h"

namespace nombres {

char* sixChiffres(char* debut, double v) {
#ifdef FONCNUM_SANS_TO_CHARS
    return general6(debut, v);
#else
    return std::to_chars(debut, debut + kLongueurMaxSixChiffres, v,
                         std::chars_format::general, 6)
        .ptr;
#endif
}

char* exact(char* debut, double v) {
#ifdef FONCNUM_SANS_TO_CHARS
    return plusCourt(debut, v);
#else
    return std::to_chars(debut, debut + kLongueurMaxExact, v).ptr;
#endif
}

}  // namespace nombres
