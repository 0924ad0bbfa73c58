// The reading of a .bin file in Scilab, and its checks.
#include "scilab/LectureBinaire.h"

#include <cstdint>
#include <vector>

#include "fichiers/SommeDeControle.h"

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

// A row of doubles for the 64-bit values: their high halves, then their
// low ones; Scilab builds the values from both exactly. Its products of
// integers are .*: * rounds through doubles past 2^53.
std::string uint64(const std::vector<std::uint64_t>& valeurs) {
    std::string hautes;
    std::string basses;
    for (const std::uint64_t v : valeurs) {
        hautes += " " + std::to_string(v >> 32);
        basses += " " + std::to_string(v & 0xFFFFFFFFu);
    }
    return "uint64([" + hautes + " ]).*uint64(4294967296)+uint64([" + basses +
           " ])";
}

// Reads the doubles again, from the start, into _s: the checksum of
// fichiers::sommeDeControle, Scilab's integers wrapping as the C++ ones
// do. Each block is read twice, the second time 4 bytes further, by
// relative seeks (an absolute one past 2 GB fails on Windows).
void sommer(EcrivainScilab& e, std::size_t nDoubles) {
    constexpr std::size_t bloc = fichiers::kDoublesParBloc;
    const std::size_t blocs = (nDoubles + bloc - 1) / bloc;
    const std::size_t dernier = nDoubles - (blocs - 1) * bloc;
    const std::size_t pesees = blocs > 1 ? bloc : dernier;
    int chiffres = 0;
    while ((std::size_t{1} << chiffres) < pesees) ++chiffres;
    const auto n = [](std::size_t v) { return std::to_string(v); };
    e.ligne("mseek(0,_fd);");
    e.ligne("_c=0;");
    if (chiffres > 0) {
        e.ligne("for _k=0:" + n(chiffres - 1));
        e.ligne("  _c=[_c,_c+3^_k];");
        e.ligne("end");
    }
    e.ligne("_c=uint64(2*_c+" + std::to_string(fichiers::kPoidsMinimal) + ");");
    e.ligne("_v=uint64(zeros(2," + n(blocs) + "));");
    if (blocs > 1) {
        // Freed at once, a large block raises glibc's threshold for giving
        // memory back: the blocks' products are then not mapped anew each
        // time (0.29 s instead of 0.11 s for 10^7 points).
        e.ligne("_g=zeros(1,2^21);");
        e.ligne("clear _g;");
        e.ligne("for _b=1:" + n(blocs - 1));
        e.entrer();
        e.ligne("_v(1,_b)=sum(mgeti(" + n(bloc) +
                ",\"ull\",_fd).*_c,\"native\");");
        e.ligne("mseek(-" + n(8 * bloc - 4) + ",_fd,\"cur\");");
        e.ligne("_v(2,_b)=sum(mgeti(" + n(bloc) +
                ",\"ull\",_fd).*_c,\"native\");");
        e.ligne("mseek(-4,_fd,\"cur\");");
        e.sortir();
        e.ligne("end");
    }
    e.ligne("_q=_c(" + n(dernier) + ");");
    if (dernier < (std::size_t{1} << chiffres)) {
        e.ligne("_c=_c(1:" + n(dernier) + ");");
    }
    e.ligne("_v(1,$)=sum(mgeti(" + n(dernier) +
            ",\"ull\",_fd).*_c,\"native\");");
    e.ligne("mseek(-" + n(8 * dernier - 4) + ",_fd,\"cur\");");
    if (dernier > 1) {
        e.ligne("_c=_c(1:" + n(dernier - 1) + ");");
        e.ligne(
            "_v(2,$)=sum(mgeti(" + n(dernier - 1) +
            ",\"ull\",_fd).*_c,\"native\")+_q.*uint64(mgeti(1,\"uil\",_fd));");
    } else {
        e.ligne("_v(2,$)=_q.*uint64(mgeti(1,\"uil\",_fd));");
    }
    e.ligne("_s=sum(_v,\"c\",\"native\");");
    const int bits = fichiers::bitsDesBlocs(nDoubles, bloc);
    if (bits > 0) {
        e.ligne("for _k=0:" + n(static_cast<std::size_t>(bits) - 1));
        e.ligne("  _s=[_s;sum(_v(:,find(bitand(0:" + n(blocs - 1) +
                ",2^_k)>0)),\"c\",\"native\")];");
        e.ligne("end");
    }
    e.ligne("_s=_s(:)';");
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
    sommer(e, nDoubles);
    e.sortir();
    e.ligne("catch");
    e.ligne("  _s=[];");
    e.ligne("end");
    e.ligne("mclose(_fd);");
    e.ligne("if or(_s<>" + uint64(marque.somme) + ") then");
    e.ligne(etrangeres);
    e.ligne("end");
}

}  // namespace scilab::lecture
