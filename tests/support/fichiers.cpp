// Files for the tests: temporary directories, whole files, hostile
// destinations.
#include "fichiers.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

// Gives the tests temporary directories, whole files read and written, and the reason why a
// hostile destination cannot be made on this machine. DossierTemporaire owns its directory from
// constructor to destructor, and its operator/ hands out UTF-8 strings that chemin turns back into
// paths, so chemin and texteUtf8 must stay inverses. instantane records a directory's contents as
// a map, so that two states can be compared. The two sans functions return an empty string when
// the case can run.
DossierTemporaire::DossierTemporaire() {
    std::error_code erreur;
    const fs::path racine = fs::temp_directory_path(erreur);
    if (erreur) {
        std::fprintf(stderr,
                     "no temporary directory for the tests (TMPDIR): %s\n",
                     erreur.message().c_str());
        std::exit(1);
    }
    std::random_device alea;
    std::mt19937_64 generateur(alea());
    // Only a name already taken is worth another try.
    for (;;) {
        std::ostringstream nom;
        nom << "foncnum-" << std::hex << generateur();
        chemin_ = racine / nom.str();
        // False without an error means the directory was already there: another name is drawn,
        // since the destructor deletes whatever chemin_ names.
        if (fs::create_directory(chemin_, erreur)) return;
        if (erreur && erreur != std::errc::file_exists) {
            std::fprintf(stderr,
                         "cannot make a temporary directory for the tests, "
                         "%s: %s\n",
                         texteUtf8(chemin_).c_str(), erreur.message().c_str());
            std::exit(1);
        }
    }
}

DossierTemporaire::~DossierTemporaire() {
    std::error_code erreur;
    // Undoes interdireLEcriture, which would keep the contents from being removed. The error-code
    // forms report failures without throwing from a destructor.
    fs::permissions(chemin_, fs::perms::owner_all, fs::perm_options::add,
                    erreur);
    fs::remove_all(chemin_, erreur);
}

// Joined as narrow strings: a path would convert the name's bytes on
// Windows, and not back to the same bytes.
std::string DossierTemporaire::operator/(const std::string& nom) const {
    return texteUtf8(chemin_) + "/" + nom;
}

void DossierTemporaire::interdireLEcriture() const {
    // Replaces the permissions: the owner can still list and enter the directory, but not add or
    // remove names.
    fs::permissions(chemin_, fs::perms::owner_read | fs::perms::owner_exec);
}

std::string natif(std::string texte) {
#ifdef _WIN32
    // The search resumes past the pair just made: a\nb has its newline at 1, becomes a\r\nb, and
    // the next search starts at 3.
    for (std::size_t i = texte.find('\n'); i != std::string::npos;
         i = texte.find('\n', i + 2)) {
        texte.insert(i, 1, '\r');
    }
#endif
    return texte;
}

std::string commeCite(const std::string& chemin) {
    std::string cite;
    for (char c : chemin) {
        cite += c == '\\' ? std::string("\\x5C") : std::string(1, c);
    }
    return cite;
}

// On Windows a path built from a plain string takes the bytes in the system's code page, hence the
// UTF-8 forms; u8path serves where char8_t is missing.
fs::path chemin(const std::string& nom) {
#if defined(_WIN32) && defined(__cpp_char8_t)
    return fs::path(std::u8string(nom.begin(), nom.end()));
#elif defined(_WIN32)
    return fs::u8path(nom);
#else
    return fs::path(nom);
#endif
}

std::string texteUtf8(const fs::path& p) {
    // u8string gives std::string or std::u8string depending on the C++ standard; copying by
    // iterators suits both.
    const auto texte = p.u8string();
    return std::string(texte.begin(), texte.end());
}

std::string lireFichier(const std::string& nom) {
    // Binary keeps line ends as they are. A file that cannot be opened reads as empty.
    std::ifstream entree(chemin(nom), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(entree),
                       std::istreambuf_iterator<char>());
}

void ecrireFichier(const std::string& nom, const std::string& contenu) {
    std::ofstream sortie(chemin(nom), std::ios::binary);
    sortie << contenu;
}

std::map<std::string, std::string> instantane(const DossierTemporaire& d) {
    std::map<std::string, std::string> contenu;
    std::error_code erreur;
    for (fs::recursive_directory_iterator it(d.chemin(), erreur), fin;
         !erreur && it != fin; it.increment(erreur)) {
        const std::string nom =
            texteUtf8(it->path().lexically_relative(d.chemin()));
        // Tested before is_directory, which follows links and would record a link to a directory
        // as a directory.
        if (it->is_symlink(erreur)) {
            contenu[nom] =
                "lien vers " + texteUtf8(fs::read_symlink(it->path(), erreur));
        } else if (it->is_directory(erreur)) {
            contenu[nom] = "dossier";
        } else {
            contenu[nom] = lireFichier(texteUtf8(it->path()));
        }
    }
    return contenu;
}

std::string sansDisquePlein() {
#ifdef _WIN32
    return "no /dev/full on Windows";
#else
    std::string raison;
    std::error_code erreur;
    if (!fs::is_character_file("/dev/full", erreur)) {
        raison = fs::exists("/dev/full", erreur)
                     ? "/dev/full is not a character device"
                     : "no /dev/full device on this system";
    } else if (const int fd = open("/dev/full", O_WRONLY); fd < 0) {
        raison = "/dev/full cannot be opened for writing";
    } else {
        // Only a write refused for lack of space proves the device; errno is read before close can
        // change it.
        const bool refuse = write(fd, "x", 1) < 0 && errno == ENOSPC;
        close(fd);
        if (!refuse) raison = "/dev/full takes writes here";
    }
#ifdef __linux__
    // Part of every Linux system: a broken one is the machine's fault, and
    // said so, not a case quietly left out.
    if (!raison.empty()) {
        ADD_FAILURE() << raison
                      << ": the disk-full cases cannot run (something "
                         "replaced the device?)";
    }
#endif
    return raison;
#endif
}

std::string sansDossierEnLectureSeule() {
#ifdef _WIN32
    return "a read-only directory still takes new files on Windows";
#else
    return geteuid() == 0 ? "running as root, which permission bits do not stop"
                          : "";
#endif
}
