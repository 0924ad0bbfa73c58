#ifndef FONCNUM_TESTS_SOUS_PROCESSUS_H
#define FONCNUM_TESTS_SOUS_PROCESSUS_H

#include <string>
#include <vector>

// What a finished child process left behind.
struct Resultat {
    int statut = -1;  // exit status, or -1 when it did not exit normally
    std::string sortie;
    std::string erreurs;
};

// Runs the program in the directory, standard input at end of file, and
// waits for it (killed after 60 s).
Resultat executer(const std::string& programme,
                  const std::vector<std::string>& arguments,
                  const std::string& dossier);

#ifndef _WIN32

// A program run in a given directory, its standard output and standard error
// captured. Its standard input is either at end of file from the start, a
// pipe that the test writes to, or a given file descriptor (a terminal).
class SousProcessus {
  public:
    enum class Entree { Vide, Tube, Descripteur };

    SousProcessus(const std::string& programme,
                  const std::vector<std::string>& arguments,
                  const std::string& dossier, Entree entree = Entree::Vide,
                  int descripteur = -1);
    SousProcessus(const SousProcessus&) = delete;
    SousProcessus& operator=(const SousProcessus&) = delete;
    ~SousProcessus();

    // True once the child has ended (checked without waiting).
    bool termine();
    // Writes to the child's standard input (Entree::Tube only).
    void envoyer(const std::string& octets);
    // Closes standard input, waits for the end and collects the output.
    // A child still running after delaiSecondes is killed (statut -1).
    Resultat attendre(int delaiSecondes = 30);

  private:
    int pid = -1;
    int entree = -1;
    int sortie = -1;
    int erreurs = -1;
    bool fini = false;
    int etat = 0;
};

// Full path of a program found on PATH, or an empty string.
std::string trouverProgramme(const std::string& nom);

#endif

#endif
