// Scripts kept whole under tests/attendus/, and what a written script is
// compared to them by.
#ifndef FONCNUM_TESTS_SCRIPTS_GARDES_H
#define FONCNUM_TESTS_SCRIPTS_GARDES_H

#include <string>

// The script with the 16 bytes of its data file's mark drawn at random at
// each export (bytes 9 to 24 of the list its loader checks) written X; a
// script without such a list as it is.
std::string sansIdentite(std::string script);

// What a loader checks its data file by, taken out of its text: the bytes
// of the mark (the list or(_marque<>[...])), how many it reads, and the
// file's size; each written X in texte. The text can then be compared
// whatever the length of the names the mark holds, and the mark with the
// data file's own.
struct MarqueDuChargeur {
    std::string texte;
    std::string octets;
    std::string nombreLu;
    std::string tailleDuFichier;
};
MarqueDuChargeur sansMarque(const std::string& script);

// Compares ecrit with the kept script tests/attendus/nom (kept with LF line
// ends, compared with the platform's); fails the test, naming the file, when
// they differ or it is missing. With FONCNUM_ECRIRE_ATTENDUS=1 set, writes
// ecrit there instead, after a deliberate change, and skips the test.
void comparerAuScriptGarde(const std::string& ecrit, const std::string& nom);

#endif
