// Output files of the exports: opened, filled by a writer, closed, and the
// outcome reported; the data file named after its script.
#ifndef FONCNUM_FICHIERSSORTIE_H
#define FONCNUM_FICHIERSSORTIE_H

#include <functional>
#include <ostream>
#include <string>

namespace fichiers {

// Fills an open file.
using Remplissage = std::function<void(std::ostream&)>;
// Fills the script that loads the data, given both files' names without
// directory.
using Chargeur = std::function<void(std::ostream&, const std::string& script,
                                    const std::string& donnees)>;

// Creates or truncates the script nom and has script fill it. Prints
// "fichier fini" when it was written and closed, the error on standard
// error otherwise; true when all went well.
bool exporter(const std::string& nom, const Remplissage& script);

// Writes the data first, in binary, so that a script never names data that
// is not there: beside nomScript, as grand.bin for grand.sci or grand, and
// *.bin.bin for a script itself called *.bin, so that the data never
// overwrites it. Then the script, as exporter does; "fichier fini" only when
// both were written.
bool exporterAvecDonnees(const std::string& nomScript,
                         const Remplissage& donnees, const Chargeur& chargeur);

}  // namespace fichiers

#endif
