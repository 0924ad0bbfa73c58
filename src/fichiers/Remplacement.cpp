// Files replaced whole or not at all: a temporary, then a rename.
#include "fichiers/Remplacement.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <random>
#include <system_error>

#include "fichiers/NomsFichiers.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace fichiers {
namespace {

// Creates chemin, failing if anything is already there: no other file, nor
// a link planted in a shared directory, is ever written through. errno
// tells why it failed.
bool creerSeul(const fs::path& chemin) {
#ifdef _WIN32
    const int fd = _wopen(chemin.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY,
                          _S_IREAD | _S_IWRITE);
    if (fd < 0) return false;
    _close(fd);
#else
    // 0666 as any new file, less the umask.
    const int fd =
        open(chemin.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    close(fd);
#endif
    return true;
}

// A name no other export, in this process or another, is using.
std::string nomTemporaire() {
    static std::atomic<std::uint64_t> compteur{0};
    static const char kChiffres[] = "0123456789abcdef";
    std::random_device alea;
    const std::uint64_t n =
        (static_cast<std::uint64_t>(alea()) << 32 ^ alea()) +
        compteur.fetch_add(1) * 0x9E3779B97F4A7C15u;
    std::string nom = ".foncnum-";
    for (int k = 0; k < 16; ++k) {
        nom += kChiffres[(n >> (4 * k)) & 0xF];
    }
    return nom + ".tmp";
}

std::ios::openmode modeDOuverture(Remplacement::Mode mode) {
    return mode == Remplacement::Mode::binaire
               ? std::ios::out | std::ios::trunc | std::ios::binary
               : std::ios::out | std::ios::trunc;
}

// The process's own streams under their names (/dev/stdout, /dev/fd/1,
// /proc/self/fd/1...): whatever they point to, even a file, they are
// written in place, at their end, as a shell's redirection expects
// (prog /dev/stdout >> log appends, twice over).
bool fluxDuProcessus(const std::string& nom) {
#ifdef _WIN32
    (void)nom;
    return false;
#else
    return nom == "/dev/stdout" || nom == "/dev/stderr" ||
           nom.rfind("/dev/fd/", 0) == 0 || nom.rfind("/proc/self/fd/", 0) == 0;
#endif
}

}  // namespace

Remplacement::Remplacement(const std::string& nom, Mode mode)
    : cible(cheminNatif(nom)) {
    if (nom.empty() || !cible.has_filename()) {
        return;
    }
    if (fluxDuProcessus(nom)) {
        fichier.open(cible,
                     (modeDOuverture(mode) & ~std::ios::trunc) | std::ios::app);
        pret = fichier.is_open();
        return;
    }
    std::error_code erreur;
    if (fs::is_symlink(fs::symlink_status(cible, erreur))) {
        const fs::path vers = fs::canonical(cible, erreur);
        if (!erreur) cible = vers;
    }
    const fs::file_status etat = fs::status(cible, erreur);
    const bool existe = fs::exists(etat);
    if (existe) {
        if (fs::is_directory(etat)) {
            return;
        }
        if (!fs::is_regular_file(etat)) {
            fichier.open(cible, modeDOuverture(mode));
            pret = fichier.is_open();
            return;
        }
        // A file its owner made read-only stays as it is, as when it was
        // written in place.
        std::ofstream essai(cible, std::ios::out | std::ios::app);
        if (!essai) {
            return;
        }
    }
    const fs::path dossier = cible.parent_path();
    for (int essai = 0; essai < 100; ++essai) {
        const fs::path candidat = dossier / nomTemporaire();
        if (creerSeul(candidat)) {
            temporaire = candidat;
            break;
        }
        if (errno != EEXIST) {
            return;
        }
    }
    if (temporaire.empty()) {
        return;
    }
    if (existe) {
        fs::permissions(temporaire, etat.permissions(), erreur);
    }
    fichier.open(temporaire, modeDOuverture(mode));
    pret = fichier.is_open();
}

Remplacement::~Remplacement() {
    if (fichier.is_open()) {
        fichier.close();
    }
    if (!temporaire.empty() && !remplace) {
        std::error_code erreur;
        fs::remove(temporaire, erreur);
    }
}

bool Remplacement::ouvert() const { return pret; }

std::ostream& Remplacement::flux() { return fichier; }

bool Remplacement::fermer() {
    fichier.close();
    return !fichier.fail();
}

bool Remplacement::remplacer() {
    if (temporaire.empty()) {
        return pret;
    }
    std::error_code erreur;
    fs::rename(temporaire, cible, erreur);
    remplace = !erreur;
    return remplace;
}

}  // namespace fichiers
