// A file written whole or not at all: into a temporary beside its target,
// which takes the target's place only once complete.
#ifndef FONCNUM_FICHIERS_REMPLACEMENT_H
#define FONCNUM_FICHIERS_REMPLACEMENT_H

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "fichiers/TamponFichier.h"

namespace fichiers {

// Until remplacer() succeeds the target is left exactly as it was, and the
// destructor removes the temporary. Where the system offers it (Linux), the
// temporary has no name until it is complete, so that nothing of it
// outlives a killed process; elsewhere it is a hidden .foncnum-*.tmp file,
// locked while written (on Windows, held open until renamed through its
// own handle), which the next export into the directory removes once its
// process has ended (fichiers/Restes.h). A target that is a
// device or a pipe has no temporary: it is written directly, as before; so
// are the process's own streams by name (/dev/stdout, /dev/stderr,
// /dev/fd/N, /proc/self/fd/N), at their end, whatever they point to, a
// file included. A symbolic link to a file replaces the file it points to.
class Remplacement {
  public:
    enum class Mode { texte, binaire };

    Remplacement(const std::string& cible, Mode mode);
    Remplacement(const Remplacement&) = delete;
    Remplacement& operator=(const Remplacement&) = delete;
    ~Remplacement();

    // True for a name written in place rather than replaced: the process's
    // own streams, and whatever exists there that is neither a regular
    // file nor a directory.
    static bool ecritEnPlace(const std::string& cible);

    // False when the target cannot be replaced: no name, a directory, a file
    // that cannot be written, a directory that takes no new file.
    bool ouvert() const;
    std::ostream& flux();
    // Closes the file, which a replacement first puts on the disk (a crash
    // after the rename then finds it whole); true when every byte reached
    // it.
    bool fermer();
    // Readies the complete file to take the target's place: gives it its
    // name and, with garder, keeps the previous file aside for retablir().
    // True when done.
    bool preparer(bool garder);
    // Puts the file readied in the target's place; true when done.
    bool remplacer();
    // After remplacer(true), when a later step failed: the previous file
    // back in the target's place, or the new one removed where there was
    // none. True when done.
    bool retablir();
    // The file replaced, symbolic links followed.
    const std::filesystem::path& chemin() const;
    // Once the renames are done: the directory that holds fichier put on
    // the disk with its new entries (POSIX; Windows renames through the
    // file's handle, its own journal). Best effort: the files are in place
    // whatever it says.
    static void ancrer(const std::filesystem::path& fichier);

  private:
    bool creerTemporaire(const std::filesystem::path& dossier, Mode mode);
    bool nommer();

    std::filesystem::path cible;
    std::filesystem::path temporaire;  // empty while the temporary is unnamed
    std::filesystem::path ancien;      // the previous file, kept aside
    std::unique_ptr<TamponFichier> tampon;
    std::ostream sortie{nullptr};
    int garde = -1;        // a descriptor on the temporary, locked (POSIX)
    int gardeAncien = -1;  // the same on the previous file kept aside
    bool anonyme = false;  // the temporary has no name yet
    bool direct = false;
    bool pret = false;
    bool remplace = false;
    bool sansAncien = false;  // nothing was there before remplacer(true)
};

}  // namespace fichiers

#endif
