// The texts of a panel, the axes _a: its title and its axes' labels; the
// figure's window, its name and size; and the warnings for what a panel
// cannot draw.
#ifndef FONCNUM_SCILAB_PANNEAU_H
#define FONCNUM_SCILAB_PANNEAU_H

#include <foncnum/Figure1D.h>

#include <cstddef>
#include <string>
#include <vector>

#include "modele/Courbes.h"
#include "modele/Disposition.h"
#include "modele/Graduations.h"
#include "modele/Palette.h"
#include "modele/Police.h"
#include "modele/Taille.h"
#include "scilab/EcrivainScilab.h"

namespace scilab::panneau {

// Each text that is not empty set on _a, whatever its length and bytes.
void textes(EcrivainScilab& e, const std::string& titre,
            const std::string& axeX, const std::string& axeY,
            const std::string& axeZ = std::string());

// The window's name for a title, as typed: Scilab replaces the first "%d"
// of figure_name by the window's number, then the first of what is left
// when the name is set again, so a word joiner (U+2060, which shows
// nothing) is put between the % and the d of each.
std::string nomDeFenetre(const std::string& titre);

// The line that sets the picture's size on figure (gcf(), _fig), when one
// was chosen.
void taille(EcrivainScilab& e, const std::string& figure,
            const modele::Taille& t);

// The line warning that sujet ("la courbe c n'est pas dessin\xC3\xA9e", in
// UTF-8) is left out, its values spanning more than Scilab draws.
std::string horsDePortee(const std::string& sujet);

// The axes _a of the window's panel numero (from 1) in grid d.
void sousPanneau(EcrivainScilab& e, const modele::Disposition& d,
                 std::size_t numero);
// The axes _a moved below the window's title, in the same panel.
void sousLeTitre(EcrivainScilab& e);
// The window's title above its panels, in every picture, centred in an
// axes of its own that shows nothing else.
void titreAuDessus(EcrivainScilab& e, const std::string& titre,
                   const modele::Police& police);

// The axes _a set on b exactly (data_bounds, tight_limits), never rounded
// out to Scilab's next ticks.
void cadrer(EcrivainScilab& e, const modele::Bornes& b);

// Scilab's name of a legend's place (automatique taken for the upper
// right).
const char* positionDeLegende(Legende coin);

// Scilab's colour of those parts of 255: color(r,g,b).
std::string couleur(const modele::Rvb& c);

// The legend of the curves whose handles are poignees ("_h"), one text
// each, at position (always given: a lone entry equal to a position's name
// would be read as the position), in the picture's font.
void legende(EcrivainScilab& e, const std::string& poignees,
             const std::vector<std::string>& textes, const char* position,
             const modele::Police& police);

// An axis's ticks as the model chose them (propriete: "_a.x_ticks"...),
// drawn as given, or at fonction of their values ("log10": on an axis of
// logarithms, which Scilab takes); nothing for none.
void graduer(EcrivainScilab& e, const std::string& propriete,
             const modele::Graduations& g,
             const std::string& fonction = std::string());
// The axes _a's x and y ticks on b, linear, as the model chooses them.
void graduerLineaire(EcrivainScilab& e, const modele::Bornes& b);
// A drawing caught, so that the structs are defined all the same: try,
// the drawing's lines, then the catch warning that sujet ("le champ u n'a
// pas pu \xC3\xAAtre dessin\xC3\xA9", in UTF-8) failed, with Scilab's error.
void essayer(EcrivainScilab& e);
void rattraper(EcrivainScilab& e, const std::string& sujet);
// The same catch for a whole figure's drawing (curves, curves in space).
void rattraperLaFigure(EcrivainScilab& e);

}  // namespace scilab::panneau

#endif
