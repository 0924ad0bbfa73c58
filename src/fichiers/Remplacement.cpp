// Files replaced whole or not at all: a temporary, then a rename.
#include "fichiers/Remplacement.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>
#include <vector>

#include "fichiers/NomsFichiers.h"
#include "fichiers/Restes.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace fichiers {
namespace {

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

fs::path suivreLien(fs::path chemin) {
    std::error_code erreur;
    if (fs::is_symlink(fs::symlink_status(chemin, erreur))) {
        const fs::path vers = fs::canonical(chemin, erreur);
        if (!erreur) return vers;
    }
    return chemin;
}

#ifdef _WIN32

// A new temporary, as a descriptor whose handle may delete and rename it
// and that no other process may delete while it is open (the clean-up of
// other exports, fichiers/Restes.h). -1 when it cannot be made; errno is
// EEXIST when the name is taken.
int creerTemporaireSeul(const fs::path& chemin, Remplacement::Mode mode) {
    const HANDLE h =
        CreateFileW(chemin.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ,
                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD erreur = GetLastError();
        errno = erreur == ERROR_FILE_EXISTS || erreur == ERROR_ALREADY_EXISTS
                    ? EEXIST
                    : EACCES;
        return -1;
    }
    const int texte = mode == Remplacement::Mode::binaire ? _O_BINARY : _O_TEXT;
    const int fd =
        _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | texte);
    if (fd < 0) CloseHandle(h);
    return fd;
}

// Renames the open file through its own handle, replacing the target.
bool renommerOuvert(int fd, const fs::path& vers) {
    const std::wstring nom = vers.native();
    std::vector<char> octets(sizeof(FILE_RENAME_INFO) +
                             nom.size() * sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(octets.data());
    info->ReplaceIfExists = TRUE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(nom.size() * sizeof(wchar_t));
    std::memcpy(info->FileName, nom.c_str(), nom.size() * sizeof(wchar_t));
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    return SetFileInformationByHandle(h, FileRenameInfo, info,
                                      static_cast<DWORD>(octets.size())) != 0;
}

int ouvrirEcriture(const fs::path& chemin, int options,
                   Remplacement::Mode mode) {
    const int texte = mode == Remplacement::Mode::binaire ? _O_BINARY : _O_TEXT;
    return _wopen(chemin.c_str(), _O_WRONLY | options | texte,
                  _S_IREAD | _S_IWRITE);
}

void fermerGarde(int&) {}

bool renommer(const fs::path& de, const fs::path& vers) {
    return MoveFileExW(de.c_str(), vers.c_str(), MOVEFILE_REPLACE_EXISTING) !=
           0;
}

bool lier(const fs::path& existant, const fs::path& nouveau) {
    return CreateHardLinkW(nouveau.c_str(), existant.c_str(), nullptr) != 0;
}

bool supprimer(const fs::path& chemin) {
    return DeleteFileW(chemin.c_str()) != 0;
}

#else

int ouvrirEcriture(const fs::path& chemin, int options, Remplacement::Mode) {
    // 0666 as any new file, less the umask.
    return ::open(chemin.c_str(), O_WRONLY | O_CLOEXEC | options, 0666);
}

void fermerGarde(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// A second descriptor on the file, locked: the clean-up of other exports
// leaves it alone (fichiers/Restes.h). suivre for /proc/self/fd/N, a link.
int garder(const std::string& chemin, bool suivre = false) {
    const int fd = ::open(chemin.c_str(),
                          O_RDONLY | O_CLOEXEC | (suivre ? 0 : O_NOFOLLOW));
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// True when the name still holds the file the descriptor is open on.
bool memeFichier(int fd, const fs::path& chemin) {
    struct stat ouvert, nomme;
    return ::fstat(fd, &ouvert) == 0 && ::lstat(chemin.c_str(), &nomme) == 0 &&
           ouvert.st_dev == nomme.st_dev && ouvert.st_ino == nomme.st_ino;
}

bool renommer(const fs::path& de, const fs::path& vers) {
    return ::rename(de.c_str(), vers.c_str()) == 0;
}

bool lier(const fs::path& existant, const fs::path& nouveau) {
    return ::link(existant.c_str(), nouveau.c_str()) == 0;
}

bool supprimer(const fs::path& chemin) { return ::unlink(chemin.c_str()) == 0; }

std::string descripteurParNom(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// In a directory with the sticky bit (/tmp) only the owner of a file, or
// of the directory, may replace it: the rename would fail, and the link to
// the previous file kept aside could then be removed by no one.
bool remplacable(const fs::path& cible) {
    struct stat fichier, dossier;
    const fs::path parent =
        cible.has_parent_path() ? cible.parent_path() : fs::path(".");
    if (::lstat(cible.c_str(), &fichier) != 0 ||
        ::stat(parent.c_str(), &dossier) != 0 || !(dossier.st_mode & S_ISVTX)) {
        return true;
    }
    const uid_t moi = ::geteuid();
    return moi == 0 || fichier.st_uid == moi || dossier.st_uid == moi;
}

#endif

}  // namespace

bool Remplacement::ecritEnPlace(const std::string& nom) {
    if (fluxDuProcessus(nom)) return true;
    std::error_code erreur;
    const fs::file_status etat = fs::status(cheminNatif(nom), erreur);
    return fs::exists(etat) && !fs::is_regular_file(etat) &&
           !fs::is_directory(etat);
}

Remplacement::Remplacement(const std::string& nom, Mode mode)
    : cible(cheminNatif(nom)) {
    if (nom.empty() || !cible.has_filename()) {
        return;
    }
    int fd = -1;
    if (fluxDuProcessus(nom)) {
#ifndef _WIN32
        fd = ouvrirEcriture(cible, O_CREAT | O_APPEND, mode);
#endif
        direct = true;
    } else {
        cible = suivreLien(cible);
        std::error_code erreur;
        const fs::file_status etat = fs::status(cible, erreur);
        const bool existe = fs::exists(etat);
        if (existe && fs::is_directory(etat)) {
            return;
        }
        if (existe && !fs::is_regular_file(etat)) {
#ifdef _WIN32
            fd = ouvrirEcriture(cible, _O_TRUNC, mode);
#else
            fd = ouvrirEcriture(cible, O_TRUNC, mode);
#endif
            direct = true;
        } else {
            if (existe) {
                // A file its owner made read-only, or immutable, stays as
                // it is, as when it was written in place.
#ifdef _WIN32
                const int essai = ouvrirEcriture(cible, _O_APPEND, mode);
                if (essai < 0) return;
                _close(essai);
#else
                if (!remplacable(cible)) return;
                const int essai = ouvrirEcriture(cible, O_APPEND, mode);
                if (essai < 0) return;
                ::close(essai);
#endif
            }
            const fs::path dossier = cible.parent_path();
            enleverLesRestes(dossier);
            creerTemporaire(dossier, mode);
            return;
        }
    }
    if (fd < 0) return;
    tampon = std::make_unique<TamponFichier>(fd);
    sortie.rdbuf(tampon.get());
    pret = true;
}

bool Remplacement::creerTemporaire(const fs::path& dossier, Mode mode) {
    const fs::path ici = dossier.empty() ? fs::path(".") : dossier;
    int fd = -1;
#if defined(O_TMPFILE)
    // Unnamed until complete: a killed export leaves nothing.
    fd = ::open(ici.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) {
        garde = garder(descripteurParNom(fd), true);
        if (garde < 0) {
            ::close(fd);
            fd = -1;
        } else {
            anonyme = true;
        }
    }
#endif
    for (int essai = 0; fd < 0 && essai < 100; ++essai) {
        const fs::path candidat = dossier / nomTemporaire();
        // Created alone: no other file, nor a link planted in a shared
        // directory, is ever written through.
#ifdef _WIN32
        fd = creerTemporaireSeul(candidat, mode);
#else
        fd = ouvrirEcriture(candidat, O_CREAT | O_EXCL, mode);
#endif
        if (fd < 0) {
            if (errno != EEXIST) return false;
            continue;
        }
#ifndef _WIN32
        // Removed by another export's clean-up before it was locked: take
        // another name.
        garde = garder(candidat.native());
        if (garde < 0 || !memeFichier(garde, candidat)) {
            fermerGarde(garde);
            ::close(fd);
            fd = -1;
            continue;
        }
#endif
        temporaire = candidat;
    }
    if (fd < 0) return false;
    // The previous file's permissions.
    std::error_code erreur;
    const fs::file_status etat = fs::status(cible, erreur);
    if (fs::is_regular_file(etat)) {
#ifdef _WIN32
        fs::permissions(temporaire, etat.permissions(), erreur);
#else
        ::fchmod(fd, static_cast<mode_t>(etat.permissions()));
#endif
    }
    tampon = std::make_unique<TamponFichier>(fd);
    sortie.rdbuf(tampon.get());
    pret = true;
    return true;
}

Remplacement::~Remplacement() {
    tampon.reset();
    if (!temporaire.empty() && !remplace) {
        supprimer(temporaire);
    }
    if (!ancien.empty()) {
        supprimer(ancien);
    }
    fermerGarde(garde);
    fermerGarde(gardeAncien);
}

bool Remplacement::ouvert() const { return pret; }

std::ostream& Remplacement::flux() { return sortie; }

bool Remplacement::fermer() {
    if (!tampon) return false;
    if (!direct && !tampon->synchroniser()) return false;
#ifdef _WIN32
    // Kept open until renamed through its handle: closed, the clean-up of
    // another export could delete it first.
    if (!temporaire.empty()) return true;
#endif
    return tampon->fermer();
}

void Remplacement::ancrer(const fs::path& fichier) {
#ifdef _WIN32
    (void)fichier;
#else
    const fs::path dossier =
        fichier.has_parent_path() ? fichier.parent_path() : fs::path(".");
    const int d = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) return;
    while (::fsync(d) != 0 && errno == EINTR) {
    }
    ::close(d);
#endif
}

const fs::path& Remplacement::chemin() const { return cible; }

// The unnamed temporary given a hidden name beside its target, for the
// rename.
bool Remplacement::nommer() {
#ifdef _WIN32
    return !temporaire.empty();
#else
    if (!anonyme) return !temporaire.empty();
    for (int essai = 0; essai < 100; ++essai) {
        const fs::path candidat = cible.parent_path() / nomTemporaire();
        if (::linkat(AT_FDCWD, descripteurParNom(garde).c_str(), AT_FDCWD,
                     candidat.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporaire = candidat;
            anonyme = false;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
#endif
}

bool Remplacement::preparer(bool garderAncien) {
    if (direct || !pret) {
        return pret;
    }
    if (garderAncien) {
        std::error_code erreur;
        const fs::file_status etat = fs::symlink_status(cible, erreur);
        sansAncien = !fs::exists(etat);
        if (fs::is_regular_file(etat)) {
            for (int essai = 0; essai < 100 && ancien.empty(); ++essai) {
                const fs::path candidat = cible.parent_path() / nomTemporaire();
                if (lier(cible, candidat)) {
                    ancien = candidat;
                } else if (errno != EEXIST) {
                    break;  // no links here: the previous file cannot return
                }
            }
#ifndef _WIN32
            if (!ancien.empty()) gardeAncien = garder(ancien.native());
#endif
        }
    }
    return nommer();
}

bool Remplacement::remplacer() {
    if (direct) {
        return pret;
    }
    if (temporaire.empty()) {
        return false;
    }
#ifdef _WIN32
    remplace = renommerOuvert(tampon->descripteur(), cible);
    // Closing after the rename: what was written was sent before it.
    const bool ferme = tampon->fermer();
    if (remplace) {
        temporaire.clear();
    }
    return remplace && ferme;
#else
    remplace = renommer(temporaire, cible);
    if (remplace) {
        temporaire.clear();
    }
    return remplace;
#endif
}

bool Remplacement::retablir() {
    if (!remplace) {
        return true;
    }
    if (!ancien.empty() && renommer(ancien, cible)) {
        ancien.clear();
        remplace = false;
        return true;
    }
    if (sansAncien && supprimer(cible)) {
        remplace = false;
        return true;
    }
    return false;
}

}  // namespace fichiers
