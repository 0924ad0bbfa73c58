// A pair's lock: flock on POSIX, an unshared handle deleted on close on
// Windows; either way the system drops it with its process.
#include "fichiers/Verrou.h"

#include <cstdint>
#include <string>
#include <type_traits>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace fichiers {

std::filesystem::path Verrou::nomPour(const std::filesystem::path& nom) {
    // FNV-1a over the name's code units: a short name whatever the
    // script's, the same in every process.
    std::uint64_t h = 0xCBF29CE484222325u;
    for (const auto c : nom.native()) {
        using Unite = std::make_unsigned_t<std::decay_t<decltype(c)>>;
        h = (h ^ static_cast<Unite>(c)) * 0x100000001B3u;
    }
    static const char kChiffres[] = "0123456789abcdef";
    std::string resultat = ".foncnum-";
    for (int k = 15; k >= 0; --k) resultat += kChiffres[(h >> (4 * k)) & 0xF];
    return resultat + ".verrou";
}

#ifdef _WIN32

Verrou::Verrou(const std::filesystem::path& script)
    : chemin(script.parent_path() / nomPour(script.filename())) {
    // Denied access is brief while the last holder's file is deleted, and
    // lasting in a directory that takes no new file: two seconds at most.
    for (int refus = 0; refus < 2000;) {
        const HANDLE h = CreateFileW(
            chemin.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
            OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
            nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            poignee = h;
            return;
        }
        const DWORD erreur = GetLastError();
        if (erreur == ERROR_ACCESS_DENIED) {
            ++refus;
        } else if (erreur != ERROR_SHARING_VIOLATION) {
            return;
        }
        // Held by another export of the script: wait for it.
        Sleep(1);
    }
}

Verrou::~Verrou() {
    if (poignee) CloseHandle(static_cast<HANDLE>(poignee));
}

bool Verrou::pris() const { return poignee != nullptr; }

#else

Verrou::Verrou(const std::filesystem::path& script)
    : chemin(script.parent_path() / nomPour(script.filename())) {
    for (;;) {
        const int d = ::open(chemin.c_str(),
                             O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (d < 0) return;
        int r;
        while ((r = ::flock(d, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (r != 0) {
            ::close(d);
            return;
        }
        // Removed by the export that held it, or by a clean-up, while this
        // one waited: the lock is on a file no one else will open.
        struct stat ouvert, nomme;
        if (::fstat(d, &ouvert) == 0 && ::stat(chemin.c_str(), &nomme) == 0 &&
            ouvert.st_dev == nomme.st_dev && ouvert.st_ino == nomme.st_ino) {
            fd = d;
            return;
        }
        ::close(d);
    }
}

Verrou::~Verrou() {
    if (fd < 0) return;
    ::unlink(chemin.c_str());
    ::close(fd);
}

bool Verrou::pris() const { return fd >= 0; }

#endif

}  // namespace fichiers
