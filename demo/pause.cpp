// The demonstration's final pause: one key, then the program ends.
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

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace {

// The signals that end a program waiting at a terminal.
constexpr int kSignaux[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The terminal's settings before the pause, for the signal handler.
termios reglagesInitiaux;

// Puts the terminal back, then lets the signal end the program as it would
// have (the shell then sees an interruption, not an exit status). Only
// async-signal-safe calls.
extern "C" void restaurerPuisTerminer(int signal) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &reglagesInitiaux);
    struct sigaction defaut {};
    defaut.sa_handler = SIG_DFL;
    sigemptyset(&defaut.sa_mask);
    sigaction(signal, &defaut, nullptr);
    // Delivered as soon as this handler returns and unblocks it.
    raise(signal);
}

// Installs the handler for the duration of the pause, except for signals the
// program was started to ignore (nohup, a background job).
class GardeSignaux {
  public:
    GardeSignaux() {
        struct sigaction action {};
        action.sa_handler = restaurerPuisTerminer;
        sigemptyset(&action.sa_mask);
        for (int s : kSignaux) {
            sigaddset(&action.sa_mask, s);
        }
        for (int i = 0; i < kNombre; ++i) {
            sigaction(kSignaux[i], nullptr, &anciennes[i]);
            if (anciennes[i].sa_handler != SIG_IGN) {
                sigaction(kSignaux[i], &action, nullptr);
            }
        }
    }
    GardeSignaux(const GardeSignaux&) = delete;
    GardeSignaux& operator=(const GardeSignaux&) = delete;
    ~GardeSignaux() {
        for (int i = 0; i < kNombre; ++i) {
            sigaction(kSignaux[i], &anciennes[i], nullptr);
        }
    }

  private:
    static constexpr int kNombre = sizeof kSignaux / sizeof kSignaux[0];
    struct sigaction anciennes[kNombre];
};

// One byte from standard input; end of input or an error just returns.
void lireUnOctet() {
    char c;
    while (read(STDIN_FILENO, &c, 1) < 0 && errno == EINTR) {
    }
}

}  // namespace

void attendreTouche() {
    std::cout << "Appuyez sur une touche pour continuer..." << std::flush;
    if (isatty(STDIN_FILENO) &&
        tcgetattr(STDIN_FILENO, &reglagesInitiaux) == 0) {
        termios brut = reglagesInitiaux;
        brut.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        brut.c_cc[VMIN] = 1;
        brut.c_cc[VTIME] = 0;
        const GardeSignaux garde;
        const bool modifie = tcsetattr(STDIN_FILENO, TCSANOW, &brut) == 0;
        lireUnOctet();
        if (modifie) {
            // Drops the rest of a key that sends several bytes (an arrow).
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &reglagesInitiaux);
        }
    } else {
        lireUnOctet();
    }
    std::cout << '\n' << std::flush;
}

#endif
