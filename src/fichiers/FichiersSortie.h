// The funnel of every export: checks the names, writes each file whole or
// not at all, and reports the outcome on the console.
#ifndef FONCNUM_FICHIERS_FICHIERSSORTIE_H
#define FONCNUM_FICHIERS_FICHIERSSORTIE_H

#include <functional>
#include <ostream>
#include <string>

#include "fichiers/NomsFichiers.h"

namespace fichiers {

// Fills an open file.
using Remplissage = std::function<void(std::ostream&)>;

// Whether the language that reads the files can open that name; when not,
// it has said why on standard error.
using RegleDesNoms = std::function<bool(const std::string&)>;

// Writes the script nom, replacing any previous file only once the new one
// is complete. Refused, before anything is written, for a name holding a
// NUL byte (which no file can carry) or one the rule refuses. Prints "fichier
// fini" when it was written; otherwise one message on standard error, and the
// previous file is as it was. True when all went well.
bool exporter(const std::string& nom, const RegleDesNoms& regle,
              const Remplissage& script);

// Writes the .bin file, then the script, both or neither: each previous
// file is replaced only once both new ones are complete. Refused, before
// anything is written, when the .bin file belongs to another script still
// beside it (f.sci and f.sce both name f.bin), or for a script's name
// exporter refuses. Reports as exporter does.
bool exporterAvecBinaire(const NomsBinaires& noms, const RegleDesNoms& regle,
                         const Remplissage& binaire, const Remplissage& script);

}  // namespace fichiers

#endif
