#include "sortie_capturee.h"

#include <cstdio>
#include <iostream>

#ifndef _WIN32
#include <unistd.h>
#endif

void sortieVersErreurs() {
    std::cout.flush();
    std::fflush(stdout);
#ifdef _WIN32
    // A death test's child on Windows does not see file descriptor changes
    // in its captured output; the library writes through std::cout.
    std::cout.rdbuf(std::cerr.rdbuf());
#else
    dup2(2, 1);
#endif
}
