// Loaded with LD_PRELOAD: rename() fails with EIO at the ranks, counted
// from 1 in the process, that FONCNUM_RENOMMAGES_RATES lists ("2,3"), and
// does its work otherwise, after FONCNUM_RENOMMAGES_LENTS milliseconds, if
// set: what two processes do between their renames then overlaps. fsync()
// fails with EIO likewise at the ranks FONCNUM_SYNCHRONISATIONS_RATEES
// lists; close() of a file put on the disk so (a file an export wrote)
// closes it but reports EIO at the ranks FONCNUM_FERMETURES_RATEES lists,
// counted among those; with FONCNUM_SANS_O_TMPFILE=1, open() with
// O_TMPFILE fails as on a system without it (EOPNOTSUPP).
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// Whether the rank-th call is one the variable lists.
bool rate(const char* variable, int rang) {
    const char* rates = std::getenv(variable);
    const std::string liste = "," + std::string(rates ? rates : "") + ",";
    return liste.find("," + std::to_string(rang) + ",") != std::string::npos;
}

}  // namespace

namespace {

// The descriptors fsync was asked for, until closed.
constexpr int kDescripteurs = 1024;
std::atomic<bool> synchronise[kDescripteurs];

}  // namespace

extern "C" int fsync(int fd) {
    static std::atomic<int> rang{0};
    if (fd >= 0 && fd < kDescripteurs) synchronise[fd] = true;
    if (rate("FONCNUM_SYNCHRONISATIONS_RATEES", ++rang)) {
        errno = EIO;
        return -1;
    }
    using Fsync = int (*)(int);
    static const auto vrai = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    return vrai(fd);
}

extern "C" int close(int fd) {
    using Close = int (*)(int);
    static const auto vrai = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "close"));
    const bool ecrit = fd >= 0 && fd < kDescripteurs && synchronise[fd];
    if (ecrit) synchronise[fd] = false;
    const int r = vrai(fd);
    static std::atomic<int> rang{0};
    if (ecrit && rate("FONCNUM_FERMETURES_RATEES", ++rang)) {
        errno = EIO;
        return -1;
    }
    return r;
}

#ifdef O_TMPFILE
namespace {

template <typename Open>
int ouvrir(const char* symbole, const char* chemin, int drapeaux, mode_t mode) {
    const char* sans = std::getenv("FONCNUM_SANS_O_TMPFILE");
    if (sans && std::string(sans) == "1" &&
        (drapeaux & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    static const auto vrai = reinterpret_cast<Open>(dlsym(RTLD_NEXT, symbole));
    return vrai(chemin, drapeaux, mode);
}

}  // namespace

// open and open64 alike: the mode is there only with O_CREAT or O_TMPFILE.
#define FONCNUM_OUVRIR(symbole)                                         \
    extern "C" int symbole(const char* chemin, int drapeaux, ...) {     \
        mode_t mode = 0;                                                \
        if (drapeaux & (O_CREAT | O_TMPFILE)) {                         \
            va_list args;                                               \
            va_start(args, drapeaux);                                   \
            mode = static_cast<mode_t>(va_arg(args, int));              \
            va_end(args);                                               \
        }                                                               \
        return ouvrir<int (*)(const char*, int, ...)>(#symbole, chemin, \
                                                      drapeaux, mode);  \
    }
FONCNUM_OUVRIR(open)
FONCNUM_OUVRIR(open64)
#undef FONCNUM_OUVRIR
#endif

extern "C" int rename(const char* de, const char* vers) {
    static std::atomic<int> rang{0};
    if (rate("FONCNUM_RENOMMAGES_RATES", ++rang)) {
        errno = EIO;
        return -1;
    }
    if (const char* lents = std::getenv("FONCNUM_RENOMMAGES_LENTS")) {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::atoi(lents)));
    }
    using Rename = int (*)(const char*, const char*);
    static const auto vrai =
        reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    return vrai(de, vers);
}
