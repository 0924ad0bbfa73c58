// Leftovers of killed exports found and removed, never a live one's.
#include "fichiers/Restes.h"

#include <system_error>
#include <type_traits>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace fichiers {

// Sweeps a directory for temporaries whose export has ended. enleverLesRestes lists the entries
// and nomDeReste keeps those with the exact form of a temporary's name. enlever then deletes a
// file only if no running export holds it, which it learns from the lock on POSIX and from the
// refused deletion on Windows. Failures are passed over in silence, so a leftover may simply stay.
bool nomDeReste(const std::string& nom) {
    const std::string debut = ".foncnum-";
    const std::size_t chiffres = debut.size() + 16;
    if (nom.compare(0, debut.size(), debut) != 0 || nom.size() <= chiffres) {
        return false;
    }
    for (std::size_t k = debut.size(); k < chiffres; ++k) {
        const char c = nom[k];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    const std::string fin = nom.substr(chiffres);
    return fin == ".tmp" || fin == ".verrou";
}

namespace {

void enlever(const fs::path& chemin) {
#ifdef _WIN32
    DeleteFileW(chemin.c_str());
#else
    // O_NONBLOCK keeps a pipe bearing such a name from blocking the open; O_NOFOLLOW refuses a
    // symbolic link.
    const int fd =
        ::open(chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return;
    struct stat ouvert, nomme;
    // The check after the lock: the name still the file locked.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &ouvert) == 0 &&
        S_ISREG(ouvert.st_mode) && ::lstat(chemin.c_str(), &nomme) == 0 &&
        ouvert.st_dev == nomme.st_dev && ouvert.st_ino == nomme.st_ino) {
        ::unlink(chemin.c_str());
    }
    ::close(fd);
#endif
}

}  // namespace

void enleverLesRestes(const fs::path& dossier) {
    std::error_code erreur;
    // A target given without a directory has an empty parent path, which stands for the current
    // one.
    fs::directory_iterator it(dossier.empty() ? fs::path(".") : dossier,
                              erreur);
    for (; !erreur && it != fs::directory_iterator(); it.increment(erreur)) {
        const fs::path& chemin = it->path();
        // Code units, ASCII only: no other name is taken for one of ours.
        const fs::path::string_type unites = chemin.filename().native();
        std::string nom;
        for (const auto c : unites) {
            const auto u =
                static_cast<std::make_unsigned_t<fs::path::value_type>>(c);
            if (u == 0 || u >= 0x80) break;
            nom += static_cast<char>(u);
        }
        // A name cut short by the break above differs in length here and is skipped.
        if (nom.size() != unites.size() || !nomDeReste(nom)) continue;
        enlever(chemin);
    }
}

}  // namespace fichiers
