// The Scilab of a window of several figures: one colour map for its
// figures of fields, then each figure's panels in the grid.
#include "scilab/DessinPlanche.h"

#include <cstddef>
#include <vector>

#include "modele/Disposition.h"
#include "modele/Echelle.h"
#include "modele/Epaisseur.h"
#include "modele/Police.h"
#include "scilab/DessinChamps.h"
#include "scilab/DessinCourbes.h"
#include "scilab/Limites.h"
#include "scilab/Panneau.h"

namespace scilab {

// Each part's arrays are found by its own inventory, placed after the
// parts' before it, as the whole's (inventaire(f)) holds them.
void dessiner(EcrivainScilab& e, const modele::FigurePlanche& f,
              const Inventaire& /*tout*/) {
    // The diverging map once any figure needs it, then every filled
    // panel's bands, figure after figure.
    PlanDeCouleurs plan;
    bool lisse = true;
    std::vector<std::vector<modele::EchelleDeCouleurs>> echelles;
    for (const modele::PartieDePlanche& p : f.parties) {
        echelles.push_back(p.champs ? modele::echelles(*p.champs, limites())
                                    : std::vector<modele::EchelleDeCouleurs>());
        if (divergentes(echelles.back())) {
            plan.rampes = 2 * modele::kCouleursParEchelle;
        }
        if (p.courbes) lisse &= modele::trait(*p.courbes, limites()).lisse;
    }
    std::vector<std::vector<int>> premieres;
    for (const modele::PartieDePlanche& p : f.parties) {
        premieres.push_back(p.champs ? reserverZones(plan, *p.champs)
                                     : std::vector<int>());
    }
    e.ligne("if getscilabmode()<>\"NWNI\" then");
    e.entrer();
    // Smooth lines, unless a figure's curves are too long for them.
    fenetre(e, f.taille, f.titre, plan, lisse);
    const modele::Police police = modele::police(f.taille, f.police, limites());
    const modele::Disposition d =
        modele::disposition(modele::panneaux(f), f.taille, limites());
    const bool sousUnTitre = !f.titre.empty();
    std::size_t numero = 0, tableaux = 0;
    for (std::size_t k = 0; k < f.parties.size(); ++k) {
        const modele::PartieDePlanche& p = f.parties[k];
        Inventaire partie = p.champs ? scilab::inventaire(*p.champs)
                                     : scilab::inventaire(*p.courbes);
        partie.decaler(tableaux);
        tableaux += partie.tableaux().size();
        if (p.champs) {
            panneauxDeChamps(e, *p.champs, partie, numero, d, sousUnTitre,
                             echelles[k], plan, premieres[k], police);
        } else {
            panneau::sousPanneau(e, d, numero + 1);
            if (sousUnTitre) panneau::sousLeTitre(e);
            panneauDeCourbes(e, *p.courbes, partie, police);
        }
        numero += modele::panneaux(p);
    }
    if (sousUnTitre) panneau::titreAuDessus(e, f.titre, police);
    e.sortir();
    e.ligne("end");
}

}  // namespace scilab
