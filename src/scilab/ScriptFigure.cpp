// The script of a figure of any kind: the skeleton's parts in order, the
// arrays as literals or read from the .bin file, the kind's own drawing.
#include "scilab/ScriptFigure.h"

#include <vector>

#include "scilab/DessinAnimations.h"
#include "scilab/DessinAnimations2D.h"
#include "scilab/DessinChamps.h"
#include "scilab/DessinCourbes.h"
#include "scilab/DessinCourbes3D.h"
#include "scilab/DessinPlanche.h"
#include "scilab/EcrivainScilab.h"
#include "scilab/Inventaire.h"
#include "scilab/LectureBinaire.h"
#include "scilab/Squelette.h"

namespace scilab {
namespace {

// Where a loader reads its arrays from.
struct SourceBinaire {
    // Both members are borrowed: the mark and the name must outlive the call to ecrire that uses
    // them.
    const fichiers::MarqueDonnees& marque;
    const std::string& nom;
};

// Whether the figure is drawn (fields in motion keep their texts, size and
// dessin as a figure of fields does).
template <typename Figure>
bool dessine(const Figure& f) {
    return f.dessin;
}
bool dessine(const modele::FigureAnimation2D& f) { return f.champs.dessin; }

// Figure is any kind that has an inventaire and a dessiner of its own.
template <typename Figure>
void ecrire(std::ostream& sortie, const Figure& f,
            const SourceBinaire* binaire) {
    const Inventaire tout = inventaire(f);
    EcrivainScilab e(sortie);
    squelette::ouvrirBloc(e);
    squelette::mettreDeCote(e);
    squelette::ouvrirLecture(e);
    if (binaire) {
        lecture::ouvrir(e, binaire->marque, binaire->nom);
        for (const Tableau& t : tout.tableaux()) {
            lecture::lire(e, t.nom, t.rangs, t.colonnes);
        }
        lecture::verifier(e, binaire->marque, tout.nombreDeDoubles());
    } else {
        for (const Tableau& t : tout.tableaux()) {
            e.matriceExacte(t.nom, t.rangs, t.colonnes, *t.valeurs);
        }
    }
    squelette::fermerLecture(e, tout);
    squelette::ouvrirDessin(e);
    if (dessine(f)) dessiner(e, f, tout);
    squelette::fermerDessin(e, tout);
    squelette::appeler(e, tout);
    squelette::fermerBloc(e);
    e.vider();
}

}  // namespace

template <typename Figure>
void scriptFigure(std::ostream& sortie, const Figure& f) {
    ecrire(sortie, f, nullptr);
}

template <typename Figure>
void chargeurFigure(std::ostream& sortie, const Figure& f,
                    const fichiers::MarqueDonnees& marque,
                    const std::string& nomBinaire) {
    const SourceBinaire source{marque, nomBinaire};
    ecrire(sortie, f, &source);
}

template <typename Figure>
std::vector<const std::vector<double>*> donneesFigure(const Figure& f) {
    std::vector<const std::vector<double>*> tableaux;
    const Inventaire tout = inventaire(f);
    for (const Tableau& t : tout.tableaux()) {
        tableaux.push_back(t.valeurs);
    }
    return tableaux;
}

// Each kind of figure, once.
#define FONCNUM_FIGURE(Figure)                                      \
    template void scriptFigure(std::ostream&, const Figure&);       \
    template void chargeurFigure(std::ostream&, const Figure&,      \
                                 const fichiers::MarqueDonnees&,    \
                                 const std::string&);               \
    template std::vector<const std::vector<double>*> donneesFigure( \
        const Figure&);
FONCNUM_FIGURE(modele::FigureCourbes)
FONCNUM_FIGURE(modele::FigureChamps)
FONCNUM_FIGURE(modele::FigureAnimation)
FONCNUM_FIGURE(modele::FigureAnimation2D)
FONCNUM_FIGURE(modele::FigureCourbes3D)
FONCNUM_FIGURE(modele::FigurePlanche)
#undef FONCNUM_FIGURE

}  // namespace scilab
