// The names of an export's files: the system's path for a name, the .bin
// file beside a script, and what a name must be to be used at all.
#ifndef FONCNUM_FICHIERS_NOMSFICHIERS_H
#define FONCNUM_FICHIERS_NOMSFICHIERS_H

#include <filesystem>
#include <string>

namespace fichiers {

// The name as the system's path: its bytes on POSIX, read as UTF-8 on
// Windows. The name must hold no NUL byte, and on Windows be valid UTF-8.
std::filesystem::path cheminNatif(const std::string& nom);
// The other way: a path as a name, its bytes on POSIX, UTF-8 on Windows.
std::string nomNatif(const std::filesystem::path& chemin);

// The process's own streams under their names (/dev/stdout, /dev/fd/1,
// /proc/self/fd/1...): whatever they point to, even a file, they are
// written in place, at their end, as a shell's redirection expects
// (prog /dev/stdout >> log appends, twice over).
bool fluxDuProcessus(const std::string& nom);

// Well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing above U+10FFFF.
bool utf8(const std::string& texte);

// The two files of a binary export, named before anything is written. The
// .bin file goes beside the script: grand.bin for grand.sci, grand.v2.bin
// for grand.v2.sci, grand.bin for grand, and *.bin.bin for a script itself
// called *.bin (any case), so that it never overwrites the script. A
// script's name that is a symbolic link to a file, or to no file yet,
// names the pair by that file, links followed (Scilab runs that file, and
// looks for the data beside it): lien.sci -> ../b/t.sci gives ../b/t.sci
// and ../b/t.bin. A link to anything else, or through one of the
// process's own streams, is left as given.
struct NomsBinaires {
    std::string script;   // as given, links followed
    std::string binaire;  // in the script's directory
    std::string scriptSansDossier;
    std::string binaireSansDossier;
};
NomsBinaires nomsBinaires(const std::string& nomScript);

}  // namespace fichiers

#endif
