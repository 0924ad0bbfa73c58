// The reading of a .bin file in Scilab, and its checks.
#include "scilab/LectureBinaire.h"

#include <cstdint>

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
// directory. The named form matches the end of the running file's name
// (g.sci in big.sci gives the directory plus "bi"): what follows the last
// separator is dropped. A renamed script is not found so; the form
// without argument, which would find it, aborts Scilab when the path holds
// a letter outside ASCII. So the directories of the files Scilab has open
// (the running script among them) are tried instead, the last opened
// first, for the one that holds the data file: its mark then tells whether
// it is the script's own.
void ouvrir(EcrivainScilab& e, const fichiers::MarqueDonnees& marque,
            const std::string& nomBinaire) {
    const std::string donnees = EcrivainScilab::litteral(nomBinaire);
    e.ligne("try");
    e.ligne("  _dossier=get_absolute_file_path(" +
            EcrivainScilab::litteral(marque.script) + ");");
    e.lignes(R"SCI(
  _dossier=part(_dossier,1:max(strindex(_dossier,["/","\"])));
catch
  _dossier="";
  [_u,_t,_n]=file();
  _n=_n(:)';
  for _c=_n($:-1:1)
    _p=strindex(_c,["/","\"]);
    if _p<>[] then
)SCI");
    e.ligne("      [_fd,_e]=mopen(part(_c,1:max(_p))+" + donnees + ",\"rb\");");
    e.lignes(R"SCI(
      if _e==0 then
        mclose(_fd);
        _dossier=part(_c,1:max(_p));
        break;
      end
    end
  end
end
)SCI");
    e.ligne("_chemin=_dossier+" + donnees + ";");
    e.lignes(R"SCI(
[_fd,_e]=mopen(_chemin,"rb");
if _e<>0 then
)SCI");
    e.ligne("  error(" + kIntrouvables + "+_chemin);");
    e.ligne("end");
}

void lire(EcrivainScilab& e, const std::string& variable, std::size_t rangs,
          std::size_t colonnes) {
    const std::string n = std::to_string(rangs * colonnes);
    if (rangs == 1) {
        e.ligne(variable + "=mget(" + n + ",\"dl\",_fd);");
        return;
    }
    e.ligne(variable + "=zeros(" + std::to_string(rangs) + "," +
            std::to_string(colonnes) + ");");
    e.ligne(variable + "(:)=mget(" + n + ",\"dl\",_fd);");
}

namespace {

std::string uint32(std::uint32_t n) {
    return "uint32(" + std::to_string(n) + ")";
}

// Reads the nMots words of the doubles again, from the start, into _s: the
// checksum of fichiers::sommeDeControle, block by block, Scilab's integers
// wrapping as the C++ ones do. _o is the weight of the block read.
void sommer(EcrivainScilab& e, std::size_t nMots) {
    constexpr std::size_t bloc = fichiers::kMotsParBloc;
    const std::size_t pleins = nMots / bloc;
    const std::size_t reste = nMots % bloc;
    e.ligne("mseek(0,_fd);");
    if (pleins + (reste > 0) == 1) {
        e.ligne("_n=sum(mgeti(" + std::to_string(nMots) +
                ",\"uil\",_fd),\"native\");");
        e.ligne("_s=[_n _n];");
        return;
    }
    const auto ajouterBloc = [&](std::size_t mots) {
        e.ligne("_n=sum(mgeti(" + std::to_string(mots) +
                ",\"uil\",_fd),\"native\");");
        e.ligne("_s=_s+[_n _n*_o];");
    };
    e.ligne("_s=uint32([0 0]);");
    e.ligne("_o=uint32(1);");
    if (pleins > 0) {
        e.ligne("for _b=1:" + std::to_string(pleins));
        e.entrer();
        ajouterBloc(bloc);
        e.ligne("_o=_o+uint32(2);");
        e.sortir();
        e.ligne("end");
    }
    if (reste > 0) {
        ajouterBloc(reste);
    }
}

}  // namespace

void verifier(EcrivainScilab& e, const fichiers::MarqueDonnees& marque,
              std::size_t nDoubles) {
    const std::string octets = marque.octets();
    std::string liste;
    for (char c : octets) {
        liste += " " + std::to_string(static_cast<unsigned char>(c));
    }
    const std::string etrangeres = "  error(" + kEtrangeres + "+_chemin);";
    e.ligne("_marque=mget(" + std::to_string(octets.size()) + ",\"uc\",_fd);");
    e.ligne("_i=fileinfo(_chemin);");
    // In 64 bits: a 32-bit size_t would wrap at 4 GB.
    const std::uint64_t taille = 8 * std::uint64_t{nDoubles} + octets.size();
    e.ligne("if _i(1)<>" + std::to_string(taille) + " | or(_marque<>[" + liste +
            " ]) then");
    e.ligne("  mclose(_fd);");
    e.ligne(etrangeres);
    e.ligne("end");
    if (nDoubles == 0) {
        e.ligne("mclose(_fd);");
        return;
    }
    // A file changed while read fails as a damaged one.
    e.ligne("try");
    e.entrer();
    sommer(e, 2 * nDoubles);
    e.sortir();
    e.ligne("catch");
    e.ligne("  _s=[];");
    e.ligne("end");
    e.ligne("mclose(_fd);");
    e.ligne("if or(_s<>[" + uint32(marque.somme[0]) + " " +
            uint32(marque.somme[1]) + "]) then");
    e.ligne(etrangeres);
    e.ligne("end");
}

}  // namespace scilab::lecture
