// The reading of a .bin file in Scilab, and its checks.
#include "scilab/LectureBinaire.h"

namespace scilab::lecture {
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
void ouvrir(EcrivainScilab& e, const fichiers::MarqueDonnees& marque,
            const std::string& nomBinaire) {
    e.ligne("try");
    e.ligne("  _dossier=get_absolute_file_path(" +
            EcrivainScilab::litteral(marque.script) + ");");
    e.ligne(
        "  _dossier=part(_dossier,1:max(strindex(_dossier,[\"/\",\"\\\"])));");
    e.ligne("catch");
    e.ligne("  _dossier=get_absolute_file_path();");
    e.ligne("end");
    e.ligne("_chemin=_dossier+" + EcrivainScilab::litteral(nomBinaire) + ";");
    e.ligne("[_fd,_e]=mopen(_chemin,\"rb\");");
    e.ligne("if _e<>0 then");
    e.ligne("  error(" + kIntrouvables + "+_chemin);");
    e.ligne("end");
}

void lire(EcrivainScilab& e, const Tableau& t) {
    const std::string n = std::to_string(t.taille());
    if (t.lignes == 1) {
        e.ligne(t.nom + "=mget(" + n + ",\"dl\",_fd);");
        return;
    }
    e.ligne(t.nom + "=zeros(" + std::to_string(t.lignes) + "," +
            std::to_string(t.colonnes) + ");");
    e.ligne(t.nom + "(:)=mget(" + n + ",\"dl\",_fd);");
}

void verifier(EcrivainScilab& e, const fichiers::MarqueDonnees& marque,
              std::size_t nDoubles) {
    const std::string octets = marque.octets();
    std::string liste;
    for (char c : octets) {
        liste += " " + std::to_string(static_cast<unsigned char>(c));
    }
    e.ligne("_marque=mget(" + std::to_string(octets.size()) + ",\"uc\",_fd);");
    e.ligne("mclose(_fd);");
    e.ligne("_i=fileinfo(_chemin);");
    e.ligne("if _i(1)<>" + std::to_string(8 * nDoubles + octets.size()) +
            " then");
    e.ligne("  error(" + kEtrangeres + "+_chemin);");
    e.ligne("end");
    e.ligne("if or(_marque<>[" + liste + " ]) then");
    e.ligne("  error(" + kEtrangeres + "+_chemin);");
    e.ligne("end");
}

}  // namespace scilab::lecture
