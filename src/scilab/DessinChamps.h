// The Scilab of a figure of fields: its drawing, one panel per field; its
// panels, colour map and maps for the windows and animations that hold
// fields.
#ifndef FONCNUM_SCILAB_DESSINCHAMPS_H
#define FONCNUM_SCILAB_DESSINCHAMPS_H

#include <cstddef>
#include <string>
#include <vector>

#include "modele/Champs.h"
#include "modele/Disposition.h"
#include "modele/Echelle.h"
#include "modele/Police.h"
#include "scilab/EcrivainScilab.h"
#include "scilab/Inventaire.h"

namespace scilab {

// Within the drawing function: in a new figure, unless in scilab-cli, one
// panel per field from the list _d, the maps on one colour scale.
void dessiner(EcrivainScilab& e, const modele::FigureChamps& f,
              const Inventaire& inventaire);

// The colours of a window's colour map (_fig.color_map) for the figures of
// fields it shows: the sequential map; the diverging one (rampes twice as
// many) when one of them has a diverging map; each filled panel's bands,
// one colour each, in the order reserved; black and white last.
struct PlanDeCouleurs {
    int rampes = modele::kCouleursParEchelle;
    std::vector<std::size_t> zones;
    // Every colour before black and white.
    int couleurs() const;
};

// Whether one of a figure's scales (modele::echelles) is diverging.
bool divergentes(const std::vector<modele::EchelleDeCouleurs>& echelles);
// f's filled panels' bands reserved after plan's colours, once rampes is
// known: each panel's first colour, 0 for the other panels.
std::vector<int> reserverZones(PlanDeCouleurs& plan,
                               const modele::FigureChamps& f);
// _fig.color_map=...: every colour of the plan.
void palette(EcrivainScilab& e, const PlanDeCouleurs& plan);
// The new window _fig: its size, smooth lines and text when lisse, the
// plan's colour map, its name when it has a title.
void fenetre(EcrivainScilab& e, const modele::Taille& taille,
             const std::string& titre, const PlanDeCouleurs& plan, bool lisse);
// f's panels in the window _fig, as numbers premier + 1... of grid d,
// below a title or not, on f's scales (modele::echelles(f), not another
// figure's), coloured by plan (premieres from reserverZones), in the
// picture's fonts.
void panneauxDeChamps(EcrivainScilab& e, const modele::FigureChamps& f,
                      const Inventaire& inventaire, std::size_t premier,
                      const modele::Disposition& d, bool sousUnTitre,
                      const std::vector<modele::EchelleDeCouleurs>& echelles,
                      const PlanDeCouleurs& plan,
                      const std::vector<int>& premieres,
                      const modele::Police& police);

// A map's pieces, for a map in motion. The colours _c of the values _z on
// the scale (of couleurs before black and white), holes the background's.
void couleursDeCarte(EcrivainScilab& e,
                     const modele::EchelleDeCouleurs& echelle, int couleurs);
// The map of _z in _a, its cells (Matplot) its newest child, the axes set
// on them.
void carte(EcrivainScilab& e, const modele::Champ& c,
           const modele::EchelleDeCouleurs& echelle, int couleurs);
// What the cells' data are made of _c by, the samples' indices written
// first: c's nodes only decide it.
std::string donneesDeCarte(EcrivainScilab& e, const modele::Champ& c);
// The scale's colour bar, its ticks the model's.
void barreDeCouleurs(EcrivainScilab& e,
                     const modele::EchelleDeCouleurs& echelle,
                     const modele::Police& police);
// The surface of _z in _a, its facets (Fac3d) its newest child, its box
// holding every value of c.
void surface(EcrivainScilab& e, const modele::Champ& c,
             const modele::EchelleDeCouleurs& echelle);
// The facets of _z as that surface draws them, at the rows _i and columns
// _j drawn: _fx, _fy, _fz and their colours _fc; whether mesh lines are
// drawn.
bool facettesDeSurface(EcrivainScilab& e, const modele::Champ& c,
                       const modele::EchelleDeCouleurs& echelle);
// Whether Scilab can draw c's panel: its nodes' spans and its scale's.
bool panneauTracable(const modele::Champ& c,
                     const modele::EchelleDeCouleurs& echelle);
// In place of field c's panel of figure f, which Scilab cannot draw: the
// warning that names it, and the panel's texts.
void champNonDessine(EcrivainScilab& e, const modele::FigureChamps& f,
                     const modele::Champ& c);

}  // namespace scilab

#endif
