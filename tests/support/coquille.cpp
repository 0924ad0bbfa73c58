// A shell's job control, for the tests of the demonstration's pause:
// coquille ACTION PROGRAM runs PROGRAM as a foreground job on its terminal
// (standard input, which must be its controlling terminal) and prints on
// standard output what becomes of it. ACTION is what the user does each
// time the job stops (Ctrl-Z, or a read from the background), after
// SIGUSR1 says the test has looked, one step per stop, steps joined by -:
//   fg    the job back in the foreground, continued
//   bg    continued in the background
//   kill  kill %1 (SIGTERM, then SIGCONT, as bash does for a stopped job)
//   hup   kill -HUP %1
// or, with nohup, PROGRAM starts with SIGHUP ignored and is left to run.
// Prints "PID n" at the start, "ARRETE" at each stop, then "STATUT n" or
// "SIGNAL n" at the end ("ENCORE ARRETE" if it stopped once more than
// the steps: stuck).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const char* action = argv[1];
    // A shell ignores these, to take the terminal back from a stopped job.
    signal(SIGTTOU, SIG_IGN);
    signal(SIGTTIN, SIG_IGN);
    sigset_t usr1;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    sigprocmask(SIG_BLOCK, &usr1, nullptr);
    const pid_t job = fork();
    if (job == 0) {
        setpgid(0, 0);
        // Taken while SIGTTOU is still ignored: a job that runs before the
        // shell gave it the terminal would otherwise stop itself here.
        tcsetpgrp(STDIN_FILENO, getpgrp());
        signal(SIGTTOU, SIG_DFL);
        signal(SIGTTIN, SIG_DFL);
        signal(SIGHUP, std::strcmp(action, "nohup") == 0 ? SIG_IGN : SIG_DFL);
        sigprocmask(SIG_UNBLOCK, &usr1, nullptr);
        execv(argv[2], argv + 2);
        _exit(127);
    }
    setpgid(job, job);
    tcsetpgrp(STDIN_FILENO, job);
    std::printf("PID %d\n", static_cast<int>(job));
    std::fflush(stdout);
    int etat = 0;
    waitpid(job, &etat, WUNTRACED);
    const char* etape = action;
    while (WIFSTOPPED(etat)) {
        tcsetpgrp(STDIN_FILENO, getpgrp());
        if (etape == nullptr || std::strcmp(action, "nohup") == 0) {
            std::printf("ENCORE ARRETE\n");
            std::fflush(stdout);
            kill(-job, SIGKILL);
            waitpid(job, &etat, 0);
            return 3;
        }
        std::printf("ARRETE\n");
        std::fflush(stdout);
        int recu = 0;
        sigwait(&usr1, &recu);
        if (std::strncmp(etape, "fg", 2) == 0) {
            tcsetpgrp(STDIN_FILENO, job);
            kill(-job, SIGCONT);
        } else if (std::strncmp(etape, "bg", 2) == 0) {
            kill(-job, SIGCONT);
        } else {
            kill(-job, std::strncmp(etape, "hup", 3) == 0 ? SIGHUP : SIGTERM);
            kill(-job, SIGCONT);
        }
        const char* suite = std::strchr(etape, '-');
        etape = suite ? suite + 1 : nullptr;
        waitpid(job, &etat, WUNTRACED);
    }
    tcsetpgrp(STDIN_FILENO, getpgrp());
    if (WIFEXITED(etat)) {
        std::printf("STATUT %d\n", WEXITSTATUS(etat));
    } else if (WIFSIGNALED(etat)) {
        std::printf("SIGNAL %d\n", WTERMSIG(etat));
    }
    return 0;
}
