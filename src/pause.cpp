#include "pause.h"

#ifdef _WIN32

#include <cstdio>
#include <cstdlib>
#include <iostream>

void attendreTouche() {
    // The interpreter writes to the same console or file: what we printed
    // must come out first.
    std::cout.flush();
    std::fflush(stdout);
    static_cast<void>(std::system("PAUSE"));
}

#else

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace {

// One byte from standard input; end of input or an error just returns.
void lireUnOctet() {
    char c;
    while (read(STDIN_FILENO, &c, 1) < 0 && errno == EINTR) {
    }
}

}  // namespace

void attendreTouche() {
    std::cout << "Appuyez sur une touche pour continuer..." << std::flush;
    termios ancien;
    if (isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &ancien) == 0) {
        termios brut = ancien;
        brut.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        brut.c_cc[VMIN] = 1;
        brut.c_cc[VTIME] = 0;
        const bool modifie = tcsetattr(STDIN_FILENO, TCSANOW, &brut) == 0;
        lireUnOctet();
        if (modifie) {
            // Drops the rest of a key that sends several bytes (an arrow).
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &ancien);
        }
    } else {
        lireUnOctet();
    }
    std::cout << '\n' << std::flush;
}

#endif
