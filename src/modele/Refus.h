// The rules that refuse a figure before anything is written: each reports
// its reason on standard error and returns false. Knows no language: the
// names it reserves and its limits are given.
#ifndef FONCNUM_MODELE_REFUS_H
#define FONCNUM_MODELE_REFUS_H

#include <cstddef>
#include <string>
#include <vector>

#include "modele/Animations.h"
#include "modele/Champs.h"
#include "modele/Courbes.h"
#include "modele/Courbes3D.h"
#include "modele/Limites.h"
#include "modele/Planches.h"

namespace modele {

// Checks, in order, and reports the first that fails: at least one curve
// or field; each name an identifier of the language (limites.identifiant),
// of at most limites.longueurMaxDesNoms bytes, not in reserves, not twice;
// each
// curve or field of a size that can be drawn; no NUL byte (which a Scilab
// string cannot hold) in the title, the axes' labels or the legends; for
// curves, a valid frame.
bool acceptable(const FigureCourbes& f,
                const std::vector<std::string>& reserves,
                const Limites& limites);
bool acceptable(const FigureChamps& f, const std::vector<std::string>& reserves,
                const Limites& limites);

// For an animation, after the names: each field with at least one point
// and one time, on the first's times and of its length in x; a positive
// and finite duration; the texts as above.
bool acceptable(const FigureAnimation& f,
                const std::vector<std::string>& reserves,
                const Limites& limites);
// For fields in motion, after the names: each with at least one state and
// one time, all its states on its first's nodes, at least two nodes along
// each axis, one time per state, finite and strictly increasing, the
// first's times, drawn as a map or a surface; a positive and finite
// duration; the texts, size and font as a figure's.
bool acceptable(const FigureAnimation2D& f,
                const std::vector<std::string>& reserves,
                const Limites& limites);
// For curves in space, after the names: each curve's three lengths equal
// and not zero; a finite view; the texts, size and font as a figure's.
bool acceptable(const FigureCourbes3D& f,
                const std::vector<std::string>& reserves,
                const Limites& limites);

// For a window of figures: at least one figure; each figure by its own
// rules; no struct's name in two of them (every struct lands in the same
// workspace); the window's title, size and font.
bool acceptable(const FigurePlanche& f,
                const std::vector<std::string>& reserves,
                const Limites& limites);

}  // namespace modele

#endif
