// Output files of the exports: opened, filled by a writer, closed, and any
// failure reported; and the names derived from a script's name.
#ifndef FONCNUM_FICHIERSSORTIE_H
#define FONCNUM_FICHIERSSORTIE_H

#include <functional>
#include <ostream>
#include <string>

namespace fichiers {

enum class Mode { texte, binaire };

// Creates or truncates nom, has ecrire fill it, closes it. Reports a failure
// to open, write or close on standard error; true when all went well.
bool ecrire(const std::string& nom, Mode mode,
            const std::function<void(std::ostream&)>& ecrire);

// The last component of a path.
std::string nomSansDossier(const std::string& chemin);

// grand.sci gives grand.bin, grand gives grand.bin; a script that is itself
// called *.bin gets *.bin.bin, so that the data never overwrites it.
std::string nomDeDonnees(const std::string& nomScript);

}  // namespace fichiers

#endif
