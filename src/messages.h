// The console messages of the library.
#ifndef FONCNUM_MESSAGES_H
#define FONCNUM_MESSAGES_H

#include <cstddef>
#include <string>

// Every console text of the library, each written in one place.
namespace messages {

// Fatal reports: the text on standard output, then exit status 1.
[[noreturn]] void donneesIncompatibles();
[[noreturn]] void nombreDePointsInvalide();

// Export errors: the text and a line end on standard error, in one write.
void erreurOuverture();
void erreurEcriture();

// Export refused before any file is written: a name no file can carry (a
// NUL byte; on Windows, bytes that are not UTF-8), or a data file that
// belongs to another script still beside it.
void nomDeFichierAvecOctetNul(const std::string& nom);
void nomDeFichierPasUtf8(const std::string& nom);
void donneesDUnAutreScript(const std::string& donnees,
                           const std::string& script);

// "fichier fini" on standard output, flushed.
void fichierFini();

// Figures refused before any file is written: the text and a line end on
// standard error, naming the curve when one is at fault.
void figureVide();
void nomDeCourbeInvalide(const std::string& nom);
void nomDeCourbeReserve(const std::string& nom);
void nomDeCourbeEnDouble(const std::string& nom);
void cadreInvalide();
void figureSansChamp();
void champTropPetit(const std::string& nom, std::size_t nx, std::size_t ny);
void courbeInvalide(const std::string& nom, std::size_t abscisses,
                    std::size_t ordonnees);
// A text that a Scilab string cannot hold: the title, an axis's label
// (axe is 'x' or 'y'), a curve's legend.
void titreAvecOctetNul();
void etiquetteAvecOctetNul(char axe);
void legendeAvecOctetNul(const std::string& nom);

}  // namespace messages

#endif
