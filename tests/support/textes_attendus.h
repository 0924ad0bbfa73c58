// The exact bytes the library and the demonstration must write.
#ifndef FONCNUM_TESTS_TEXTES_ATTENDUS_H
#define FONCNUM_TESTS_TEXTES_ATTENDUS_H

// The exact bytes that the library and the demonstration must write, spelled
// out here independently of the code that writes them. The accented letters
// are ISO 8859-1 bytes: \xE0 is a grave, \xE9 is e acute.

inline constexpr char kOuverture[] = "Erreur \xE0 l'ouverture !\n";
inline constexpr char kEcriture[] =
    "Erreur \xE0 l'\xE9"
    "criture !\n";
inline constexpr char kPointsInvalides[] = "nombre de points invalide!\n";
inline constexpr char kDonneesIncompatibles[] =
    "donn\xE9"
    "es incopatibles!\n";
inline constexpr char kPointsXInvalides[] =
    "points x invalides (finis, strictement monotones)!\n";
inline constexpr char kPointsYInvalides[] =
    "points y invalides (finis, strictement monotones)!\n";

// The errors that stop a binary script, as Scilab shows them (UTF-8),
// before the data file's path.
inline constexpr char kScilabIntrouvables[] =
    "foncnum : donn\xC3\xA9"
    "es introuvables : ";
inline constexpr char kScilabEtrangeres[] =
    "foncnum : donn\xC3\xA9"
    "es d'un autre export, ou ab\xC3\xAEm\xC3\xA9"
    "es : ";

// The demonstration's test.sci, with LF line ends.
inline constexpr char kScriptDemo[] =
    "  x=[ -1 -0.8 -0.6 -0.4 -0.2 0 0.2 0.4 0.6 0.8 1 ];\n"
    "  y=[ 1 0.64 0.36 0.16 0.04 0 0.04 0.16 0.36 0.64 1 ];\n"
    "  plot2d(x,y);\n";

#endif
