// Writes Scilab source text and raw doubles to a stream, through a buffer.
#include "EcrivainScilab.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

// Gathers script text in a buffer of kTaille bytes and passes it to the stream when room runs out.
// fin marks the next free byte: appends advance it and vider brings it back to the start. The
// destructor writes nothing, so vider has to follow the last append or the tail stays in memory.
EcrivainScilab::EcrivainScilab(std::ostream& sortie)
    : sortie(sortie), tampon(new char[kTaille]), fin(tampon.get()) {}

EcrivainScilab::~EcrivainScilab() = default;

void EcrivainScilab::texte(std::string_view morceau) {
    while (!morceau.empty()) {
        // A piece longer than the room left is split: with 3 bytes free, 10 bytes go as 3, a
        // flush, then the rest.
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

// n must not exceed kTaille, since a flush frees no more than that.
void EcrivainScilab::reserver(std::size_t n) {
    if (kTaille - static_cast<std::size_t>(fin - tampon.get()) < n) {
        vider();
    }
}

void EcrivainScilab::espaceNombre(double v) {
    reserver(kLongueurMaxNombre + 1);
    *fin++ = ' ';
    fin = ecrireNombre(fin, v);
}

void EcrivainScilab::espaceNombreExact(double v) {
    reserver(kLongueurMaxExact + 1);
    *fin++ = ' ';
    fin = ecrireNombreExact(fin, v);
}

void EcrivainScilab::chaine(std::string_view texte) {
    std::string litteral = "\"";
    for (char c : texte) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
        // character without this cast.
        const auto octet = static_cast<unsigned char>(c);
        if (octet < 0x20 || octet == 0x7F) {
            // Closes the literal, joins the byte's code and reopens it: a, newline, b becomes
            // "a"+ascii(10)+"b".
            litteral += "\"+ascii(" + std::to_string(octet) + ")+\"";
        } else {
            // Either quote can end a Scilab string, so both are doubled.
            if (c == '"' || c == '\'') {
                litteral += c;
            }
            litteral += c;
        }
    }
    litteral += '"';
    this->texte(litteral);
}

void EcrivainScilab::binaire(const double* valeurs, std::size_t n) {
    const std::uint64_t un = 1;
    char premier;
    std::memcpy(&premier, &un, 1);
    if (premier == 1) {
        // A little-endian host: the doubles are already the bytes to write.
        vider();
        // This write bypasses the buffer, which had to be emptied first to keep the doubles after
        // the earlier text.
        sortie.write(reinterpret_cast<const char*>(valeurs),
                     static_cast<std::streamsize>(n * sizeof(double)));
        return;
    }
    for (std::size_t k = 0; k < n; ++k) {
        reserver(8);
        std::uint64_t bits;
        std::memcpy(&bits, &valeurs[k], sizeof bits);
        // Lowest byte first: 1.0, bits 0x3FF0000000000000, goes out as six zero bytes, then F0,
        // 3F.
        for (int i = 0; i < 8; ++i) {
            *fin++ = static_cast<char>((bits >> (8 * i)) & 0xFF);
        }
    }
}

void EcrivainScilab::vider() {
    sortie.write(tampon.get(), fin - tampon.get());
    fin = tampon.get();
}

namespace {

// %nan, %inf or -%inf at debut when v is not finite; the new end, or
// nullptr when v is finite.
char* nonFini(char* debut, double v) {
    // std::to_chars would write nan or inf without the % of Scilab's constants.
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
    return nullptr;
}

}  // namespace

char* EcrivainScilab::ecrireNombre(char* debut, double v) {
    if (char* fin = nonFini(debut, v)) {
        return fin;
    }
    // Six significant digits: 0.1234567 becomes 0.123457.
    return std::to_chars(debut, debut + kLongueurMaxNombre, v,
                         std::chars_format::general, 6)
        .ptr;
}

char* EcrivainScilab::ecrireNombreExact(char* debut, double v) {
    if (char* fin = nonFini(debut, v)) {
        return fin;
    }
    return std::to_chars(debut, debut + kLongueurMaxExact, v).ptr;
}
