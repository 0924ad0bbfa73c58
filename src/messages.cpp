// The console messages of the library, each written in one place.
#include "messages.h"

#include <cstdlib>
#include <iostream>

namespace messages {
namespace {

// Accented letters are ISO 8859-1 bytes: \xE9 is e acute, \xE0 is a grave.
[[noreturn]] void rapportFatal(const char* texte) {
    std::cout << texte;
    std::exit(EXIT_FAILURE);  // flushes standard output
}

void erreurExport(const char* texte) { std::cerr << texte << std::endl; }

}  // namespace

void donneesIncompatibles() {
    rapportFatal(
        "donn\xE9"
        "es incopatibles!\n");
}

void nombreDePointsInvalide() { rapportFatal("nombre de points invalide!\n"); }

void erreurOuverture() { erreurExport("Erreur \xE0 l'ouverture !"); }

void erreurEcriture() {
    erreurExport(
        "Erreur \xE0 l'\xE9"
        "criture !");
}

void fichierFini() { std::cout << "fichier fini\n"; }

}  // namespace messages
