// Texts that mix plain words and $...$ math, as Scilab draws them: it
// reads LaTeX only in a text that is one $...$ whole.
#ifndef FONCNUM_SCILAB_MATHEMATIQUES_H
#define FONCNUM_SCILAB_MATHEMATIQUES_H

#include <string>

namespace scilab {

// The text as Scilab is to be given it: one holding $...$ parts beside
// plain ones ("$t$ (s)") becomes one LaTeX text, its plain parts in
// \text{...} with # % & _ { } escaped ("$t\text{ (s)}$"). Any other text
// is given as typed: no $, or an odd number of them; one $...$ whole
// (Scilab's own LaTeX); an empty $$; math whose braces do not balance or
// that ends in a backslash; a plain part holding a backslash, ~, ^ or a
// control character (a line end, a tab), which \text{} cannot show as
// typed.
std::string texteAffiche(const std::string& texte);

}  // namespace scilab

#endif
