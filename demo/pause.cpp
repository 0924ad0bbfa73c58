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

// The signals whose default action ends the program: POSIX's, the
// system's own and the real-time ones. Any of them during the pause must
// give the terminal back first.
struct Signaux {
    int liste[96];
    int nombre = 0;
    void ajouter(int s) {
        if (nombre < 96) liste[nombre++] = s;
    }
};

const Signaux& signauxQuiTerminent() {
    static const Signaux signaux = [] {
        Signaux r;
        for (int s : {SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS,
                      SIGFPE, SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM,
                      SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS}) {
            r.ajouter(s);
        }
#ifdef __linux__
        // Ignored by default elsewhere (SIGIO on macOS).
        r.ajouter(SIGIO);
        r.ajouter(SIGPWR);
        r.ajouter(SIGSTKFLT);
#endif
#ifdef SIGRTMIN
        for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) r.ajouter(s);
#endif
        return r;
    }();
    return signaux;
}

// For the signal handlers: the terminal's settings before the pause and
// during it, and whether ours are in force.
termios reglagesInitiaux;
termios reglagesBruts;
volatile sig_atomic_t brut = 0;

bool auPremierPlan() { return tcgetpgrp(STDIN_FILENO) == getpgrp(); }

// Sets the terminal, SIGTTOU blocked: a job the shell has put in the
// background may still put the terminal back instead of being stopped.
void regler(const termios& reglages, int quand) {
    sigset_t ttou;
    sigset_t avant;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, &avant);
    tcsetattr(STDIN_FILENO, quand, &reglages);
    sigprocmask(SIG_SETMASK, &avant, nullptr);
}

// Our settings out, theirs back: once Ctrl-Z has stopped us, the terminal
// belongs to the shell, and a kill then leaves it alone.
void restaurer(int quand) {
    if (brut) {
        regler(reglagesInitiaux, quand);
        brut = 0;
    }
}

void parDefaut(int signal) {
    struct sigaction defaut {};
    defaut.sa_handler = SIG_DFL;
    sigemptyset(&defaut.sa_mask);
    sigaction(signal, &defaut, nullptr);
}

// Puts the terminal back, then lets the signal end the program as it would
// have (the shell then sees an interruption, not an exit status). Only
// async-signal-safe calls, here and below.
extern "C" void restaurerPuisTerminer(int signal) {
    restaurer(TCSAFLUSH);
    parDefaut(signal);
    // Delivered as soon as this handler returns and unblocks it.
    raise(signal);
}

// Ctrl-Z: the terminal back as it was, then stopped as by default; on
// SIGCONT, surSuite takes the terminal again.
extern "C" void restaurerPuisSArreter(int signal);

void installer(int signal, void (*traitant)(int)) {
    struct sigaction action {};
    action.sa_handler = traitant;
    sigemptyset(&action.sa_mask);
    const Signaux& signaux = signauxQuiTerminent();
    for (int i = 0; i < signaux.nombre; ++i) {
        sigaddset(&action.sa_mask, signaux.liste[i]);
    }
    sigaddset(&action.sa_mask, SIGTSTP);
    sigaddset(&action.sa_mask, SIGCONT);
    sigaction(signal, &action, nullptr);
}

extern "C" void restaurerPuisSArreter(int signal) {
    restaurer(TCSANOW);
    parDefaut(signal);
    sigset_t lui;
    sigemptyset(&lui);
    sigaddset(&lui, signal);
    sigprocmask(SIG_UNBLOCK, &lui, nullptr);
    raise(signal);  // stops here until SIGCONT
    installer(signal, restaurerPuisSArreter);
}

// Continued (fg, or kill's SIGCONT): single keys again, if the terminal is
// ours; in the background, reading will stop us until fg.
extern "C" void surSuite(int) {
    if (!brut && auPremierPlan()) {
        regler(reglagesBruts, TCSANOW);
        brut = 1;
    }
}

// Installs the handlers for the duration of the pause, except for signals
// the program was started to ignore (nohup, a background job).
class GardeSignaux {
  public:
    GardeSignaux() {
        const Signaux& signaux = signauxQuiTerminent();
        for (int i = 0; i < signaux.nombre; ++i) {
            garder(signaux.liste[i], restaurerPuisTerminer);
        }
        garder(SIGTSTP, restaurerPuisSArreter);
        garder(SIGCONT, surSuite);
    }
    GardeSignaux(const GardeSignaux&) = delete;
    GardeSignaux& operator=(const GardeSignaux&) = delete;
    ~GardeSignaux() {
        for (int i = 0; i < nombre; ++i) {
            sigaction(numeros[i], &anciennes[i], nullptr);
        }
    }

  private:
    void garder(int signal, void (*traitant)(int)) {
        if (nombre == kCapacite) return;
        sigaction(signal, nullptr, &anciennes[nombre]);
        numeros[nombre] = signal;
        if (anciennes[nombre].sa_handler != SIG_IGN) {
            installer(signal, traitant);
        }
        ++nombre;
    }

    static constexpr int kCapacite = 100;
    int numeros[kCapacite];
    struct sigaction anciennes[kCapacite];
    int nombre = 0;
};

// One byte from standard input; end of input or an error just returns.
void lireUnOctet() {
    char c;
    while (read(STDIN_FILENO, &c, 1) < 0 && errno == EINTR) {
    }
}

// Blocks the handled signals while the terminal is set from the main flow.
class SignauxRetenus {
  public:
    SignauxRetenus() {
        sigset_t tous;
        sigemptyset(&tous);
        const Signaux& signaux = signauxQuiTerminent();
        for (int i = 0; i < signaux.nombre; ++i) {
            sigaddset(&tous, signaux.liste[i]);
        }
        sigaddset(&tous, SIGTSTP);
        sigaddset(&tous, SIGCONT);
        sigprocmask(SIG_BLOCK, &tous, &avant);
    }
    SignauxRetenus(const SignauxRetenus&) = delete;
    SignauxRetenus& operator=(const SignauxRetenus&) = delete;
    ~SignauxRetenus() { sigprocmask(SIG_SETMASK, &avant, nullptr); }

  private:
    sigset_t avant;
};

}  // namespace

void attendreTouche() {
    std::cout << "Appuyez sur une touche pour continuer..." << std::flush;
    if (isatty(STDIN_FILENO) &&
        tcgetattr(STDIN_FILENO, &reglagesInitiaux) == 0) {
        reglagesBruts = reglagesInitiaux;
        reglagesBruts.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        reglagesBruts.c_cc[VMIN] = 1;
        reglagesBruts.c_cc[VTIME] = 0;
        const GardeSignaux garde;
        {
            const SignauxRetenus retenus;
            // Started in the background, this stops us (SIGTTOU) until fg.
            brut = tcsetattr(STDIN_FILENO, TCSANOW, &reglagesBruts) == 0;
        }
        lireUnOctet();
        const SignauxRetenus retenus;
        // Drops the rest of a key that sends several bytes (an arrow).
        restaurer(TCSAFLUSH);
    } else {
        lireUnOctet();
    }
    std::cout << '\n' << std::flush;
}

#endif
