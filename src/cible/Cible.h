// What an export asks of the language its scripts are written in: its
// writers, the names it reserves, its limits, the file names it can open.
// The exports call a target through this interface only, and name none.
#ifndef FONCNUM_CIBLE_CIBLE_H
#define FONCNUM_CIBLE_CIBLE_H

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "fichiers/MarqueDonnees.h"
#include "modele/Animations.h"
#include "modele/Champs.h"
#include "modele/Courbes.h"
#include "modele/Courbes3D.h"
#include "modele/Limites.h"
#include "modele/Planches.h"

namespace cible {

// Every writer writes to any stream, top to bottom, and reports nothing:
// the stream's state tells of a failed write. The other calls report, as
// they say.
class Cible {
  public:
    virtual ~Cible() = default;

    // The names no curve or field may take.
    virtual std::vector<std::string> nomsReserves() const = 0;
    // What the language can take and draw, the longest name among it.
    virtual const modele::Limites& limites() const = 0;
    // Whether the language can open a script or data file of that name (a
    // name without NUL byte, which no file carries); when not, one message
    // on standard error says why, and false.
    virtual bool nomUtilisable(const std::string& nom) const = 0;

    // A figure's script, its doubles written exactly.
    virtual void script(std::ostream& sortie,
                        const modele::FigureCourbes& f) const = 0;
    virtual void script(std::ostream& sortie,
                        const modele::FigureChamps& f) const = 0;
    virtual void script(std::ostream& sortie,
                        const modele::FigureAnimation& f) const = 0;
    virtual void script(std::ostream& sortie,
                        const modele::FigureCourbes3D& f) const = 0;
    virtual void script(std::ostream& sortie,
                        const modele::FigurePlanche& f) const = 0;
    virtual void script(std::ostream& sortie,
                        const modele::FigureAnimation2D& f) const = 0;
    // The same script reading its doubles from the data file nomBinaire
    // beside it, which holds donnees(f) in order, then the mark.
    virtual void chargeur(std::ostream& sortie, const modele::FigureCourbes& f,
                          const fichiers::MarqueDonnees& marque,
                          const std::string& nomBinaire) const = 0;
    virtual void chargeur(std::ostream& sortie, const modele::FigureChamps& f,
                          const fichiers::MarqueDonnees& marque,
                          const std::string& nomBinaire) const = 0;
    virtual void chargeur(std::ostream& sortie,
                          const modele::FigureAnimation& f,
                          const fichiers::MarqueDonnees& marque,
                          const std::string& nomBinaire) const = 0;
    virtual void chargeur(std::ostream& sortie,
                          const modele::FigureCourbes3D& f,
                          const fichiers::MarqueDonnees& marque,
                          const std::string& nomBinaire) const = 0;
    virtual void chargeur(std::ostream& sortie, const modele::FigurePlanche& f,
                          const fichiers::MarqueDonnees& marque,
                          const std::string& nomBinaire) const = 0;
    virtual void chargeur(std::ostream& sortie,
                          const modele::FigureAnimation2D& f,
                          const fichiers::MarqueDonnees& marque,
                          const std::string& nomBinaire) const = 0;
    // The arrays of doubles that loader reads, in order.
    virtual std::vector<const std::vector<double>*> donnees(
        const modele::FigureCourbes& f) const = 0;
    virtual std::vector<const std::vector<double>*> donnees(
        const modele::FigureChamps& f) const = 0;
    virtual std::vector<const std::vector<double>*> donnees(
        const modele::FigureAnimation& f) const = 0;
    virtual std::vector<const std::vector<double>*> donnees(
        const modele::FigureCourbes3D& f) const = 0;
    virtual std::vector<const std::vector<double>*> donnees(
        const modele::FigurePlanche& f) const = 0;
    virtual std::vector<const std::vector<double>*> donnees(
        const modele::FigureAnimation2D& f) const = 0;

    // One sampled function: its points and values in a short script, each
    // number with six significant digits; or a loader of n points then n
    // values from the data file nomBinaire.
    virtual void troisLignes(std::ostream& sortie, const std::vector<double>& x,
                             const std::vector<double>& y) const = 0;
    virtual void chargeurFonction(std::ostream& sortie,
                                  const fichiers::MarqueDonnees& marque,
                                  const std::string& nomBinaire,
                                  std::size_t n) const = 0;
};

}  // namespace cible

#endif
