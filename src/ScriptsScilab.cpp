// Text and data of the Scilab exports, written to any stream.
#include "ScriptsScilab.h"

#include "EcrivainScilab.h"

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
             const std::vector<double>& y) {
    EcrivainScilab ecrivain(sortie);
    ecrivain.binaire(x.data(), x.size());
    ecrivain.binaire(y.data(), y.size());
    ecrivain.vider();
}

void chargeur(std::ostream& sortie, const std::string& nomScript,
              const std::string& nomDonnees, std::size_t n) {
    const std::string nombre = std::to_string(n);
    EcrivainScilab ecrivain(sortie);
    ecrivain.texte("  d=get_absolute_file_path(");
    ecrivain.chaine(nomScript);
    ecrivain.texte(");\n  fd=mopen(d+");
    ecrivain.chaine(nomDonnees);
    ecrivain.texte(",\"rb\");\n  x=mget(" + nombre + ",\"dl\",fd);\n  y=mget(" +
                   nombre + ",\"dl\",fd);\n  mclose(fd);\n  plot2d(x,y);\n");
    ecrivain.vider();
}

}  // namespace scripts
