// Scilab's writers, names, limits and path rules behind cible::Cible.
#include "scilab/CibleScilab.h"

#include <filesystem>
#include <system_error>

#include "fichiers/NomsFichiers.h"
#include "messages/messages.h"
#include "scilab/Limites.h"
#include "scilab/Noms.h"
#include "scilab/ScriptFigure.h"
#include "scilab/ScriptFonction.h"

namespace scilab {
namespace {

// Ties the abstract target to this folder's free functions: apart from nomUtilisable, each method
// only forwards its arguments. It has no data members, so one constant instance can serve every
// export. A kind of figure takes one overload in each of three families: script, chargeur and
// donnees.
class CibleScilab final : public cible::Cible {
  public:
    // The scilab:: prefix is needed: inside the class the bare name finds this method first, which
    // would call itself without end. The same goes for limites and troisLignes.
    std::vector<std::string> nomsReserves() const override {
        return scilab::nomsReserves();
    }
    const modele::Limites& limites() const override {
        return scilab::limites();
    }

    // Scilab opens no path that is not UTF-8 (its directory included,
    // which a loader reads back) and reads a backslash as a separator.
    bool nomUtilisable(const std::string& nom) const override {
        // The name as given is tested before its absolute form, so the message quotes what the
        // user typed when the fault lies there.
        if (!fichiers::utf8(nom)) {
            messages::nomDeFichierPasUtf8(nom);
            return false;
        }
#ifndef _WIN32
        // Outside Windows only: there native() gives wide characters, not bytes, and a backslash
        // is an ordinary separator.
        std::error_code erreur;
        // Prepends the current directory, so a plain name such as courbe.sce is refused when the
        // folder it would land in has an unusable path. With an error code passed, a failure gives
        // an empty path instead of an exception.
        const std::string absolu =
            std::filesystem::absolute(nom, erreur).native();
        if (!erreur && !fichiers::utf8(absolu)) {
            messages::nomDeFichierPasUtf8(absolu);
            return false;
        }
        // nom is searched as well because absolu is empty after an error; the message then quotes
        // nom.
        if (absolu.find('\\') != std::string::npos ||
            nom.find('\\') != std::string::npos) {
            messages::nomDeFichierAvecBarreInverse(erreur ? nom : absolu);
            return false;
        }
#endif
        return true;
    }

    // The bodies of these overloads read alike, but the type of f picks a different scriptFigure
    // in each.
    void script(std::ostream& sortie,
                const modele::FigureCourbes& f) const override {
        scriptFigure(sortie, f);
    }
    void script(std::ostream& sortie,
                const modele::FigureChamps& f) const override {
        scriptFigure(sortie, f);
    }
    void script(std::ostream& sortie,
                const modele::FigureAnimation& f) const override {
        scriptFigure(sortie, f);
    }
    void script(std::ostream& sortie,
                const modele::FigureCourbes3D& f) const override {
        scriptFigure(sortie, f);
    }
    void script(std::ostream& sortie,
                const modele::FigurePlanche& f) const override {
        scriptFigure(sortie, f);
    }
    void script(std::ostream& sortie,
                const modele::FigureAnimation2D& f) const override {
        scriptFigure(sortie, f);
    }
    // Unlike script, a loader reads its values from a separate file, nomBinaire. marque is of the
    // type whose bytes ecrireBinaire puts after the last array.
    void chargeur(std::ostream& sortie, const modele::FigureCourbes& f,
                  const fichiers::MarqueDonnees& marque,
                  const std::string& nomBinaire) const override {
        chargeurFigure(sortie, f, marque, nomBinaire);
    }
    void chargeur(std::ostream& sortie, const modele::FigureChamps& f,
                  const fichiers::MarqueDonnees& marque,
                  const std::string& nomBinaire) const override {
        chargeurFigure(sortie, f, marque, nomBinaire);
    }
    void chargeur(std::ostream& sortie, const modele::FigureAnimation& f,
                  const fichiers::MarqueDonnees& marque,
                  const std::string& nomBinaire) const override {
        chargeurFigure(sortie, f, marque, nomBinaire);
    }
    void chargeur(std::ostream& sortie, const modele::FigureCourbes3D& f,
                  const fichiers::MarqueDonnees& marque,
                  const std::string& nomBinaire) const override {
        chargeurFigure(sortie, f, marque, nomBinaire);
    }
    void chargeur(std::ostream& sortie, const modele::FigurePlanche& f,
                  const fichiers::MarqueDonnees& marque,
                  const std::string& nomBinaire) const override {
        chargeurFigure(sortie, f, marque, nomBinaire);
    }
    void chargeur(std::ostream& sortie, const modele::FigureAnimation2D& f,
                  const fichiers::MarqueDonnees& marque,
                  const std::string& nomBinaire) const override {
        chargeurFigure(sortie, f, marque, nomBinaire);
    }
    // Returns pointers, not copies, so the vectors must outlive the writing. The list has the type
    // ecrireBinaire takes; that function writes the arrays in list order with no length or
    // separator between them, so the order matters to whatever reads them back.
    std::vector<const std::vector<double>*> donnees(
        const modele::FigureCourbes& f) const override {
        return donneesFigure(f);
    }
    std::vector<const std::vector<double>*> donnees(
        const modele::FigureChamps& f) const override {
        return donneesFigure(f);
    }
    std::vector<const std::vector<double>*> donnees(
        const modele::FigureAnimation& f) const override {
        return donneesFigure(f);
    }
    std::vector<const std::vector<double>*> donnees(
        const modele::FigureCourbes3D& f) const override {
        return donneesFigure(f);
    }
    std::vector<const std::vector<double>*> donnees(
        const modele::FigurePlanche& f) const override {
        return donneesFigure(f);
    }
    std::vector<const std::vector<double>*> donnees(
        const modele::FigureAnimation2D& f) const override {
        return donneesFigure(f);
    }

    void troisLignes(std::ostream& sortie, const std::vector<double>& x,
                     const std::vector<double>& y) const override {
        scilab::troisLignes(sortie, x, y);
    }
    void chargeurFonction(std::ostream& sortie,
                          const fichiers::MarqueDonnees& marque,
                          const std::string& nomBinaire,
                          std::size_t n) const override {
        // Qualified because the chargeur overloads of this class hide the namespace's function of
        // that name.
        scilab::chargeur(sortie, marque, nomBinaire, n);
    }
};

}  // namespace

// The instance is built on the first call, once even if several threads arrive together, and every
// call returns the same object; callers must not delete it.
const cible::Cible& cible() {
    static const CibleScilab kScilab;
    return kScilab;
}

}  // namespace scilab
