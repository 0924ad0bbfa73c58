// What a figure script reads and defines, whatever the kind of figure: each
// element's arrays of doubles, found by what they hold, and its struct.
#ifndef FONCNUM_SCILAB_INVENTAIRE_H
#define FONCNUM_SCILAB_INVENTAIRE_H

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "modele/Animations.h"
#include "modele/Champs.h"
#include "modele/Courbes.h"
#include "modele/Courbes3D.h"
#include "modele/Planches.h"

namespace scilab {

// What an element's array holds, and the field of its struct it becomes.
// An animation's fields hold their times in y and their states in z;
// arrows their components in u and v; fields in motion their times in t.
enum class Role { x, y, z, u, v, t };
// The role's field: "x", "y", "z", "u", "v" or "t".
const char* champ(Role role);

// An array the script reads: its helper, whose element (a curve or a field,
// from 0) and what it holds, its shape, and its rangs*colonnes doubles in
// column order.
struct Tableau {
    std::string nom;
    std::size_t element;
    Role role;
    std::size_t rangs;
    std::size_t colonnes;
    const std::vector<double>* valeurs;
    // More than 1: read as rangs x colonnes, then made a hypermatrix of
    // that many slices (one per state of a field in motion).
    std::size_t tranches = 1;

    std::size_t nombre() const { return rangs * colonnes; }
};

class Inventaire {
  public:
    // The next array read, element's own (elements in order, each one's
    // arrays together): helper _x1, _y1... named after its role.
    void ajouter(std::size_t element, Role role, std::size_t rangs,
                 std::size_t colonnes, const std::vector<double>* valeurs,
                 std::size_t tranches = 1);
    // The element's struct, under that name: the next one defined.
    void nommer(const std::string& nom);

    // A part's arrays and structs after these, its elements numbered after
    // these ones: a window's figures, one after the other.
    void joindre(const Inventaire& partie);
    // Where this part's arrays are among a whole's: after that many.
    void decaler(std::size_t tableauxAvant) { decalage = tableauxAvant; }

    // The expression that the drawing and the struct read element's array
    // of that role by, an element of the list _d; aborts on an array never
    // added, which no script may read.
    std::string lu(std::size_t element, Role role) const;

    const std::vector<Tableau>& tableaux() const { return tous; }
    // The structs' names, in order.
    const std::vector<std::string>& noms() const { return nomsDesStructs; }
    std::size_t nombreDeDoubles() const;

  private:
    std::vector<Tableau> tous;  // in the order they are read
    // Each element's array of each role, as its place in tous from 1; 0
    // for none.
    std::vector<std::array<std::size_t, 6>> places;
    std::vector<std::string> nomsDesStructs;
    std::size_t decalage = 0;
};

// Each curve's x then y (1 x n each), its struct of fields x and y.
Inventaire inventaire(const modele::FigureCourbes& f);
// Each field's x (1 x nx), y (1 x ny) and z (nx x ny), its struct of fields
// x, y and z; arrows' u and v (nx x ny each) in place of z; then the
// curves over its panels, as a figure of curves' (elements after the
// fields).
Inventaire inventaire(const modele::FigureChamps& f);
// The same of the animation's fields: x, times, states.
Inventaire inventaire(const modele::FigureAnimation& f);
// Each field in motion's x (1 x nx), y (1 x ny), t (1 x nt) and z, its
// states (nx x ny x nt), its struct of fields x, y, t and z.
Inventaire inventaire(const modele::FigureAnimation2D& f);
// Each figure's, one after the other, as inventaire(figure) and joindre.
Inventaire inventaire(const modele::FigurePlanche& f);
// Each curve in space's x, y and z (1 x n each), its struct of fields x, y
// and z.
Inventaire inventaire(const modele::FigureCourbes3D& f);

}  // namespace scilab

#endif
