// The texts of a panel, the axes _a: its title and its axes' labels.
#ifndef FONCNUM_SCILAB_PANNEAU_H
#define FONCNUM_SCILAB_PANNEAU_H

#include <string>

#include "scilab/EcrivainScilab.h"

namespace scilab::panneau {

// Each text that is not empty set on _a, whatever its length and bytes.
void textes(EcrivainScilab& e, const std::string& titre,
            const std::string& axeX, const std::string& axeY,
            const std::string& axeZ = std::string());

}  // namespace scilab::panneau

#endif
