// What exports killed before their end left in a directory: temporaries
// and lock files, removed by the next export there.
#ifndef FONCNUM_FICHIERS_RESTES_H
#define FONCNUM_FICHIERS_RESTES_H

#include <filesystem>
#include <string>

namespace fichiers {

// True for the names of an export's temporaries and locks:
// .foncnum-<16 hex digits>.tmp or .verrou.
bool nomDeReste(const std::string& nom);

// Removes from the directory every such file that no live process holds:
// on POSIX, one that takes an exclusive lock at once (a writer holds one
// from its file's creation to its rename); on Windows, one that can be
// deleted (a writer's open file cannot). Any error leaves the file.
void enleverLesRestes(const std::filesystem::path& dossier);

}  // namespace fichiers

#endif
