// The exact bytes the library and the demonstration must write.
#ifndef FONCNUM_TESTS_TEXTES_ATTENDUS_H
#define FONCNUM_TESTS_TEXTES_ATTENDUS_H

#include <cstddef>
#include <string>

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

// The lines, with LF line ends, with which a loader's function finds its
// data file beside the running script, reads its doubles (the lines
// lectures), and checks the file's size, its mark (the bytes marque) and
// the checksum that the mark's first 8 bytes hold, the names given as
// Scilab literals. The doubles fit in one block of words, unless the lines
// that sum the words' blocks are given (blocs).
inline std::string lectureMarquee(const std::string& litteralScript,
                                  const std::string& litteralDonnees,
                                  const std::string& lectures,
                                  std::size_t nDoubles,
                                  const std::string& marque,
                                  const std::string& blocs = "") {
    std::string octets;
    for (char c : marque) {
        octets += " " + std::to_string(static_cast<unsigned char>(c));
    }
    const auto mot = [&](std::size_t debut) {
        unsigned long n = 0;
        for (std::size_t k = 4; k-- > 0;) {
            n = n << 8 | static_cast<unsigned char>(marque[debut + k]);
        }
        return "uint32(" + std::to_string(n) + ")";
    };
    const std::string etrangeres =
        "error(\"foncnum : donn\xC3\xA9"
        "es d''un autre export, ou ab\xC3\xAEm\xC3\xA9"
        "es : \"+_chemin);\n";
    const std::string mots = std::to_string(2 * nDoubles);
    const std::string somme =
        nDoubles == 0 ? "  mclose(_fd);\n"
                      : "  try\n"
                        "    mseek(0,_fd);\n" +
                            (blocs.empty() ? "    _n=sum(mgeti(" + mots +
                                                 ",\"uil\",_fd),\"native\");\n"
                                                 "    _s=[_n _n];\n"
                                           : blocs) +
                            "  catch\n"
                            "    _s=[];\n"
                            "  end\n"
                            "  mclose(_fd);\n"
                            "  if or(_s<>[" +
                            mot(0) + " " + mot(4) + "]) then\n    " +
                            etrangeres + "  end\n";
    return "  try\n"
           "    _dossier=get_absolute_file_path(" +
           litteralScript +
           ");\n"
           "    "
           "_dossier=part(_dossier,1:max(strindex(_dossier,[\"/\",\"\\\"])));\n"
           "  catch\n"
           "    _dossier=\"\";\n"
           "    [_u,_t,_n]=file();\n"
           "    _n=_n(:)';\n"
           "    for _c=_n($:-1:1)\n"
           "      _p=strindex(_c,[\"/\",\"\\\"]);\n"
           "      if _p<>[] then\n"
           "        [_fd,_e]=mopen(part(_c,1:max(_p))+" +
           litteralDonnees +
           ",\"rb\");\n"
           "        if _e==0 then\n"
           "          mclose(_fd);\n"
           "          _dossier=part(_c,1:max(_p));\n"
           "          break;\n"
           "        end\n"
           "      end\n"
           "    end\n"
           "  end\n"
           "  _chemin=_dossier+" +
           litteralDonnees +
           ";\n"
           "  [_fd,_e]=mopen(_chemin,\"rb\");\n"
           "  if _e<>0 then\n"
           "    error(\"foncnum : donn\xC3\xA9"
           "es introuvables : \"+_chemin);\n"
           "  end\n" +
           lectures + "  _marque=mget(" + std::to_string(marque.size()) +
           ",\"uc\",_fd);\n"
           "  _i=fileinfo(_chemin);\n"
           "  if _i(1)<>" +
           std::to_string(8 * nDoubles + marque.size()) + " | or(_marque<>[" +
           octets +
           " ]) then\n"
           "    mclose(_fd);\n"
           "    " +
           etrangeres + "  end\n" + somme;
}

// The demonstration's test.sci, with LF line ends.
inline constexpr char kScriptDemo[] =
    "  x=[ -1 -0.8 -0.6 -0.4 -0.2 0 0.2 0.4 0.6 0.8 1 ];\n"
    "  y=[ 1 0.64 0.36 0.16 0.04 0 0.04 0.16 0.36 0.64 1 ];\n"
    "  plot2d(x,y);\n";

#endif
