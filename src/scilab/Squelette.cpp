// The skeleton of every figure script: its two functions and its calls.
#include "scilab/Squelette.h"

#include <cstddef>
#include <string>
#include <vector>

#include "scilab/Noms.h"

namespace scilab::squelette {
namespace {

const std::string kLire = std::string(kPrefixe) + "lire";
const std::string kDessin = std::string(kPrefixe) + "figure";
const std::string kResultat = std::string(kPrefixe) + "d";

std::string separer(const std::vector<std::string>& liste,
                    const char* separateur) {
    std::string texte;
    for (std::size_t k = 0; k < liste.size(); ++k) {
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
    for (const Tableau& t : inventaire.tableaux()) helpers.push_back(t.nom);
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

void appeler(EcrivainScilab& e, const Inventaire& inventaire) {
    const std::string fonctions = kLire + " " + kDessin + " " + kResultat;
    essayer(e,
            {kResultat + "=" + kLire + "();",
             "clear " + separer(inventaire.noms(), " ") + ";",
             kResultat + "=" + kDessin + "(" + kResultat + ");"},
            fonctions);
    e.ligne("[" + separer(inventaire.noms(), ",") + "]=" + kResultat + "(:);");
    e.ligne("clear " + fonctions + ";");
}

void essayer(EcrivainScilab& e, const std::vector<std::string>& appels,
             const std::string& fonctions) {
    e.ligne("try");
    for (const std::string& appel : appels) e.ligne("  " + appel);
    e.ligne("catch");
    e.ligne("  clear " + fonctions + ";");
    e.ligne("  error(lasterror());");
    e.ligne("end");
}

}  // namespace scilab::squelette
