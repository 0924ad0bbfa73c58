// Text and data of the one-curve Scilab exports, and the reading of a
// marked data file, written to any stream.
#include "ScriptsScilab.h"

#include <string_view>

namespace scripts {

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

void donnees(std::ostream& sortie, const std::vector<double>& x,
             const std::vector<double>& y, const MarqueDonnees& marque) {
    EcrivainScilab e(sortie);
    e.binaire(x.data(), x.size());
    e.binaire(y.data(), y.size());
    e.ecrire(marque.octets());
    e.vider();
}

namespace {

const std::string kIntrouvables = EcrivainScilab::litteral(
    "foncnum : donn\xC3\xA9"
    "es introuvables : ");
const std::string kEtrangeres = EcrivainScilab::litteral(
    "foncnum : donn\xC3\xA9"
    "es d'un autre export, ou ab\xC3\xAEm\xC3\xA9"
    "es : ");

}  // namespace

// Asked by the script's name first: Scilab 6.1 finds it under any
// directory, while the form without argument, which finds a renamed script,
// aborts Scilab when the path holds a letter outside ASCII. The named form
// matches the end of the running file's name (g.sci in big.sci gives the
// directory plus "bi"): what follows the last separator is dropped.
void lireDonneesMarquees(EcrivainScilab& e, const MarqueDonnees& marque,
                         const std::string& nomDonnees, std::size_t nDoubles,
                         const std::function<void()>& lireDoubles) {
    const std::string octets = marque.octets();
    std::string liste;
    for (char c : octets) {
        liste += " " + std::to_string(static_cast<unsigned char>(c));
    }
    e.ligne("try");
    e.entrer();
    e.ligne("_d=get_absolute_file_path(" +
            EcrivainScilab::litteral(marque.script) + ");");
    e.ligne("_d=part(_d,1:max(strindex(_d,[\"/\",\"\\\"])));");
    e.sortir();
    e.ligne("catch");
    e.entrer();
    e.ligne("_d=get_absolute_file_path();");
    e.sortir();
    e.ligne("end");
    e.ligne("_d=_d+" + EcrivainScilab::litteral(nomDonnees) + ";");
    e.ligne("[_f,_e]=mopen(_d,\"rb\");");
    e.ligne("if _e<>0 then");
    e.entrer();
    e.ligne("error(" + kIntrouvables + "+_d);");
    e.sortir();
    e.ligne("end");
    lireDoubles();
    e.ligne("_t=mget(" + std::to_string(octets.size()) + ",\"uc\",_f);");
    e.ligne("mclose(_f);");
    e.ligne("_i=fileinfo(_d);");
    e.ligne("if _i(1)<>" + std::to_string(8 * nDoubles + octets.size()) +
            " then");
    e.entrer();
    e.ligne("error(" + kEtrangeres + "+_d);");
    e.sortir();
    e.ligne("end");
    e.ligne("if or(_t<>[" + liste + " ]) then");
    e.entrer();
    e.ligne("error(" + kEtrangeres + "+_d);");
    e.sortir();
    e.ligne("end");
}

void chargeur(std::ostream& sortie, const MarqueDonnees& marque,
              const std::string& nomDonnees, std::size_t n) {
    const std::string fonction = std::string(kFonctionAuxiliaire) + "charger";
    EcrivainScilab e(sortie);
    e.ligne("function [x,y]=" + fonction + "()");
    e.entrer();
    lireDonneesMarquees(e, marque, nomDonnees, 2 * n, [&] {
        e.ligne("x=mget(" + std::to_string(2 * n) + ",\"dl\",_f);");
    });
    e.ligne("y=x(" + std::to_string(n + 1) + ":$);");
    e.ligne("x=x(1:" + std::to_string(n) + ");");
    e.sortir();
    e.ligne("endfunction");
    e.ligne("try");
    e.entrer();
    e.ligne("[x,y]=" + fonction + "();");
    e.sortir();
    e.ligne("catch");
    e.entrer();
    e.ligne("clear " + fonction + ";");
    e.ligne("error(lasterror());");
    e.sortir();
    e.ligne("end");
    e.ligne("clear " + fonction + ";");
    e.ligne("plot2d(x,y);");
    e.vider();
}

}  // namespace scripts
