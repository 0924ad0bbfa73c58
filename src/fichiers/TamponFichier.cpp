// Buffered writes to a file descriptor, partial writes and interruptions
// included.
#include "fichiers/TamponFichier.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fichiers {
namespace {

// Gathers small writes in a 65536-byte buffer and sends them to a file descriptor that the object
// owns and closes. Flushing goes through vider, then ecrire, which repeats ecrireUneFois until
// every byte is taken. The first failed write sets echec, after which ecrire sends nothing more
// and reports failure, so an early error still shows in the result of fermer.
constexpr std::size_t kTaille = std::size_t{1} << 16;

long ecrireUneFois(int fd, const char* octets, std::size_t n) {
#ifdef _WIN32
    // _write takes an unsigned count and returns an int; ecrire's loop sends what lies beyond 1
    // GiB.
    const unsigned morceau = n > (1u << 30) ? (1u << 30) : unsigned(n);
    return _write(fd, octets, morceau);
#else
    return static_cast<long>(::write(fd, octets, n));
#endif
}

int synchroniserDescripteur(int fd) {
#ifdef _WIN32
    return _commit(fd);
#else
    int r;
    while ((r = ::fsync(fd)) != 0 && errno == EINTR) {
    }
    return r;
#endif
}

int fermerDescripteur(int fd) {
#ifdef _WIN32
    return _close(fd);
#else
    return ::close(fd);
#endif
}

}  // namespace

TamponFichier::TamponFichier(int descripteur)
    : fd(descripteur), tampon(kTaille) {
    setp(tampon.data(), tampon.data() + tampon.size());
}

TamponFichier::~TamponFichier() {
    // Closes without flushing: bytes still buffered are lost unless fermer or a flush came before.
    if (fd >= 0) fermerDescripteur(fd);
}

bool TamponFichier::ecrire(const char* octets, std::size_t n) {
    while (n > 0 && !echec) {
        const long ecrits = ecrireUneFois(fd, octets, n);
        if (ecrits < 0 && errno == EINTR) continue;
        // Zero bytes written counts as a failure too, or the loop might never end.
        if (ecrits <= 0) {
            echec = true;
            break;
        }
        octets += ecrits;
        n -= static_cast<std::size_t>(ecrits);
    }
    return !echec;
}

bool TamponFichier::vider() {
    // Counted before setp, which moves pptr back to the start.
    const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
    setp(tampon.data(), tampon.data() + tampon.size());
    return ecrire(tampon.data(), n);
}

TamponFichier::int_type TamponFichier::overflow(int_type c) {
    // Once emptied, the buffer has room for c; an eof only asks for the flush.
    if (!vider()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize TamponFichier::xsputn(const char* s, std::streamsize n) {
    if (n <= 0) return 0;  // s may then be null, which memcpy may not take
    const auto libre = static_cast<std::streamsize>(epptr() - pptr());
    if (n <= libre) {
        std::memcpy(pptr(), s, static_cast<std::size_t>(n));
        // n is at most the buffer's size here, so it fits pbump's int.
        pbump(static_cast<int>(n));
        return n;
    }
    // Large blocks (a data file's doubles) go straight to the file.
    if (!vider() || !ecrire(s, static_cast<std::size_t>(n))) return 0;
    return n;
}

int TamponFichier::sync() { return vider() ? 0 : -1; }

bool TamponFichier::envoyer() { return fd >= 0 && vider() && !echec; }

bool TamponFichier::synchroniser() {
    return envoyer() && synchroniserDescripteur(fd) == 0;
}

bool TamponFichier::fermer() {
    if (fd < 0) return false;
    const bool vide = vider();
    const bool ferme = fermerDescripteur(fd) == 0;
    // The descriptor is given up even when the flush or close failed, so the destructor cannot
    // close a number since reused; a second call returns false.
    fd = -1;
    return vide && ferme && !echec;
}

}  // namespace fichiers
