// The console for the tests: standard output and error captured within the
// process, in a death test's child, and from programs run as subprocesses.
#ifndef FONCNUM_TESTS_CONSOLE_H
#define FONCNUM_TESTS_CONSOLE_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Standard output and standard error of one call, captured by redirecting
// file descriptors 1 and 2 to files (so stdio and iostreams alike).
struct Console {
    std::string sortie;
    std::string erreurs;
};
Console capturer(const std::function<void()>& appel);

// In a death test's child, which GoogleTest judges by its standard error:
// keeps only one of the two streams there, the other one discarded. Keeping
// the standard output checks that a message went there and not elsewhere.
enum class Flux { sortie, erreurs };
void garderSeulement(Flux flux);

// A fatal report, checked in two death-test children: appel must end the
// process with status 1, texte on standard output, nothing on standard error.
template <typename Appel>
void verifierRapportFatal(Appel appel, const char* texte) {
    EXPECT_EXIT(
        {
            garderSeulement(Flux::sortie);
            appel();
        },
        testing::ExitedWithCode(1), testing::Eq(texte));
    EXPECT_EXIT(
        {
            garderSeulement(Flux::erreurs);
            appel();
        },
        testing::ExitedWithCode(1), testing::Eq(""));
}

// Seconds a healthy program is given, at an optimised build's speed,
// scaled as the tests' own time limits are (FONCNUM_FACTEUR_DELAIS): a
// sanitized build on a busy machine takes many times longer.
int delaiAdapte(int secondes);

// What a finished child process left behind.
struct Resultat {
    int statut = -1;  // exit status, or -1 when it did not exit normally
    int signal = 0;   // the signal that ended it, if one did
    std::string sortie;
    std::string erreurs;
    bool horsDelai = false;  // killed at the time limit
    // Ended by the caller after its work was done (SousProcessus::attendre
    // with fait): its statut is then 0.
    bool arreteApresTravail = false;
};

// Runs the program in the directory, standard input at end of file, and
// waits for it (killed after delaiAdapte(60) s).
Resultat executer(const std::string& programme,
                  const std::vector<std::string>& arguments,
                  const std::string& dossier);

#ifndef _WIN32

// A program run in a given directory, its standard output and standard error
// captured. Its standard input is either at end of file from the start, a
// pipe that the test writes to, or a given file descriptor (a terminal,
// which becomes the child's controlling terminal).
class SousProcessus {
  public:
    enum class Entree { Vide, Tube, Descripteur };

    // With groupe, the child leads a process group of its own, and what it
    // starts is killed with it (Entree::Vide and Entree::Tube only).
    SousProcessus(const std::string& programme,
                  const std::vector<std::string>& arguments,
                  const std::string& dossier, Entree entree = Entree::Vide,
                  int descripteur = -1, bool groupe = false);
    SousProcessus(const SousProcessus&) = delete;
    SousProcessus& operator=(const SousProcessus&) = delete;
    ~SousProcessus();

    // True once the child has ended (checked without waiting).
    bool termine();
    // Writes to the child's standard input (Entree::Tube only).
    void envoyer(const std::string& octets);
    // Reads the child's standard output until it holds attendu or
    // delaiAdapte(delaiSecondes) have passed; returns what has come so far.
    std::string lireSortieJusqua(const std::string& attendu,
                                 int delaiSecondes = 10);
    // Sends a signal to the child.
    void signaler(int signal);
    // Closes standard input, waits for the end and collects the output.
    // A child still running after delaiAdapte(delaiSecondes) is killed
    // (statut -1).
    Resultat attendre(int delaiSecondes = 30);
    // The same, for a program that may not end once its work is done: when
    // fait() holds and the child is still there graceSecondes later, it is
    // killed and its work counted (arreteApresTravail, statut 0). Here
    // delaiSecondes is taken as it is, already fitted to the build.
    Resultat attendre(int delaiSecondes, const std::function<bool()>& fait,
                      int graceSecondes);

  private:
    // Reads what is ready on the output pipes, for at most millisecondes.
    void recevoir(int millisecondes);

    int pid = -1;
    std::string recuSortie;
    std::string recuErreurs;
    int entree = -1;
    int sortie = -1;
    int erreurs = -1;
    bool fini = false;
    bool groupe = false;
    int etat = 0;
};

// Full path of a program found on PATH, or an empty string.
std::string trouverProgramme(const std::string& nom);

#endif

#endif
