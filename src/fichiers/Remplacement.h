// A file written whole or not at all: into a temporary beside its target,
// which takes the target's place only once complete.
#ifndef FONCNUM_FICHIERS_REMPLACEMENT_H
#define FONCNUM_FICHIERS_REMPLACEMENT_H

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace fichiers {

// Until remplacer() succeeds the target is left exactly as it was, and the
// destructor removes the temporary. A target that is a device or a pipe
// has no temporary: it is written directly, as before; so are the
// process's own streams by name (/dev/stdout, /dev/stderr, /dev/fd/N,
// /proc/self/fd/N), at their end, whatever they point to, a file
// included. A symbolic link to a file replaces the file it points to.
class Remplacement {
  public:
    enum class Mode { texte, binaire };

    Remplacement(const std::string& cible, Mode mode);
    Remplacement(const Remplacement&) = delete;
    Remplacement& operator=(const Remplacement&) = delete;
    virtual ~Remplacement();

    // False when the target cannot be replaced: no name, a directory, a file
    // that cannot be written, a directory that takes no new file.
    bool ouvert() const;
    std::ostream& flux();
    // Closes the file; true when every byte reached it.
    bool fermer();
    // Puts the complete file in the target's place; true when done.
    bool remplacer();

  private:
    std::filesystem::path cible;
    std::filesystem::path temporaire;  // empty when written directly
    std::ofstream fichier;
    bool pret = false;
    bool remplace = false;
};

}  // namespace fichiers

#endif
