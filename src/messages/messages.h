// Every console message of the library: the bottom layer, which includes
// nothing of the library.
#ifndef FONCNUM_MESSAGES_H
#define FONCNUM_MESSAGES_H

#include <cstddef>
#include <string>

// Every console text of the library, each written in one place.
namespace messages {

// What a figure holds, as its messages name it.
enum class Element { courbe, champ };

// Fatal reports: the text on standard output, then exit status 1.
[[noreturn]] void donneesIncompatibles();
[[noreturn]] void nombreDePointsInvalide();
// Nodes of a field's axis ('x' or 'y') not finite or not strictly monotone.
[[noreturn]] void pointsInvalides(char axe);

// Export errors: the text and a line end on standard error, in one write.
void erreurOuverture();
void erreurEcriture();

// Export refused before any file is written: a name no file can carry (a
// NUL byte) or that Scilab cannot open (bytes that are not UTF-8, a
// backslash outside Windows), a .bin file that
// belongs to another script still beside it, or a binary export's script
// that is no file.
void nomDeFichierAvecOctetNul(const std::string& nom);
void nomDeFichierPasUtf8(const std::string& nom);
void nomDeFichierAvecBarreInverse(const std::string& nom);
// A file name longer than its directory takes (255 bytes, most often),
// and one named like the temporaries and locks of an export, which the
// next export into the directory would remove.
void nomDeFichierTropLong(const std::string& nom, std::size_t octets,
                          std::size_t maximum);
void nomDeFichierDeReste(const std::string& nom);
void binaireDUnAutreScript(const std::string& binaire,
                           const std::string& script);
// A binary export whose script or data file is a device, a pipe, a stream
// or a directory: no pair can be there.
void pasUnFichierOrdinaire(const std::string& nom);
// A pair's lock that cannot be taken (a directory or another user's file
// at its name, a directory that takes no new file): the export fails.
void verrouImpossible(const std::string& verrou);
// An export that has waited a few seconds for its pair's lock, held by
// another export (running, or stopped): said once, then it waits on.
void verrouAttendu(const std::string& verrou);

// A text export written whole, but of more values than Scilab loads in
// 10 s and 2 GB (limite): the binary export named instead.
void texteVolumineux(std::size_t valeurs, std::size_t limite);

// Warnings after an export written whole: a curve's points that its
// picture leaves out (infinite, or not positive on a log axis), of total;
// a field's infinite values (and, on a logarithmic scale, those not
// positive), of total; a field with no finite (and positive) value,
// drawn as an empty panel.
void pointsNonDessines(const std::string& courbe, std::size_t points,
                       std::size_t total);
void valeursNonDessinees(const std::string& champ, std::size_t valeurs,
                         std::size_t total, bool logarithmique);
void champSansValeurFinie(const std::string& champ, bool logarithmique);

// "fichier fini" on standard output, flushed.
void fichierFini();

// Figures refused before any file is written: the text and a line end on
// standard error, naming the curve or field at fault.
void figureVide(Element element);
// A window of figures to which no figure was added.
void plancheVide();
void nomInvalide(Element element, const std::string& nom);
void nomReserve(Element element, const std::string& nom);
void nomTropLong(Element element, const std::string& nom,
                 std::size_t longueurMax);
void nomEnDouble(Element element, const std::string& nom);
void cadreInvalide();
// A picture's size outside 1 to coteMax pixels on either side.
void tailleInvalide(int largeur, int hauteur, int coteMax);
// A base font outside 0 to pointsMax points.
void policeInvalide(int points, int pointsMax);
void champTropPetit(const std::string& nom, std::size_t nx, std::size_t ny);
// A curve in space whose three lengths differ, or of no point.
void courbe3DInvalide(const std::string& nom, std::size_t nx, std::size_t ny,
                      std::size_t nz);
// A view whose angles are not finite.
void vueInvalide();
// A curve over a panel that is no field drawn flat (a surface, or none).
void courbeSansPanneau(const std::string& courbe, const std::string& panneau);
// The two components of arrows not on the same nodes.
void flechesIncompatibles(const std::string& nom);
// A field's contour levels refused: no contour panel of that name, no
// value or one not finite, a count outside 1 to 100.
void niveauxSansPanneau(const std::string& nom);
void niveauxInvalides(const std::string& nom);
// Arrows coloured by their norm that the figure does not have.
void normeSansFleches(const std::string& nom);
// A curve's style refused: its curve missing, its colour unknown, its
// width or marker size not a number from 0 to 100.
void styleSansCourbe(const std::string& nom);
void couleurInconnue(const std::string& nom, const std::string& couleur);
void styleHorsLimites(const std::string& nom);
// Animations refused: a field with no point or no time, on other times or
// of another length in x than the first one (premier), a duration that is
// not a positive number.
void animationVide(const std::string& nom);
void tempsDifferents(const std::string& nom, const std::string& premier);
void longueursDifferentes(const std::string& nom, const std::string& premier);
void dureeInvalide();
// Fields in motion refused: times not one per state, not finite or not
// strictly increasing; states not all on the first's nodes; a rendering
// that does not move (contour lines, filled regions).
void tempsInvalides(const std::string& nom);
void etatsIncompatibles(const std::string& nom);
void renduNonAnime(const std::string& nom);
void courbeInvalide(const std::string& nom, std::size_t abscisses,
                    std::size_t ordonnees);
// A text that a Scilab string cannot hold: the title, an axis's label
// (axe is 'x', 'y' or 'z'), the legend of a curve or field.
// What is wrong with it: a NUL byte, or bytes that are not UTF-8 (which
// Scilab shows as other letters).
enum class Defaut { octetNul, pasUtf8 };
void titreInvalide(Defaut defaut);
void etiquetteInvalide(char axe, Defaut defaut);
void legendeInvalide(const std::string& nom, Defaut defaut);

}  // namespace messages

#endif
