// Output files of the exports: the names first, then each file written
// whole or not at all, and the outcome reported.
#ifndef FONCNUM_FICHIERSSORTIE_H
#define FONCNUM_FICHIERSSORTIE_H

#include <functional>
#include <ostream>
#include <string>

namespace fichiers {

// Fills an open file.
using Remplissage = std::function<void(std::ostream&)>;

// The two files of a binary export, named before anything is written. The
// data go beside the script: grand.bin for grand.sci, grand.v2.bin for
// grand.v2.sci, grand.bin for grand, and *.bin.bin for a script itself
// called *.bin (any case), so that the data never overwrite it.
struct NomsBinaires {
    std::string script;   // as given
    std::string donnees;  // in the script's directory
    std::string scriptSansDossier;
    std::string donneesSansDossier;
};
NomsBinaires nomsBinaires(const std::string& nomScript);

// Writes the script nom, replacing any previous file only once the new one
// is complete. Prints "fichier fini" when it was written; otherwise one
// message on standard error, and the previous file is as it was. True when
// all went well.
bool exporter(const std::string& nom, const Remplissage& script);

// Writes the data, then the script, both or neither: each previous file is
// replaced only once both new ones are complete. Refused, before anything is
// written, when the data file belongs to another script still beside it
// (f.sci and f.sce both name f.bin). Reports as exporter does.
bool exporterAvecDonnees(const NomsBinaires& noms, const Remplissage& donnees,
                         const Remplissage& script);

}  // namespace fichiers

#endif
