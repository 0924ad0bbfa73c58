// The Scilab functions a generated script calls once it has given the
// session's variables back: a variable of the session may hide them there.
#ifndef FONCNUM_TESTS_APPELS_H
#define FONCNUM_TESTS_APPELS_H

#include <set>
#include <string>

// Every name written name( in the script's top level from the first loop
// that gives the variables back (for %foncnum_k=1:size(%foncnum_m...) on,
// but the script's own helpers (_x1, %foncnum_...).
std::set<std::string> appelsHorsDeCote(const std::string& script);

// Every name written name( in the script, but in texts and but the
// script's own helpers.
std::set<std::string> appelsDuScript(const std::string& script);

// The first, for the four scripts of a small figure of curves and of fields,
// text and binary.
std::set<std::string> appelsDesFigures();

#endif
