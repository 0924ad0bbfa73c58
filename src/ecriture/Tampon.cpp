// Bytes to a stream through a buffer, doubles little-endian on any host.
#include "ecriture/Tampon.h"

#include <cstdint>
#include <cstring>

namespace ecriture {

// fin_ starts from tampon.get(), so tampon must stay declared before it in the class. The bytes
// waiting run from tampon.get() up to fin_.
Tampon::Tampon(std::ostream& flux)
    : sortie(flux), tampon(new char[kOctets]), fin_(tampon.get()) {}

Tampon::~Tampon() = default;

void Tampon::ecrire(std::string_view morceau) {
    while (!morceau.empty()) {
        // A piece larger than the room left is split: 100000 bytes into an empty buffer copy
        // 65536, flush, then copy the remaining 34464.
        std::size_t reste =
            kOctets - static_cast<std::size_t>(fin_ - tampon.get());
        if (reste == 0) {
            vider();
            reste = kOctets;
        }
        const std::size_t n = morceau.size() < reste ? morceau.size() : reste;
        std::memcpy(fin_, morceau.data(), n);
        fin_ += n;
        morceau.remove_prefix(n);
    }
}

char* Tampon::place(std::size_t n) {
    // A flush frees exactly kOctets, hence the bound on n.
    if (kOctets - static_cast<std::size_t>(fin_ - tampon.get()) < n) {
        vider();
    }
    return fin_;
}

void Tampon::doubles(const double* valeurs, std::size_t n) {
    const std::uint64_t un = 1;
    char premier;
    std::memcpy(&premier, &un, 1);
    if (premier == 1) {
        // A little-endian host: the doubles are already the bytes to write.
        vider();
        // Written straight from the array, past the buffer, which is emptied first so that earlier
        // bytes stay ahead of these.
        sortie.write(reinterpret_cast<const char*>(valeurs),
                     static_cast<std::streamsize>(n * sizeof(double)));
        return;
    }
    for (std::size_t k = 0; k < n; ++k) {
        char* p = place(8);
        std::uint64_t bits;
        std::memcpy(&bits, &valeurs[k], sizeof bits);
        for (int i = 0; i < 8; ++i) {
            *p++ = static_cast<char>((bits >> (8 * i)) & 0xFF);
        }
        avancer(p);
    }
}

void Tampon::vider() {
    sortie.write(tampon.get(), fin_ - tampon.get());
    fin_ = tampon.get();
}

}  // namespace ecriture
