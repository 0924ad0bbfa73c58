// A pair's lock: flock on POSIX, an unshared handle deleted on close on
// Windows; either way the system drops it with its process.
#include "fichiers/Verrou.h"

#include <chrono>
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
#include <thread>
#endif

#include "fichiers/NomsFichiers.h"
#include "messages/messages.h"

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

Verrou::Verrou(const std::filesystem::path& donnees)
    : chemin(donnees.parent_path() / nomPour(donnees.filename())) {
    // Denied access is brief while the last holder's file is deleted, and
    // lasting in a directory that takes no new file: two seconds at most.
    const auto debut = std::chrono::steady_clock::now();
    bool dit = false;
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
        // Held by another export of the pair: wait for it.
        if (erreur == ERROR_SHARING_VIOLATION && !dit &&
            std::chrono::steady_clock::now() - debut >=
                std::chrono::seconds(kSecondesAvantDeLeDire)) {
            messages::verrouAttendu(nomNatif(chemin));
            dit = true;
        }
        Sleep(1);
    }
}

Verrou::~Verrou() {
    if (poignee) CloseHandle(static_cast<HANDLE>(poignee));
}

bool Verrou::pris() const { return poignee != nullptr; }

#else

namespace {

// flock(LOCK_EX), said once when it has waited long enough.
int attendre(int d, const std::filesystem::path& chemin, bool& dit) {
    const auto debut = std::chrono::steady_clock::now();
    int r;
    while ((r = ::flock(d, LOCK_EX | LOCK_NB)) != 0 &&
           (errno == EWOULDBLOCK || errno == EINTR)) {
        if (std::chrono::steady_clock::now() - debut >=
            std::chrono::seconds(Verrou::kSecondesAvantDeLeDire)) {
            if (!dit) messages::verrouAttendu(nomNatif(chemin));
            dit = true;
            while ((r = ::flock(d, LOCK_EX)) != 0 && errno == EINTR) {
            }
            return r;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return r;
}

}  // namespace

Verrou::Verrou(const std::filesystem::path& donnees)
    : chemin(donnees.parent_path() / nomPour(donnees.filename())) {
    bool dit = false;
    for (;;) {
        const int d = ::open(chemin.c_str(),
                             O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (d < 0) return;
        const int r = attendre(d, chemin, dit);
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
