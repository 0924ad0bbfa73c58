// Text and data of the Scilab exports, written to any stream.
#include "ScriptsScilab.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "EcrivainScilab.h"
#include "MarqueDonnees.h"

namespace scripts {

void texte(std::ostream& sortie, const std::vector<double>& x,
           const std::vector<double>& y) {
    EcrivainScilab ecrivain(sortie);
    ecrivain.texte("  x=[");
    for (double v : x) {
        ecrivain.espaceNombre(v);
    }
    ecrivain.texte(" ];\n  y=[");
    for (double v : y) {
        ecrivain.espaceNombre(v);
    }
    ecrivain.texte(" ];\n  plot2d(x,y);\n");
    ecrivain.vider();
}

void donnees(std::ostream& sortie, const std::vector<double>& x,
             const std::vector<double>& y, const MarqueDonnees& marque) {
    EcrivainScilab ecrivain(sortie);
    ecrivain.binaire(x.data(), x.size());
    ecrivain.binaire(y.data(), y.size());
    ecrivain.texte(marque.octets());
    ecrivain.vider();
}

namespace {

// The loaders' function: a name no curve can take (curves start with a
// letter) and that the script removes whether loading worked or not.
constexpr char kChargeur[] = "%foncnum_charger";

// In the loader's function: _d the data file, found beside the running
// script, then the doubles read by lireDoubles from _f, checked against
// the mark and the file's size before anything leaves the function. Asked by
// the script's name first: Scilab 6.1 finds it under any directory, while the
// form without argument, which finds a renamed script, aborts Scilab when
// the path holds a letter outside ASCII. The named form matches the end of
// the running file's name (g.sci in big.sci gives the directory plus "bi"):
// what follows the last separator is dropped.
// The error that stops a loader, the data file's path after the text.
void arreter(EcrivainScilab& e, const char* texte) {
    e.texte("    error(");
    e.chaine(texte);
    e.texte("+_d);\n");
}

constexpr char kEtrangeres[] =
    "foncnum : donn\xC3\xA9"
    "es d'un autre export, ou ab\xC3\xAEm\xC3\xA9"
    "es : ";

template <typename LireDoubles>
void lireDonneesMarquees(EcrivainScilab& e, const MarqueDonnees& marque,
                         const std::string& nomDonnees, std::size_t nDoubles,
                         LireDoubles lireDoubles) {
    const std::string octets = marque.octets();
    e.texte("  try\n");
    e.texte("    _d=get_absolute_file_path(");
    e.chaine(marque.script);
    e.texte(");\n");
    e.texte("    _d=part(_d,1:max(strindex(_d,[\"/\",\"\\\"])));\n");
    e.texte("  catch\n");
    e.texte("    _d=get_absolute_file_path();\n");
    e.texte("  end\n");
    e.texte("  _d=_d+");
    e.chaine(nomDonnees);
    e.texte(";\n");
    e.texte("  [_f,_e]=mopen(_d,\"rb\");\n");
    e.texte("  if _e<>0 then\n");
    arreter(e,
            "foncnum : donn\xC3\xA9"
            "es introuvables : ");
    e.texte("  end\n");
    lireDoubles();
    e.texte("  _t=mget(" + std::to_string(octets.size()) + ",\"uc\",_f);\n");
    e.texte("  mclose(_f);\n");
    e.texte("  _i=fileinfo(_d);\n");
    e.texte("  if _i(1)<>" + std::to_string(8 * nDoubles + octets.size()) +
            " then\n");
    arreter(e, kEtrangeres);
    e.texte("  end\n");
    e.texte("  if or(_t<>[");
    for (char c : octets) {
        e.texte(" " + std::to_string(static_cast<unsigned char>(c)));
    }
    e.texte(" ]) then\n");
    arreter(e, kEtrangeres);
    e.texte("  end\n");
}

// Calls the loader's function for sorties, then removes it, also when it
// stopped with an error, which then goes on.
void appelerLeChargeur(EcrivainScilab& e, const std::string& sorties) {
    e.texte("try\n");
    e.texte("  [" + sorties + "]=" + kChargeur + "();\n");
    e.texte("catch\n");
    e.texte(std::string("  clear ") + kChargeur + ";\n");
    e.texte("  error(lasterror());\n");
    e.texte("end\n");
    e.texte(std::string("clear ") + kChargeur + ";\n");
}

}  // namespace

void chargeur(std::ostream& sortie, const MarqueDonnees& marque,
              const std::string& nomDonnees, std::size_t n) {
    EcrivainScilab ecrivain(sortie);
    ecrivain.texte(std::string("function [x,y]=") + kChargeur + "()\n");
    lireDonneesMarquees(ecrivain, marque, nomDonnees, 2 * n, [&] {
        ecrivain.texte("  x=mget(" + std::to_string(2 * n) + ",\"dl\",_f);\n");
    });
    ecrivain.texte("  y=x(" + std::to_string(n + 1) + ":$);\n");
    ecrivain.texte("  x=x(1:" + std::to_string(n) + ");\n");
    ecrivain.texte("endfunction\n");
    appelerLeChargeur(ecrivain, "x,y");
    ecrivain.texte("plot2d(x,y);\n");
    ecrivain.vider();
}

namespace {

// Rows of this many numbers: Scilab reads a long literal row in quadratic
// time, rows of bounded length in linear time.
constexpr std::size_t kNombresParLigne = 1000;

// The helper variables of the script's function start with "_", which no
// curve name can: they never hide a curve.
std::string locale(const char* nom, std::size_t k) {
    return "_" + std::string(nom) + std::to_string(k + 1);
}

void vecteurExact(EcrivainScilab& e, const std::string& nom,
                  const std::vector<double>& v) {
    e.texte("  " + nom + "=zeros(1," + std::to_string(v.size()) + ");\n");
    for (std::size_t debut = 0; debut < v.size(); debut += kNombresParLigne) {
        const std::size_t fin = std::min(v.size(), debut + kNombresParLigne);
        e.texte("  " + nom + "(" + std::to_string(debut + 1) + ":" +
                std::to_string(fin) + ")=[");
        for (std::size_t i = debut; i < fin; ++i) {
            e.espaceNombreExact(v[i]);
        }
        e.texte(" ];\n");
    }
}

// Distinct colours: ten that are easy to tell apart, then hues spread by
// the golden angle.
void couleur(EcrivainScilab& e, std::size_t k) {
    static const int kPalette[][3] = {
        {31, 119, 180},  {255, 127, 14}, {44, 160, 44},   {214, 39, 40},
        {148, 103, 189}, {140, 86, 75},  {227, 119, 194}, {127, 127, 127},
        {188, 189, 34},  {23, 190, 207}};
    constexpr std::size_t kTaillePalette = sizeof kPalette / sizeof kPalette[0];
    int rgb[3];
    if (k < kTaillePalette) {
        for (int c = 0; c < 3; ++c) rgb[c] = kPalette[k][c];
    } else {
        // Hue in [0, 6), saturation 0.8, value 0.8 (k - 10 distinct hues
        // never coincide: the golden ratio is irrational).
        const double teinte =
            std::fmod(static_cast<double>(k) * 0.6180339887498949, 1.0) * 6;
        const int secteur = static_cast<int>(teinte);
        const double f = teinte - secteur;
        const double v = 204, p = v * 0.2, q = v * (1 - 0.8 * f),
                     t = v * (1 - 0.8 * (1 - f));
        const double r[6] = {v, q, p, p, t, v}, g[6] = {t, v, v, q, p, p},
                     b[6] = {p, p, t, v, v, q};
        rgb[0] = static_cast<int>(r[secteur]);
        rgb[1] = static_cast<int>(g[secteur]);
        rgb[2] = static_cast<int>(b[secteur]);
    }
    e.texte("color(" + std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) +
            "," + std::to_string(rgb[2]) + ")");
}

void nombreExact(EcrivainScilab& e, double v) {
    char texte[EcrivainScilab::kLongueurMaxExact];
    e.texte(std::string_view(
        texte, static_cast<std::size_t>(
                   EcrivainScilab::ecrireNombreExact(texte, v) - texte)));
}

// function [a,b,c]=a(...) then the structs, from lireDonnees. A loader
// can stop on its data: its function has a name of its own, removed after.
template <typename LireDonnees>
void scriptFigure(EcrivainScilab& e, const Figure& f, bool chargeur,
                  LireDonnees lireDonnees) {
    std::string sorties;
    for (const Courbe& c : f.courbes) {
        sorties += (sorties.empty() ? "" : ",") + c.nom;
    }
    const std::string fonction = chargeur ? kChargeur : f.courbes.front().nom;
    e.texte("function [" + sorties + "]=" + fonction + "()\n");
    lireDonnees();
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        e.texte("  " + f.courbes[k].nom + "=struct(\"x\"," + locale("x", k) +
                ",\"y\"," + locale("y", k) + ");\n");
    }
    e.texte(
        "  if getscilabmode()==\"NWNI\" then\n"
        "    return\n"
        "  end\n"
        "  scf();\n"
        "  _a=gca();\n");
    const std::string logflag =
        std::string("\"") + (f.logX ? "l" : "n") + (f.logY ? "l" : "n") + "\"";
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        const std::string x = locale("x", k), y = locale("y", k),
                          h = "_h(" + std::to_string(k + 1) + ")";
        // Infinities cannot be drawn, nor zeros and negatives on a log axis.
        std::string masque = "~isinf(" + x + ")&~isinf(" + y + ")";
        if (f.logX) masque += "&" + x + ">0";
        if (f.logY) masque += "&" + y + ">0";
        e.texte("  _m=" + masque + ";\n  if or(_m) then\n    plot2d(" + x +
                "(_m)," + y + "(_m),logflag=" + logflag +
                ");\n  else\n    plot2d(%nan,%nan,logflag=" + logflag +
                ");\n  end\n  " + h + "=gce().children(1);\n  " + h +
                ".foreground=");
        couleur(e, k);
        e.texte(";\n");
        if (!f.courbes[k].points) {
            e.texte("  " + h + ".thickness=2;\n");
        } else {
            e.texte("  " + h + ".line_mode=\"off\";\n  " + h +
                    ".mark_mode=\"on\";\n  " + h + ".mark_style=9;\n  " + h +
                    ".mark_foreground=" + h + ".foreground;\n");
        }
    }
    e.texte("  legend(_h,[");
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        if (k > 0) e.texte(";");
        e.chaine(f.courbes[k].legende);
    }
    e.texte("]);\n");
    const struct {
        const std::string& texte;
        const char* propriete;
    } textes[] = {{f.titre, "title"}, {f.axeX, "x_label"}, {f.axeY, "y_label"}};
    for (const auto& t : textes) {
        if (t.texte.empty()) continue;
        e.texte(std::string("  _a.") + t.propriete + ".text=");
        e.chaine(t.texte);
        e.texte(";\n");
    }
    if (f.avecCadre) {
        e.texte("  _a.data_bounds=[");
        nombreExact(e, f.xmin);
        e.texte(",");
        nombreExact(e, f.ymin);
        e.texte(";");
        nombreExact(e, f.xmax);
        e.texte(",");
        nombreExact(e, f.ymax);
        e.texte("];\n  _a.tight_limits=\"on\";\n");
    }
    e.texte("endfunction\n");
    if (chargeur) {
        appelerLeChargeur(e, sorties);
    } else {
        e.texte("[" + sorties + "]=" + fonction + "();\n");
    }
}

}  // namespace

const std::vector<std::string>& nomsReserves() {
    static const std::vector<std::string> noms = {
        // Keywords.
        "if", "then", "else", "elseif", "end", "for", "while", "do", "select",
        "case", "otherwise", "function", "endfunction", "return", "break",
        "continue", "try", "catch", "resume", "abort", "global",
        // What the scripts call.
        "zeros", "struct", "getscilabmode", "scf", "gca", "gce", "plot2d",
        "isinf", "or", "color", "legend", "mopen", "mget", "mclose",
        "get_absolute_file_path"};
    return noms;
}

void figure(std::ostream& sortie, const Figure& f) {
    EcrivainScilab ecrivain(sortie);
    scriptFigure(ecrivain, f, false, [&] {
        for (std::size_t k = 0; k < f.courbes.size(); ++k) {
            vecteurExact(ecrivain, locale("x", k), f.courbes[k].x);
            vecteurExact(ecrivain, locale("y", k), f.courbes[k].y);
        }
    });
    ecrivain.vider();
}

void donneesFigure(std::ostream& sortie, const Figure& f,
                   const MarqueDonnees& marque) {
    EcrivainScilab ecrivain(sortie);
    for (const Courbe& c : f.courbes) {
        ecrivain.binaire(c.x.data(), c.x.size());
        ecrivain.binaire(c.y.data(), c.y.size());
    }
    ecrivain.texte(marque.octets());
    ecrivain.vider();
}

void chargeurFigure(std::ostream& sortie, const Figure& f,
                    const MarqueDonnees& marque,
                    const std::string& nomDonnees) {
    std::size_t nDoubles = 0;
    for (const Courbe& c : f.courbes) {
        nDoubles += c.x.size() + c.y.size();
    }
    EcrivainScilab ecrivain(sortie);
    scriptFigure(ecrivain, f, true, [&] {
        lireDonneesMarquees(ecrivain, marque, nomDonnees, nDoubles, [&] {
            for (std::size_t k = 0; k < f.courbes.size(); ++k) {
                ecrivain.texte("  " + locale("x", k) + "=mget(" +
                               std::to_string(f.courbes[k].x.size()) +
                               ",\"dl\",_f);\n");
                ecrivain.texte("  " + locale("y", k) + "=mget(" +
                               std::to_string(f.courbes[k].y.size()) +
                               ",\"dl\",_f);\n");
            }
        });
    });
    ecrivain.vider();
}

}  // namespace scripts
