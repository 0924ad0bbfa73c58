// Each kind's arrays and structs, and where the script finds each array.
#include "scilab/Inventaire.h"

#include <cstdlib>

#include "scilab/Noms.h"

namespace scilab {
namespace {

// A curve's x then y (1 x n each) as element's, its struct of fields x
// and y.
void ajouterCourbe(Inventaire& inventaire, std::size_t element,
                   const modele::Courbe& c) {
    // The inventory keeps the addresses of c.x and c.y, not their values, so the figure must stay
    // alive and unmoved for as long as the inventory is read.
    inventaire.ajouter(element, Role::x, 1, c.x.size(), &c.x);
    inventaire.ajouter(element, Role::y, 1, c.y.size(), &c.y);
    inventaire.nommer(c.nom);
}

// Element k is champs[k], so a caller that adds more elements must number them from champs.size().
Inventaire deChamps(const std::vector<modele::Champ>& champs) {
    Inventaire inventaire;
    for (std::size_t k = 0; k < champs.size(); ++k) {
        const modele::Champ& c = champs[k];
        inventaire.ajouter(k, Role::x, 1, c.x.size(), &c.x);
        inventaire.ajouter(k, Role::y, 1, c.y.size(), &c.y);
        // With arrows, c.z holds the first component and goes under Role::u. No array has Role::z
        // then, and asking lu for it aborts.
        if (c.fleches) {
            inventaire.ajouter(k, Role::u, c.x.size(), c.y.size(), &c.z);
            inventaire.ajouter(k, Role::v, c.x.size(), c.y.size(), &c.v);
        } else {
            inventaire.ajouter(k, Role::z, c.x.size(), c.y.size(), &c.z);
        }
        inventaire.nommer(c.nom);
    }
    return inventaire;
}

}  // namespace

const char* champ(Role role) {
    switch (role) {
        case Role::x:
            return "x";
        case Role::y:
            return "y";
        case Role::u:
            return "u";
        case Role::v:
            return "v";
        case Role::t:
            return "t";
        default:
            return "z";
    }
}

// Elements skipped by the resize get places of all zeros, which lu takes as no array. A role added
// twice for one element keeps both arrays in tous, but only the later one is found.
void Inventaire::ajouter(std::size_t element, Role role, std::size_t rangs,
                         std::size_t colonnes,
                         const std::vector<double>* valeurs,
                         std::size_t tranches) {
    if (element >= places.size()) places.resize(element + 1);
    tous.push_back({auxiliaire(champ(role), element), element, role, rangs,
                    colonnes, valeurs, tranches});
    // Taken after the push_back, the size is the new array's place from 1, as Scilab counts list
    // elements: the first array gets 1.
    places[element][static_cast<std::size_t>(role)] = tous.size();
}

void Inventaire::nommer(const std::string& nom) {
    nomsDesStructs.push_back(nom);
}

// Both counts are taken before anything is appended, since they are the shifts. With 2 elements
// and 4 arrays here, the part's element 0 becomes 2 and its place 1 becomes 5. Helpers are named
// anew from the shifted element. The part must be another inventory, as the loops grow the vectors
// they would be walking.
void Inventaire::joindre(const Inventaire& partie) {
    const std::size_t elements = places.size();
    const std::size_t tableaux = tous.size();
    for (const Tableau& t : partie.tous) {
        tous.push_back({auxiliaire(champ(t.role), elements + t.element),
                        elements + t.element, t.role, t.rangs, t.colonnes,
                        t.valeurs, t.tranches});
    }
    for (auto p : partie.places) {
        for (std::size_t& place : p) {
            // A 0 stays 0: shifted, it would point a missing role at some other array.
            if (place != 0) place += tableaux;
        }
        places.push_back(p);
    }
    nomsDesStructs.insert(nomsDesStructs.end(), partie.nomsDesStructs.begin(),
                          partie.nomsDesStructs.end());
}

std::string Inventaire::lu(std::size_t element, Role role) const {
    const std::size_t place =
        element < places.size()
            ? places[element][static_cast<std::size_t>(role)]
            : 0;
    // An unknown element and a role never added both end here. Otherwise, place 2 after a decalage
    // of 4 gives _d(6).
    if (place == 0) std::abort();
    return "_d(" + std::to_string(decalage + place) + ")";
}

std::size_t Inventaire::nombreDeDoubles() const {
    std::size_t n = 0;
    // Slices need no factor, being counted in colonnes already.
    for (const Tableau& t : tous) n += t.nombre();
    return n;
}

Inventaire inventaire(const modele::FigureCourbes& f) {
    Inventaire inventaire;
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        ajouterCourbe(inventaire, k, f.courbes[k]);
    }
    return inventaire;
}

Inventaire inventaire(const modele::FigureChamps& f) {
    Inventaire inventaire = deChamps(f.champs);
    // Then the curves over the panels, as a figure of curves' own.
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        // With 2 fields, the first curve is element 2.
        ajouterCourbe(inventaire, f.champs.size() + k, f.courbes[k].courbe);
    }
    return inventaire;
}

Inventaire inventaire(const modele::FigureAnimation& f) {
    return deChamps(f.champs);
}

Inventaire inventaire(const modele::FigureAnimation2D& f) {
    Inventaire inventaire;
    for (std::size_t k = 0; k < f.champs.champs.size(); ++k) {
        const modele::Champ& c = f.champs.champs[k];
        // Times are matched to fields by index, so temps needs an entry for each field.
        const std::vector<double>& t = f.temps[k];
        inventaire.ajouter(k, Role::x, 1, c.x.size(), &c.x);
        inventaire.ajouter(k, Role::y, 1, c.y.size(), &c.y);
        inventaire.ajouter(k, Role::t, 1, t.size(), &t);
        // The states stand side by side as columns: a 3 x 4 field with 5 states is read as 3 x 20,
        // 60 doubles, then cut into 5 slices.
        inventaire.ajouter(k, Role::z, c.x.size(), c.y.size() * t.size(), &c.z,
                           t.size());
        inventaire.nommer(c.nom);
    }
    return inventaire;
}

Inventaire inventaire(const modele::FigurePlanche& f) {
    // A local called inventaire, as in the other overloads, would hide the functions called in the
    // loop.
    Inventaire tout;
    for (const modele::PartieDePlanche& p : f.parties) {
        // A part without champs must have courbes, which is dereferenced unchecked. The temporary
        // inventory may go after joindre, as the addresses copied from it are those of the
        // figure's own vectors.
        tout.joindre(p.champs ? inventaire(*p.champs) : inventaire(*p.courbes));
    }
    return tout;
}

Inventaire inventaire(const modele::FigureCourbes3D& f) {
    Inventaire inventaire;
    for (std::size_t k = 0; k < f.courbes.size(); ++k) {
        const modele::Courbe3D& c = f.courbes[k];
        inventaire.ajouter(k, Role::x, 1, c.x.size(), &c.x);
        inventaire.ajouter(k, Role::y, 1, c.y.size(), &c.y);
        // A curve's z is a row like x and y, not a matrix over them as a field's is.
        inventaire.ajouter(k, Role::z, 1, c.z.size(), &c.z);
        inventaire.nommer(c.nom);
    }
    return inventaire;
}

}  // namespace scilab
