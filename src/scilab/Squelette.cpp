// The skeleton of every figure script: its two functions and its calls.
#include "scilab/Squelette.h"

#include <cstddef>
#include <string>
#include <vector>

#include "scilab/Noms.h"

namespace scilab::squelette {
namespace {

// Emits the Scilab lines that frame the reading and drawing code, which the caller writes between
// each ouvrir and fermer pair; the pairs also balance the indentation. The three prefixed names
// are shared by the definitions and the calls, so appeler runs exactly the functions declared
// above it. A single Scilab variable, kResultat, takes the list of arrays into the drawing and
// then holds the list of structs that comes out.
const std::string kLire = std::string(kPrefixe) + "lire";
const std::string kDessin = std::string(kPrefixe) + "figure";
const std::string kResultat = std::string(kPrefixe) + "d";

std::string separer(const std::vector<std::string>& liste,
                    const char* separateur) {
    std::string texte;
    for (std::size_t k = 0; k < liste.size(); ++k) {
        // The separator precedes each item but the first: {"a", "b"} with "," gives "a,b", and an
        // empty list gives "".
        texte += (k ? separateur : "") + liste[k];
    }
    return texte;
}

}  // namespace

void ouvrirLecture(EcrivainScilab& e) {
    e.ligne("function _d=" + kLire + "()");
    e.entrer();
}

void fermerLecture(EcrivainScilab& e, const Inventaire& inventaire) {
    std::vector<std::string> helpers;
    for (const Tableau& t : inventaire.tableaux()) {
        helpers.push_back(t.nom);
        if (t.tranches > 1) {
            e.ligne(t.nom + "=matrix(" + t.nom + "," + std::to_string(t.rangs) +
                    "," + std::to_string(t.colonnes / t.tranches) + "," +
                    std::to_string(t.tranches) + ");");
        }
    }
    e.ligne("_d=list(" + separer(helpers, ",") + ");");
    e.sortir();
    e.ligne("endfunction");
}

void ouvrirDessin(EcrivainScilab& e) {
    e.ligne("function _s=" + kDessin + "(_d)");
    e.entrer();
}

void fermerDessin(EcrivainScilab& e, const Inventaire& inventaire) {
    // Each element's struct, its arrays as fields: struct("x",_d(1),...).
    std::vector<std::string> structs;
    const std::vector<Tableau>& tableaux = inventaire.tableaux();
    for (std::size_t k = 0; k < tableaux.size(); ++k) {
        const Tableau& t = tableaux[k];
        const bool premier = k == 0 || tableaux[k - 1].element != t.element;
        if (premier) structs.emplace_back("struct(");
        structs.back() += std::string(premier ? "" : ",") + "\"" +
                          champ(t.role) + "\"," +
                          inventaire.lu(t.element, t.role);
        if (k + 1 == tableaux.size() || tableaux[k + 1].element != t.element) {
            structs.back() += ")";
        }
    }
    e.ligne("_s=list(" + separer(structs, ",") + ");");
    e.sortir();
    e.ligne("endfunction");
}

void ouvrirBloc(EcrivainScilab& e) {
    e.ligne("if %t then");
    e.entrer();
}

void fermerBloc(EcrivainScilab& e) {
    e.sortir();
    e.ligne("end");
}

// Scilab lists every variable of the session (who) but those that hold a
// builtin (max=min), and tells a builtin's name (funptr) and a library
// function's, or any function defined in the session (whereis), whatever
// variable hides it. The script's own variables start with kPrefixe: w the
// values put aside, m their names, x execstr itself (a variable given back
// may be named execstr), the others the loops' own. A function named sleep
// that the session defined stays: an animation waits by it between frames,
// and that is how a renderer records them (tools/foncnum-rendu.sh).
void mettreDeCote(EcrivainScilab& e) {
    e.lignes(R"SCI(
%foncnum_1=who;clear who;
%foncnum_2=type;clear type;
%foncnum_3=execstr;clear execstr;
%foncnum_4=list;clear list;
%foncnum_5=funptr;clear funptr;
%foncnum_6=whereis;clear whereis;
%foncnum_7=predef;clear predef;
%foncnum_b=list(%foncnum_1,%foncnum_2,%foncnum_3,%foncnum_4,%foncnum_5,%foncnum_6,%foncnum_7);
clear %foncnum_1 %foncnum_2 %foncnum_3 %foncnum_4 %foncnum_5 %foncnum_6 %foncnum_7;
%foncnum_c=["who";"type";"execstr";"list";"funptr";"whereis";"predef"];
%foncnum_w=list();
%foncnum_m=[];
for %foncnum_k=1:7
  %foncnum_t=%foncnum_b(%foncnum_k);
  %foncnum_u=type(%foncnum_t)<>130;
  if ~%foncnum_u then
    execstr("%foncnum_u=%foncnum_t<>"+%foncnum_c(%foncnum_k)+";");
  end
  if %foncnum_u then
    %foncnum_w($+1)=%foncnum_t;
    %foncnum_m($+1)=%foncnum_c(%foncnum_k);
  end
end
%foncnum_p=predef("names");
if type(sleep)==13 then
  %foncnum_p($+1)="sleep";
end
for %foncnum_k=who("local")'
  if %foncnum_k<>%foncnum_p then
    if type(funptr(%foncnum_k))==10 | whereis(%foncnum_k)<>[] then
      execstr("%foncnum_w($+1)="+%foncnum_k+";clear "+%foncnum_k+";");
      %foncnum_m($+1)=%foncnum_k;
    end
  end
end
%foncnum_x=execstr;
clear %foncnum_b %foncnum_c %foncnum_k %foncnum_t %foncnum_u %foncnum_p;
)SCI");
}

namespace {

// The loop alone: inside it, a name given back calls nothing but
// execstr's copy.
void redonner(EcrivainScilab& e) {
    e.lignes(R"SCI(
for %foncnum_k=1:size(%foncnum_m,"*")
  %foncnum_x(%foncnum_m(%foncnum_k)+"=%foncnum_w(%foncnum_k);");
end
)SCI");
}

}  // namespace

void rendre(EcrivainScilab& e) {
    redonner(e);
    e.ligne("clear %foncnum_w %foncnum_m %foncnum_x %foncnum_k;");
}

void appeler(EcrivainScilab& e, const Inventaire& inventaire) {
    const std::string fonctions = kLire + " " + kDessin + " " + kResultat;
    essayer(e,
            {kResultat + "=" + kLire + "();",
             kResultat + "=" + kDessin + "(" + kResultat + ");"},
            fonctions);
    rendre(e);
    e.ligne("[" + separer(inventaire.noms(), ",") + "]=" + kResultat + "(:);");
    e.ligne("clear " + fonctions + ";");
}

// The error is passed on by error(lasterror()) once the session is given
// back; when the session had its own error or lasterror, by a copy of
// error taken before, which then stays with the message.
void essayer(EcrivainScilab& e, const std::vector<std::string>& appels,
             const std::string& fonctions) {
    e.ligne("try");
    for (const std::string& appel : appels) e.ligne("  " + appel);
    e.ligne("catch");
    e.entrer();
    e.lignes(R"SCI(
%foncnum_r=lasterror(%f);
%foncnum_e=error;
)SCI");
    redonner(e);
    e.ligne("clear " + fonctions + " %foncnum_w %foncnum_x %foncnum_k;");
    e.lignes(R"SCI(
if %foncnum_m<>"error" & %foncnum_m<>"lasterror" then
  clear %foncnum_m %foncnum_r %foncnum_e;
  error(lasterror());
end
clear %foncnum_m;
%foncnum_e(%foncnum_r);
)SCI");
    e.sortir();
    e.ligne("end");
}

}  // namespace scilab::squelette
