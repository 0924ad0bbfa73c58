// Every export: the checks, then the files through the one funnel, the
// target's text through its one interface.
#include "exports/Exports.h"

#include <cstddef>
#include <ostream>
#include <vector>

#include "cible/Cible.h"
#include "ecriture/Binaire.h"
#include "fichiers/FichiersSortie.h"
#include "fichiers/MarqueDonnees.h"
#include "fichiers/NomsFichiers.h"
#include "messages/messages.h"
#include "modele/Animations.h"
#include "modele/Champs.h"
#include "modele/Courbes.h"
#include "modele/Omissions.h"
#include "modele/Refus.h"
#include "scilab/CibleScilab.h"

namespace exports {
namespace {

// The language every script is written in: the one place it is named.
const cible::Cible& cible() { return scilab::cible(); }

// Handed to the fichiers functions as a callback, so that they check a name without knowing which
// target reads it.
fichiers::RegleDesNoms regle() {
    return [](const std::string& nom) { return cible().nomUtilisable(nom); };
}

// The pair's names, then a fresh mark for the script and the doubles, then
// both files: the doubles and the mark, and ecrireScript(sortie, marque,
// nomBinaire).
template <typename Script>
bool paire(const std::string& nomScript,
           const std::vector<const std::vector<double>*>& doubles,
           const Script& ecrireScript) {
    // The names come first: the mark carries the script's name without its directory, which
    // nomsBinaires works out.
    const fichiers::NomsBinaires noms = fichiers::nomsBinaires(nomScript);
    // Made once and shared by both writers below. Its identity is random, so a second call would
    // give the script a mark other than the one in the .bin file. The checksum is taken here and
    // the doubles are written later, so they must not change in between.
    const fichiers::MarqueDonnees marque =
        fichiers::MarqueDonnees::nouvelle(noms.scriptSansDossier, doubles);
    // Both callbacks run before this call returns, so they can capture the locals by reference.
    return fichiers::exporterAvecBinaire(
        noms, regle(),
        [&](std::ostream& sortie) {
            ecriture::ecrireBinaire(sortie, doubles, marque);
        },
        [&](std::ostream& sortie) {
            ecrireScript(sortie, marque, noms.binaireSansDossier);
        });
}

}  // namespace

namespace {

// Written whole, and more than the target loads quickly: said once done.
bool dire(bool ecrit, std::size_t valeurs, std::size_t limite) {
    // Exactly limite values say nothing, and a failed export has already given its own message.
    if (ecrit && valeurs > limite) messages::texteVolumineux(valeurs, limite);
    return ecrit;
}

}  // namespace

template <typename Figure>
bool script(const Figure& f, const std::string& nom) {
    if (!modele::acceptable(f, cible().nomsReserves(), cible().limites())) {
        return false;
    }
    // The lengths of all the arrays are added up: three of 1000 doubles make 3000, compared below
    // with valeursEnTexte.
    std::size_t valeurs = 0;
    for (const std::vector<double>* t : cible().donnees(f)) {
        valeurs += t->size();
    }
    const bool ecrit = dire(fichiers::exporter(nom, regle(),
                                               [&](std::ostream& sortie) {
                                                   cible().script(sortie, f);
                                               }),
                            valeurs, cible().limites().valeursEnTexte);
    // Said only after a successful write, so a failed export gives its one message alone.
    if (ecrit) modele::direOmissions(f, cible().limites());
    return ecrit;
}

template <typename Figure>
bool scriptEtBinaire(const Figure& f, const std::string& nomScript) {
    // The && stops at a refusal: no mark is drawn and no file is opened. Unlike script(), nothing
    // is said about volume, as the doubles go to the .bin file rather than into text.
    const bool ecrit =
        modele::acceptable(f, cible().nomsReserves(), cible().limites()) &&
        paire(nomScript, cible().donnees(f),
              [&](std::ostream& sortie, const fichiers::MarqueDonnees& m,
                  const std::string& nomBinaire) {
                  cible().chargeur(sortie, f, m, nomBinaire);
              });
    if (ecrit) modele::direOmissions(f, cible().limites());
    return ecrit;
}

// The template bodies are visible only in this file, so each kind of figure needs both its lines
// here; without them a caller elsewhere compiles but does not link.
template bool script(const modele::FigureCourbes&, const std::string&);
template bool scriptEtBinaire(const modele::FigureCourbes&, const std::string&);
template bool script(const modele::FigureChamps&, const std::string&);
template bool scriptEtBinaire(const modele::FigureChamps&, const std::string&);
template bool script(const modele::FigureAnimation&, const std::string&);
template bool scriptEtBinaire(const modele::FigureAnimation&,
                              const std::string&);
template bool script(const modele::FigureAnimation2D&, const std::string&);
template bool scriptEtBinaire(const modele::FigureAnimation2D&,
                              const std::string&);
template bool script(const modele::FigurePlanche&, const std::string&);
template bool scriptEtBinaire(const modele::FigurePlanche&, const std::string&);
template bool script(const modele::FigureCourbes3D&, const std::string&);
template bool scriptEtBinaire(const modele::FigureCourbes3D&,
                              const std::string&);

bool troisLignes(const Grille1D& grille, const std::vector<double>& vals,
                 const std::string& nom) {
    // Points and values both count, hence twice vals.size(): 500 values weigh 1000 against the
    // limit.
    return dire(fichiers::exporter(nom, regle(),
                                   [&](std::ostream& sortie) {
                                       // The points computed only once the
                                       // file is open.
                                       cible().troisLignes(
                                           sortie, grille.getPoints(), vals);
                                   }),
                2 * vals.size(), cible().limites().valeursEnTroisLignes);
}

bool chargeurEtBinaire(const Grille1D& grille, const std::vector<double>& vals,
                       const std::string& nomScript) {
    // Computed before a file is opened, unlike in troisLignes, since the mark's checksum needs
    // them. They are kept in a local because paire receives pointers, which must stay valid until
    // both files are written. The order x then vals is that of the arrays in the .bin file.
    const std::vector<double> x = grille.getPoints();
    return paire(nomScript, {&x, &vals},
                 [&](std::ostream& sortie, const fichiers::MarqueDonnees& m,
                     const std::string& nomBinaire) {
                     cible().chargeurFonction(sortie, m, nomBinaire, x.size());
                 });
}

}  // namespace exports
