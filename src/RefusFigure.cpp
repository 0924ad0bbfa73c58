// The rules that refuse a figure: names and texts.
#include "RefusFigure.h"

#include <algorithm>

#include "ScriptFigure.h"
#include "messages.h"

namespace refus {
namespace {

// Decides whether a figure's names and texts can go into a script. nomsAcceptables wants plain
// ASCII identifiers, neither reserved nor repeated; textesAcceptables refuses null bytes in the
// title, labels and legends. Each stops at the first rule broken, reports it and returns false.
bool lettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool identifiant(const std::string& nom) {
    // The empty name goes first, as it has no first letter to test. "a_1" passes; "_a" and "1a" do
    // not.
    if (nom.empty() || !lettre(nom[0])) {
        return false;
    }
    return std::all_of(nom.begin(), nom.end(), [](char c) {
        return lettre(c) || (c >= '0' && c <= '9') || c == '_';
    });
}

bool avecNul(const std::string& texte) {
    return texte.find('\0') != std::string::npos;
}

}  // namespace

bool nomsAcceptables(const std::vector<std::string>& noms) {
    const std::vector<std::string>& reserves = scripts::nomsReserves();
    for (std::size_t k = 0; k < noms.size(); ++k) {
        const std::string& nom = noms[k];
        if (!identifiant(nom)) {
            messages::nomDeCourbeInvalide(nom);
            return false;
        }
        if (std::find(reserves.begin(), reserves.end(), nom) !=
            reserves.end()) {
            messages::nomDeCourbeReserve(nom);
            return false;
        }
        // Only the k names before this one are searched, so a name never matches itself: "u", "v",
        // "u" is refused at k = 2. Case counts, so "u" and "U" can stand together.
        if (std::find(noms.begin(), noms.begin() + static_cast<long>(k), nom) !=
            noms.begin() + static_cast<long>(k)) {
            messages::nomDeCourbeEnDouble(nom);
            return false;
        }
    }
    return true;
}

bool textesAcceptables(
    const std::string& titre,
    const std::vector<std::pair<char, const std::string*>>& etiquettes,
    const std::vector<std::pair<const std::string*, const std::string*>>&
        legendes) {
    if (avecNul(titre)) {
        messages::titreAvecOctetNul();
        return false;
    }
    // The pointers in both lists are followed without a test and must not be null, even for an
    // empty text. The axis letter serves only to say which label is at fault.
    for (const auto& [axe, texte] : etiquettes) {
        if (avecNul(*texte)) {
            messages::etiquetteAvecOctetNul(axe);
            return false;
        }
    }
    for (const auto& [nom, legende] : legendes) {
        if (avecNul(*legende)) {
            messages::legendeAvecOctetNul(*nom);
            return false;
        }
    }
    return true;
}

}  // namespace refus
