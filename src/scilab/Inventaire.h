// What a figure script reads and defines, whatever the kind of figure: its
// arrays of doubles under their helpers' names, its structs and their names.
#ifndef FONCNUM_SCILAB_INVENTAIRE_H
#define FONCNUM_SCILAB_INVENTAIRE_H

#include <cstddef>
#include <string>
#include <vector>

namespace scilab {

// An array the script reads: helper name, shape, and its lignes*colonnes
// doubles in column order (null where only the shape is written).
struct Tableau {
    std::string nom;
    std::size_t lignes;
    std::size_t colonnes;
    const std::vector<double>* valeurs;

    std::size_t taille() const { return lignes * colonnes; }
};

// The k-th array read (from 1), as the drawing and the structs name it:
// an element of the list _d.
inline std::string tableauLu(std::size_t k) {
    return "_d(" + std::to_string(k) + ")";
}

struct Inventaire {
    std::vector<Tableau> tableaux;  // in the order they are read
    std::vector<std::string> noms;  // of the structs, in order
    // Each struct built from the list _d of the arrays read.
    std::vector<std::string> structs;

    std::size_t nombreDeDoubles() const {
        std::size_t n = 0;
        for (const Tableau& t : tableaux) n += t.taille();
        return n;
    }
};

}  // namespace scilab

#endif
