// The console messages of the library, each written in one place.
#include "messages/messages.h"

#include <cstdlib>
#include <iostream>
#include <ostream>

namespace messages {
namespace {

// Accented letters are ISO 8859-1 bytes: \xE9 is e acute, \xE0 is a grave.
[[noreturn]] void rapportFatal(const char* texte) {
    std::cout << texte;
    // Exit does not unwind the stack: destructors of the callers' local objects do not run, so
    // nothing here may count on them to finish a file or release a resource.
    std::exit(EXIT_FAILURE);  // flushes standard output
}

// The text and its line end in one write, so that two threads reporting at
// once never share a line.
void ecrireLigne(std::ostream& flux, std::string texte) {
    // The parameter is the function's own copy, so the line end is added without touching the
    // caller's string.
    texte += '\n';
    // An unformatted write with an explicit byte count: neither a field width left on the stream
    // nor a NUL byte in the text changes what goes out.
    flux.write(texte.data(), static_cast<std::streamsize>(texte.size()));
    // Standard output is usually buffered: without this flush, "fichier fini" could appear long
    // after the export ended. Standard error already flushes by default.
    flux.flush();
}

void erreurExport(const std::string& texte) { ecrireLigne(std::cerr, texte); }

// "courbe" or "champ", after "de ".
const char* nomDe(Element element) {
    // Whatever is not courbe reads as champ: an enumerator added to Element would be called a
    // champ until it gets its own case here.
    return element == Element::courbe ? "courbe" : "champ";
}

// A name between quotes, its bytes outside printable ASCII as \xNN
// so that no name can play with the terminal.
std::string cite(const std::string& nom) {
    static const char kChiffres[] = "0123456789ABCDEF";
    std::string texte = "\"";
    for (char c : nom) {
        // Where plain char is signed, a byte such as 0xE9 is negative, and shifting it would index
        // kChiffres below its start. The cast gives 233 instead.
        const auto octet = static_cast<unsigned char>(c);
        // The quote and the backslash are escaped too, so the closing quote is the only bare one
        // after the opening, and a backslash in the result can only begin an escape written here.
        if (octet < 0x20 || octet >= 0x7F || c == '"' || c == '\\') {
            texte += "\\x";
            // High half first, then low: 0xE9 gives index 14, 'E', then 9, '9', hence \xE9. A NUL
            // gives \x00, and an accented letter in UTF-8 takes two escapes, one for each byte.
            texte += kChiffres[octet >> 4];
            texte += kChiffres[octet & 0xF];
        } else {
            texte += c;
        }
    }
    // An empty name comes out as a bare pair of quotes, so the message still shows where the name
    // stands.
    return texte + "\"";
}

}  // namespace

void donneesIncompatibles() {
    // The literal is cut after \xE9 because a hexadecimal escape takes every hex digit that
    // follows: the 'e' of "es" would be read as part of it. The same cut is needed wherever a
    // letter from a to f comes next, as in "\xE9" "criture"; before other letters the escape ends
    // by itself.
    rapportFatal(
        "donn\xE9"
        "es incopatibles!\n");
}

void nombreDePointsInvalide() { rapportFatal("nombre de points invalide!\n"); }

void pointsInvalides(char axe) {
    // The explicit std::string makes + append the character; adding a char to a bare literal would
    // move its pointer instead.
    const std::string texte = std::string("points ") + axe +
                              " invalides (finis, strictement monotones)!\n";
    // The pointer stays valid for as long as it is used: rapportFatal never returns, and exit
    // leaves this function's local string alive.
    rapportFatal(texte.c_str());
}

void erreurOuverture() { erreurExport("Erreur \xE0 l'ouverture !"); }

void erreurEcriture() {
    erreurExport(
        "Erreur \xE0 l'\xE9"
        "criture !");
}

void fichierFini() { ecrireLigne(std::cout, "fichier fini"); }

void figureVide(Element element) {
    // Two whole sentences rather than nomDe, since the article changes with the noun: "aucune
    // courbe" but "aucun champ".
    erreurExport(element == Element::courbe
                     ? "figure vide : aucune courbe \xE0 tracer !"
                     : "figure vide : aucun champ \xE0 tracer !");
}

void plancheVide() {
    erreurExport("planche vide : aucune figure \xE0 tracer !");
}

void nomInvalide(Element element, const std::string& nom) {
    erreurExport(std::string("nom de ") + nomDe(element) +
                 " invalide : " + cite(nom) +
                 " (une lettre ASCII, puis des lettres, des chiffres ou _) !");
}

// The length printed is that of the whole name, in bytes, while at most its first 20 bytes are
// quoted; substr takes what there is when the name is shorter. Escapes can widen those 20 bytes to
// 80 characters. A cut inside a multibyte letter does no harm to the text, as cite writes each
// such byte separately.
void nomTropLong(Element element, const std::string& nom,
                 std::size_t longueurMax) {
    // The name's start only: it may run to megabytes.
    erreurExport(std::string("nom de ") + nomDe(element) +
                 " trop long : " + cite(nom.substr(0, 20)) + "... a " +
                 std::to_string(nom.size()) + " caract\xE8res (Scilab en lit " +
                 std::to_string(longueurMax) + " au plus) !");
}

void nomReserve(Element element, const std::string& nom) {
    erreurExport(std::string("nom de ") + nomDe(element) +
                 " r\xE9serv\xE9 : " + cite(nom) +
                 " est un mot-cl\xE9 de Scilab, un nom qu'il prot\xE8ge ou "
                 "une fonction que le script appelle !");
}

void nomEnDouble(Element element, const std::string& nom) {
    erreurExport(std::string("nom de ") + nomDe(element) +
                 " en double : " + cite(nom) + " !");
}

// The name must arrive as a std::string with its full length: one rebuilt from a C string would
// stop at the NUL. cite shows that byte as \x00 and goes on with what follows it.
void nomDeFichierAvecOctetNul(const std::string& nom) {
    erreurExport("nom de fichier invalide : " + cite(nom) +
                 " contient un octet nul !");
}

void nomDeFichierPasUtf8(const std::string& nom) {
    erreurExport("nom de fichier invalide : " + cite(nom) +
                 " n'est pas du texte UTF-8 !");
}

void nomDeFichierTropLong(const std::string& nom, std::size_t octets,
                          std::size_t maximum) {
    // The count is printed as the caller gives it, not measured from nom, so pass the very length
    // that was compared with the maximum.
    erreurExport("nom de fichier trop long : " + cite(nom) + " en a " +
                 std::to_string(octets) + " octets, le dossier en prend " +
                 std::to_string(maximum) + " !");
}

void nomDeFichierDeReste(const std::string& nom) {
    erreurExport("nom de fichier r\xE9serv\xE9 : " + cite(nom) +
                 " est celui d'un fichier temporaire d'export, que le "
                 "prochain export effacerait !");
}

void nomDeFichierAvecBarreInverse(const std::string& nom) {
    // The backslash at fault appears as its escape: a\b is shown as "a\x5Cb".
    erreurExport("nom de fichier invalide : " + cite(nom) +
                 " contient une barre oblique inverse, que Scilab lit comme "
                 "un s\xE9parateur !");
}

void binaireDUnAutreScript(const std::string& binaire,
                           const std::string& script) {
    erreurExport(
        "fichier de donn\xE9"
        "es d\xE9j\xE0 pris : " +
        cite(binaire) + " est celui de " + cite(script) +
        ", qui est toujours \xE0 c\xF4t\xE9 !");
}

void texteVolumineux(std::size_t valeurs, std::size_t limite) {
    // Only the number of values comes from the caller; the 10 s and 2 Go are fixed in the
    // sentence, so a change of limit means revising them here as well.
    erreurExport("export volumineux : " + std::to_string(valeurs) +
                 " valeurs \xE9"
                 "crites en texte, plus que les " +
                 std::to_string(limite) +
                 " que Scilab charge en 10 s et 2 Go ; exportScilabBin les "
                 "charge en moins d'une seconde.");
}

void pointsNonDessines(const std::string& courbe, std::size_t points,
                       std::size_t total) {
    const std::string sur = " sur " + std::to_string(total);
    // The parentheses are required, as + binds tighter than the conditional. Exactly one point
    // takes the singular, "1 point sur 200 n'est pas"; any other count, zero included, takes the
    // plural.
    erreurExport("la courbe " + courbe + " : " + std::to_string(points) +
                 (points == 1
                      ? " point" + sur +
                            " n'est pas dessin\xE9 (infini, ou nul ou "
                            "n\xE9gatif sur un axe logarithmique)."
                      : " points" + sur +
                            " ne sont pas dessin\xE9s (infinis, ou nuls ou "
                            "n\xE9gatifs sur un axe logarithmique)."));
}

void valeursNonDessinees(const std::string& champ, std::size_t valeurs,
                         std::size_t total, bool logarithmique) {
    const std::string sur = " sur " + std::to_string(total);
    // Singular and plural endings are both prepared, though one is used, because the adjectives
    // agree with the count. On a linear scale both are empty and the parenthesis holds just
    // "infinie" or "infinies".
    const std::string echelle = logarithmique
                                    ? ", ou nulle ou n\xE9gative sur une \xE9"
                                      "chelle "
                                      "logarithmique"
                                    : "";
    const std::string echelles =
        logarithmique ? ", ou nulles ou n\xE9gatives sur une \xE9"
                        "chelle "
                        "logarithmique"
                      : "";
    // With 3 values of 400 on a logarithmic scale, this reads "3 valeurs sur 400 ne sont pas
    // dessinées (infinies, ou nulles ou négatives sur une échelle logarithmique)."
    erreurExport("le champ " + champ + " : " + std::to_string(valeurs) +
                 (valeurs == 1 ? " valeur" + sur +
                                     " n'est pas dessin\xE9"
                                     "e (infinie" +
                                     echelle + ")."
                               : " valeurs" + sur +
                                     " ne sont pas dessin\xE9"
                                     "es (infinies" +
                                     echelles + ")."));
}

void champSansValeurFinie(const std::string& champ, bool logarithmique) {
    erreurExport("le champ " + champ + " n'a aucune valeur finie" +
                 (logarithmique ? " et positive" : "") +
                 " : son panneau reste vide.");
}

void pasUnFichierOrdinaire(const std::string& nom) {
    erreurExport(
        "fichier de donn\xE9"
        "es impossible : " +
        cite(nom) + " n'est pas un fichier ordinaire !");
}

void verrouImpossible(const std::string& verrou) {
    erreurExport("verrou impossible : " + cite(verrou) +
                 " ne peut pas \xEA"
                 "tre pris, rien n'est \xE9"
                 "crit !");
}

void verrouAttendu(const std::string& verrou) {
    // Nothing here remembers an earlier call: saying it once is up to the waiting code, which
    // keeps its flag dit in Verrou's constructor. The call returns at once and the wait resumes
    // there.
    erreurExport("en attente : " + cite(verrou) +
                 " est tenu par un autre export de ces fichiers, arr\xEAt\xE9 "
                 "ou en cours ; celui-ci attend qu'il le l\xE2"
                 "che.");
}

void animationVide(const std::string& nom) {
    erreurExport("champ vide : " + cite(nom) +
                 " n'a aucun point ou aucun instant !");
}

void tempsDifferents(const std::string& nom, const std::string& premier) {
    erreurExport("instants incompatibles : " + cite(nom) +
                 " n'a pas les instants de " + cite(premier) + " !");
}

void tempsInvalides(const std::string& nom) {
    erreurExport("instants invalides : " + cite(nom) +
                 " doit avoir un instant par \xE9tat, finis et strictement "
                 "croissants !");
}

void etatsIncompatibles(const std::string& nom) {
    erreurExport("\xE9tats incompatibles : les \xE9tats de " + cite(nom) +
                 " ne sont pas tous sur les noeuds du premier !");
}

void renduNonAnime(const std::string& nom) {
    erreurExport("rendu non anim\xE9 : " + cite(nom) +
                 " se dessine en carte ou en surface !");
}

void longueursDifferentes(const std::string& nom, const std::string& premier) {
    erreurExport("abscisses incompatibles : " + cite(nom) +
                 " n'a pas autant de points que " + cite(premier) + " !");
}

void dureeInvalide() {
    erreurExport(
        "dur\xE9"
        "e invalide : il faut un nombre de secondes fini et positif !");
}

void cadreInvalide() {
    erreurExport(
        "cadre invalide : il faut xmin < xmax et ymin < ymax, finis, et "
        "positifs sur un axe logarithmique !");
}

void tailleInvalide(int largeur, int hauteur, int coteMax) {
    // The lower bound 1 is part of the text while the upper one is passed in. Sizes are signed, so
    // a negative one is shown as it was given, such as -5 x 600.
    erreurExport("taille invalide : " + std::to_string(largeur) + " x " +
                 std::to_string(hauteur) + " pixels (de 1 \xE0 " +
                 std::to_string(coteMax) + " sur chaque c\xF4t\xE9) !");
}

void policeInvalide(int points, int pointsMax) {
    // Zero is described apart from the range because it is accepted, with a meaning of its own:
    // the font then follows the picture's size.
    erreurExport("police invalide : " + std::to_string(points) +
                 " points (de 1 \xE0 " + std::to_string(pointsMax) +
                 ", ou 0 pour suivre la taille de l'image) !");
}

void courbeInvalide(const std::string& nom, std::size_t abscisses,
                    std::size_t ordonnees) {
    // Both counts are shown because equal ones can be refused too: 0 and 0 agree, but at least one
    // point is needed.
    erreurExport("courbe invalide : " + cite(nom) + " a " +
                 std::to_string(abscisses) + " abscisses et " +
                 std::to_string(ordonnees) +
                 " ordonn\xE9"
                 "es (il en faut autant, et au moins une) !");
}

void normeSansFleches(const std::string& nom) {
    erreurExport(
        "couleurs par norme sans fl\xE8"
        "ches : aucun champ de fl\xE8"
        "ches ne s'appelle " +
        cite(nom) + " !");
}

void niveauxSansPanneau(const std::string& nom) {
    erreurExport(
        "niveaux sans panneau : aucun champ dessin\xE9 en niveaux ou en "
        "zones ne s'appelle " +
        cite(nom) + " !");
}

void niveauxInvalides(const std::string& nom) {
    // The range 1 to 100 is written into the text, unlike the limits passed to tailleInvalide, so
    // it has to be kept equal to the one the caller checks.
    erreurExport("niveaux invalides pour le champ " + cite(nom) +
                 " : des valeurs finies, ou un nombre de 1 \xE0 100 !");
}

void styleSansCourbe(const std::string& nom) {
    erreurExport("style sans courbe : aucune courbe ne s'appelle " + cite(nom) +
                 " !");
}

void couleurInconnue(const std::string& nom, const std::string& couleur) {
    // This list tells the user which colours exist: a colour added or removed where names are
    // recognised must be changed here too. The refused text goes through cite, which leaves a '#'
    // readable.
    erreurExport("couleur inconnue pour la courbe " + cite(nom) + " : " +
                 cite(couleur) +
                 " (noir, bleu, rouge, vert, orange, violet, gris, cyan, "
                 "magenta, jaune ou #RRGGBB) !");
}

void styleHorsLimites(const std::string& nom) {
    erreurExport("style invalide pour la courbe " + cite(nom) +
                 " : l'\xE9paisseur et la taille des marqueurs vont de 0 "
                 "\xE0 100 !");
}

namespace {

void texteInvalide(const std::string& sujet, Defaut defaut) {
    // Both endings fit a masculine or feminine subject, which lets the title, the labels and the
    // legends share them. The subject is inserted as it is, so a name inside it must already have
    // gone through cite.
    erreurExport("texte invalide : " + sujet +
                 (defaut == Defaut::octetNul ? " contient un octet nul !"
                                             : " n'est pas du texte UTF-8 !"));
}

}  // namespace

void titreInvalide(Defaut defaut) { texteInvalide("le titre", defaut); }

void etiquetteInvalide(char axe, Defaut defaut) {
    texteInvalide(std::string("l'\xE9tiquette de l'axe ") + axe, defaut);
}

void legendeInvalide(const std::string& nom, Defaut defaut) {
    // The message names the curve or field that carries the legend, and leaves out the faulty
    // legend text itself.
    texteInvalide("la l\xE9gende de " + cite(nom), defaut);
}

void courbe3DInvalide(const std::string& nom, std::size_t nx, std::size_t ny,
                      std::size_t nz) {
    erreurExport("courbe invalide : " + cite(nom) + " a " + std::to_string(nx) +
                 " x, " + std::to_string(ny) + " y et " + std::to_string(nz) +
                 " z (il en faut autant, et au moins un) !");
}

void vueInvalide() {
    erreurExport("vue invalide : il faut deux angles finis, en degr\xE9s !");
}

void courbeSansPanneau(const std::string& courbe, const std::string& panneau) {
    erreurExport("courbe sans panneau : " + cite(courbe) + " va sur " +
                 cite(panneau) +
                 ", qui n'est pas un champ dessin\xE9 \xE0 plat !");
}

void flechesIncompatibles(const std::string& nom) {
    erreurExport(
        "fl\xE8"
        "ches incompatibles : les deux composantes de " +
        cite(nom) + " ne sont pas sur les m\xEAmes noeuds !");
}

void champTropPetit(const std::string& nom, std::size_t nx, std::size_t ny) {
    // Both sizes are given, since one short axis is enough for a refusal: 1 x 50 has fifty points
    // but no second node along x.
    erreurExport("champ trop petit : " + cite(nom) + " a " +
                 std::to_string(nx) + " x " + std::to_string(ny) +
                 " points (il en faut au moins 2 sur chaque axe) !");
}

}  // namespace messages
