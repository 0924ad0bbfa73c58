// Files for the tests: temporary directories, reading and writing whole
// files, and destinations that refuse to be written.
#ifndef FONCNUM_TESTS_FICHIERS_H
#define FONCNUM_TESTS_FICHIERS_H

#include <filesystem>
#include <map>
#include <string>

// A fresh empty directory in the system's temporary directory (TMPDIR),
// removed with everything in it on destruction. When none can be made there
// (TMPDIR missing, unwritable, full), the test program ends at once with
// status 1, the path and the error on standard error: every test after it
// would fail the same way.
class DossierTemporaire {
  public:
    DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;
    ~DossierTemporaire();

    const std::filesystem::path& chemin() const { return chemin_; }
    // Path of a name inside the directory, as a string.
    std::string operator/(const std::string& nom) const;
    // Leaves the owner only read and search rights: no new file inside.
    void interdireLEcriture() const;

  private:
    std::filesystem::path chemin_;
};

// A text with the platform's line ends, as a text-mode stream writes it:
// CR LF on Windows, LF elsewhere.
std::string natif(std::string texte);

// Whole content of a file as bytes; empty when it cannot be read.
// Names are passed as the library takes them, as narrow strings, so that
// both read them the same way (on Windows, as UTF-8).
std::string lireFichier(const std::string& chemin);
void ecrireFichier(const std::string& chemin, const std::string& contenu);
// A path as the library's messages quote it: a backslash (a Windows
// separator) as \x5C.
std::string commeCite(const std::string& chemin);

// The path of such a name.
std::filesystem::path chemin(const std::string& nom);

// A path's name as UTF-8 bytes, in C++17 as in C++20 (where u8string() is
// a std::u8string).
std::string texteUtf8(const std::filesystem::path& p);

// Everything under the directory, by relative name: each file's bytes, a
// directory or a link as such. What a failed export must leave as it was.
std::map<std::string, std::string> instantane(const DossierTemporaire& d);

// Why /dev/full (a device that refuses every write), or a directory that
// refuses new files, cannot be used here; empty when it can. On Linux a
// missing or replaced /dev/full also fails the test, with its reason.
std::string sansDisquePlein();
std::string sansDossierEnLectureSeule();

#endif
