// Every export: the checks, then the files through the one funnel.
#include "exports/Exports.h"

#include <ostream>

#include "ecriture/Binaire.h"
#include "fichiers/FichiersSortie.h"
#include "fichiers/MarqueDonnees.h"
#include "fichiers/NomsFichiers.h"
#include "modele/Animations.h"
#include "modele/Champs.h"
#include "modele/Courbes.h"
#include "modele/Refus.h"
#include "scilab/Limites.h"
#include "scilab/Noms.h"
#include "scilab/ScriptFigure.h"
#include "scilab/ScriptFonction.h"

namespace exports {
namespace {

// The pair's names, then a fresh mark for the script and the doubles, then
// both files: ecrireBinaire(sortie, marque) and ecrireScript(sortie,
// marque, nomBinaire).
template <typename Binaire, typename Script>
bool paire(const std::string& nomScript,
           const std::vector<const std::vector<double>*>& doubles,
           const Binaire& ecrireBinaire, const Script& ecrireScript) {
    const fichiers::NomsBinaires noms = fichiers::nomsBinaires(nomScript);
    const fichiers::MarqueDonnees marque =
        fichiers::MarqueDonnees::nouvelle(noms.scriptSansDossier, doubles);
    return fichiers::exporterAvecBinaire(
        noms, [&](std::ostream& sortie) { ecrireBinaire(sortie, marque); },
        [&](std::ostream& sortie) {
            ecrireScript(sortie, marque, noms.binaireSansDossier);
        });
}

}  // namespace

template <typename Figure>
bool script(const Figure& f, const std::string& nom) {
    return modele::acceptable(f, scilab::nomsReserves(), scilab::limites()) &&
           fichiers::exporter(nom, [&](std::ostream& sortie) {
               scilab::scriptFigure(sortie, f);
           });
}

template <typename Figure>
bool scriptEtBinaire(const Figure& f, const std::string& nomScript) {
    const std::string nom = fichiers::nomsBinaires(nomScript).scriptSansDossier;
    return modele::acceptable(f, scilab::nomsReservesPour(nom),
                              scilab::limites()) &&
           paire(
               nomScript, scilab::donneesFigure(f),
               [&](std::ostream& sortie, const fichiers::MarqueDonnees& m) {
                   scilab::binaireFigure(sortie, f, m);
               },
               [&](std::ostream& sortie, const fichiers::MarqueDonnees& m,
                   const std::string& nomBinaire) {
                   scilab::chargeurFigure(sortie, f, m, nomBinaire);
               });
}

template bool script(const modele::FigureCourbes&, const std::string&);
template bool scriptEtBinaire(const modele::FigureCourbes&, const std::string&);
template bool script(const modele::FigureChamps&, const std::string&);
template bool scriptEtBinaire(const modele::FigureChamps&, const std::string&);
template bool script(const modele::FigureAnimation&, const std::string&);
template bool scriptEtBinaire(const modele::FigureAnimation&,
                              const std::string&);

bool troisLignes(const Grille1D& grille, const std::vector<double>& vals,
                 const std::string& nom) {
    return fichiers::exporter(nom, [&](std::ostream& sortie) {
        // The points computed only once the file is open.
        scilab::troisLignes(sortie, grille.getPoints(), vals);
    });
}

bool chargeurEtBinaire(const Grille1D& grille, const std::vector<double>& vals,
                       const std::string& nomScript) {
    const std::vector<double> x = grille.getPoints();
    const std::vector<double>& y = vals;
    return paire(
        nomScript, {&x, &y},
        [&](std::ostream& sortie, const fichiers::MarqueDonnees& m) {
            ecriture::ecrireBinaire(sortie, {&x, &y}, m);
        },
        [&](std::ostream& sortie, const fichiers::MarqueDonnees& m,
            const std::string& nomBinaire) {
            scilab::chargeur(sortie, m, nomBinaire, x.size());
        });
}

}  // namespace exports
