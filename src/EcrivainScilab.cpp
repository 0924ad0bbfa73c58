#include "EcrivainScilab.h"

#include <charconv>
#include <cmath>
#include <cstring>

EcrivainScilab::EcrivainScilab(std::ostream& sortie)
    : sortie(sortie), tampon(new char[kTaille]), fin(tampon.get()) {}

EcrivainScilab::~EcrivainScilab() = default;

void EcrivainScilab::texte(std::string_view morceau) {
    while (!morceau.empty()) {
        std::size_t place =
            kTaille - static_cast<std::size_t>(fin - tampon.get());
        if (place == 0) {
            vider();
            place = kTaille;
        }
        const std::size_t n = morceau.size() < place ? morceau.size() : place;
        std::memcpy(fin, morceau.data(), n);
        fin += n;
        morceau.remove_prefix(n);
    }
}

void EcrivainScilab::espaceNombre(double v) {
    if (kTaille - static_cast<std::size_t>(fin - tampon.get()) <
        kLongueurMaxNombre + 1) {
        vider();
    }
    *fin++ = ' ';
    fin = ecrireNombre(fin, v);
}

bool EcrivainScilab::vider() {
    sortie.write(tampon.get(), fin - tampon.get());
    fin = tampon.get();
    return static_cast<bool>(sortie);
}

char* EcrivainScilab::ecrireNombre(char* debut, double v) {
    if (std::isnan(v)) {
        std::memcpy(debut, "%nan", 4);
        return debut + 4;
    }
    if (std::isinf(v)) {
        const char* texte = v > 0 ? "%inf" : "-%inf";
        const std::size_t n = v > 0 ? 4 : 5;
        std::memcpy(debut, texte, n);
        return debut + n;
    }
    return std::to_chars(debut, debut + kLongueurMaxNombre, v,
                         std::chars_format::general, 6)
        .ptr;
}
