// The Scilab functions a generated script calls while a struct of an
// earlier run may still hold their names.
#ifndef FONCNUM_TESTS_APPELS_H
#define FONCNUM_TESTS_APPELS_H

#include <set>
#include <string>

// Every name written name( in the script, but in the drawing function's
// body (which runs once the structs' names are cleared) and but the
// script's own helpers (_x1, %foncnum_...).
std::set<std::string> appelsAvantLesStructs(const std::string& script);

// The same, for the four scripts of a small figure of curves and of fields,
// text and binary.
std::set<std::string> appelsDesFigures();

#endif
