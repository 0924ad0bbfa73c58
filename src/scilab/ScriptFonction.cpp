// The scripts of one sampled function: three lines, or a loader.
#include "scilab/ScriptFonction.h"

#include "scilab/EcrivainScilab.h"
#include "scilab/LectureBinaire.h"
#include "scilab/Noms.h"
#include "scilab/Squelette.h"

namespace scilab {

// Writes one function's Scilab script through an EcrivainScilab built on the caller's stream, with
// the numbers inline or read back from a .bin file. Each path ends with vider(), which hands over
// what the writer still buffers. The loader does its reading and checking inside a temporary
// Scilab function, so x and y are assigned only once that function has returned.
void troisLignes(std::ostream& sortie, const std::vector<double>& x,
                 const std::vector<double>& y) {
    EcrivainScilab e(sortie);
    e.ecrire("  x=[");
    for (double v : x) {
        e.espaceNombre(v);
    }
    e.ecrire(" ];\n");
    e.ecrire("  y=[");
    for (double v : y) {
        e.espaceNombre(v);
    }
    e.ecrire(" ];\n");
    e.ecrire("  plot2d(x,y);\n");
    e.vider();
}

void chargeur(std::ostream& sortie, const fichiers::MarqueDonnees& marque,
              const std::string& nomBinaire, std::size_t n) {
    const std::string fonction = std::string(kPrefixe) + "charger";
    EcrivainScilab e(sortie);
    squelette::ouvrirBloc(e);
    squelette::mettreDeCote(e);
    e.ligne("function [x,y]=" + fonction + "()");
    e.entrer();
    lecture::ouvrir(e, marque, nomBinaire);
    lecture::lire(e, "x", 1, 2 * n);
    lecture::verifier(e, marque, 2 * n);
    e.ligne("y=x(" + std::to_string(n + 1) + ":$);");
    e.ligne("x=x(1:" + std::to_string(n) + ");");
    e.sortir();
    e.ligne("endfunction");
    // x and y are assigned once the session is given back, in place of
    // any variable of theirs put aside.
    const std::string x = std::string(kPrefixe) + "dx";
    const std::string y = std::string(kPrefixe) + "dy";
    squelette::essayer(e, {"[" + x + "," + y + "]=" + fonction + "();"},
                       fonction);
    squelette::rendre(e);
    e.ligne("x=" + x + ";");
    e.ligne("y=" + y + ";");
    e.ligne("clear " + fonction + " " + x + " " + y + ";");
    e.ligne("plot2d(x,y);");
    squelette::fermerBloc(e);
    e.vider();
}

}  // namespace scilab
