// The skeleton of every figure script, in the order it is written: the
// session's variables put aside, a function that reads the arrays, a
// function that draws and builds the structs, then the calls that run them,
// give the session back and leave only the structs.
#ifndef FONCNUM_SCILAB_SQUELETTE_H
#define FONCNUM_SCILAB_SQUELETTE_H

#include <string>
#include <vector>

#include "scilab/EcrivainScilab.h"
#include "scilab/Inventaire.h"

namespace scilab::squelette {

// function _d=%foncnum_lire()
void ouvrirLecture(EcrivainScilab& e);
// The states of a field in motion made slices; _d=list(the arrays'
// helpers); endfunction
void fermerLecture(EcrivainScilab& e, const Inventaire& inventaire);
// function _s=%foncnum_figure(_d)
void ouvrirDessin(EcrivainScilab& e);
// _s=list(the structs); endfunction
void fermerDessin(EcrivainScilab& e, const Inventaire& inventaire);
// The whole script in one block, if %t then ... end: Scilab reads a file
// whole before it runs any of it, so a script cut short (by a crash before
// it reached the disk) is a syntax error, and none of it runs.
void ouvrirBloc(EcrivainScilab& e);
void fermerBloc(EcrivainScilab& e);

// First of all: every variable of the session named like a function (a
// builtin, or a function of a loaded library) and every function the
// session defined is put aside, since the script's functions, and Scilab's
// own functions they call, would find the variable in their place. The
// names the putting aside itself calls are put aside first, blindly: each
// taken, then cleared.
void mettreDeCote(EcrivainScilab& e);
// After them: the variables put aside given back, under their names, as
// they were.
void rendre(EcrivainScilab& e);
// The calls: the arrays read first (a loader may stop there, having
// changed nothing), the drawing, then the session given back and the
// structs assigned last, under their names, in place of any variable of
// that name; the functions removed, on error too. The caller's workspace
// gains the structs and nothing else.
void appeler(EcrivainScilab& e, const Inventaire& inventaire);

// try, each call, then on error the session given back, the script's
// functions cleared and the error passed on, end: a failed call leaves
// none of them behind and the session as it was.
void essayer(EcrivainScilab& e, const std::vector<std::string>& appels,
             const std::string& fonctions);

}  // namespace scilab::squelette

#endif
