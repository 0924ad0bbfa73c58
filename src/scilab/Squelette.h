// The skeleton of every figure script, in the order it is written: a
// function that reads the arrays, a function that draws and builds the
// structs, then the calls that run them and leave only the structs.
#ifndef FONCNUM_SCILAB_SQUELETTE_H
#define FONCNUM_SCILAB_SQUELETTE_H

#include <string>
#include <vector>

#include "scilab/EcrivainScilab.h"
#include "scilab/Inventaire.h"

namespace scilab::squelette {

// function _d=%foncnum_lire()
void ouvrirLecture(EcrivainScilab& e);
// _d=list(the arrays' helpers); endfunction
void fermerLecture(EcrivainScilab& e, const Inventaire& inventaire);
// function _s=%foncnum_figure(_d)
void ouvrirDessin(EcrivainScilab& e);
// _s=list(the structs); endfunction
void fermerDessin(EcrivainScilab& e, const Inventaire& inventaire);
// The calls: the arrays read first (a loader may stop there, having
// changed nothing), the structs' names cleared (a struct left by an earlier
// run would hide a function the drawing calls), the drawing, and the
// structs assigned last, under their names; the functions removed, on
// error too. The caller's workspace gains the structs and nothing else.
void appeler(EcrivainScilab& e, const Inventaire& inventaire);

// try, each call, then on error the script's functions cleared and the
// error passed on, end: a failed call leaves none of them behind.
void essayer(EcrivainScilab& e, const std::vector<std::string>& appels,
             const std::string& fonctions);

}  // namespace scilab::squelette

#endif
