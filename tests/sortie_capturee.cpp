#include "sortie_capturee.h"

#include <cstdio>
#include <iostream>

#ifdef _WIN32
#include <io.h>
#define dup2 _dup2
#else
#include <unistd.h>
#endif

void sortieVersErreurs() {
    std::cout.flush();
    std::fflush(stdout);
    dup2(2, 1);
}
