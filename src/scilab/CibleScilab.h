// Scilab as the target of every export: the one implementation of
// cible::Cible, over this folder's writers, names, limits and path rules.
#ifndef FONCNUM_SCILAB_CIBLESCILAB_H
#define FONCNUM_SCILAB_CIBLESCILAB_H

#include "cible/Cible.h"

namespace scilab {

// The target, alive for the whole program.
const cible::Cible& cible();

}  // namespace scilab

#endif
