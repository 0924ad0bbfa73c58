// Stops a translation unit older than C++17 at one clear error, before the
// headers that need C++17 could add a wall of others.
#ifndef FONCNUM_CXX17_H
#define FONCNUM_CXX17_H

#if defined(_MSVC_LANG)
#define FONCNUM_NORME _MSVC_LANG
#else
#define FONCNUM_NORME __cplusplus
#endif

#if FONCNUM_NORME < 201703L
#define FONCNUM_AVANT_CXX17
#error \
    "foncnum needs C++17: compile with -std=c++17 (g++, clang) or /std:c++17 (MSVC)"
#endif

#endif
