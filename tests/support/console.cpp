// The console for the tests: in-process capture, death-test streams, and
// programs run as subprocesses (Windows and POSIX).
#include "console.h"

#include <fcntl.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "fichiers.h"
#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

// Captures what code prints, and runs programs as child processes with a limit on their time. In
// process, Redirection points a descriptor at a file, and capturer reads the files back once the
// descriptors are restored. For child processes, Windows uses temporary files, while elsewhere
// SousProcessus reads two pipes through recevoir until they close. Its methods share fini and
// etat, set when the child is reaped, and descriptors that become -1 once closed. Limits are
// stretched here by FONCNUM_FACTEUR_DELAIS when the build defines it.
int delaiAdapte(int secondes) {
#ifdef FONCNUM_FACTEUR_DELAIS
    return secondes * FONCNUM_FACTEUR_DELAIS;
#else
    return secondes;
#endif
}

namespace {

// Iostreams and stdio may hold separate buffers; fflush(nullptr) covers every stdio output stream.
// Text still buffered when a descriptor changes would end up in the wrong place.
void toutVider() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
}

// Sends a file descriptor to a file until destruction.
class Redirection {
  public:
    Redirection(int descripteur, const std::string& fichier)
        : fd(descripteur), copie(dup(descripteur)) {
#ifdef _WIN32
        // Binary: the bytes as the program wrote them, LF line ends.
        const int vers =
            open(fichier.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_BINARY,
                 S_IREAD | S_IWRITE);
#else
        const int vers =
            open(fichier.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
#endif
        dup2(vers, fd);
        close(vers);
    }
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;
    ~Redirection() {
        // Flushed while fd still leads to the file, so that text buffered during the call lands
        // there.
        toutVider();
        dup2(copie, fd);
        close(copie);
    }

  private:
    int fd;
    int copie;
};

}  // namespace

Console capturer(const std::function<void()>& appel) {
    const DossierTemporaire dossier;
    toutVider();
    {
        const Redirection sortie(1, dossier / "sortie");
        const Redirection erreurs(2, dossier / "erreurs");
        appel();
    }
    return {lireFichier(dossier / "sortie"), lireFichier(dossier / "erreurs")};
}

void garderSeulement(Flux flux) {
    toutVider();
#ifdef _WIN32
    // A death test's child on Windows does not see file descriptor changes
    // in its captured output; the library writes through the iostreams.
    if (flux == Flux::sortie) {
        // cout takes over cerr's buffer before cerr loses it; a stream with a null buffer discards
        // what it is given.
        std::cout.rdbuf(std::cerr.rdbuf());
        std::cerr.rdbuf(nullptr);
    } else {
        std::cout.rdbuf(nullptr);
    }
#else
    const int rien = open("/dev/null", O_WRONLY);
    if (flux == Flux::sortie) {
        // Descriptor 1 must take the old standard error first; in the other order both would lead
        // to /dev/null.
        dup2(2, 1);
        dup2(rien, 2);
    } else {
        dup2(rien, 1);
    }
    close(rien);
#endif
}

#ifdef _WIN32

#include <windows.h>

namespace {

// One argument quoted for a Windows command line.
std::string citer(const std::string& argument) {
    std::string cite = "\"";
    std::size_t barres = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++barres;
        } else if (c == '"') {
            // Backslashes are special only before a quote: the run is doubled and one more escapes
            // the quote. For a\"b, one backslash is already copied and two are added, giving
            // a\\\"b.
            cite.append(barres + 1, '\\');
            barres = 0;
        } else {
            barres = 0;
        }
        cite += c;
    }
    // A final run is doubled too, or its last backslash would escape the closing quote.
    cite.append(barres, '\\');
    return cite + "\"";
}

std::string fichierTemporaire() {
    char dossier[MAX_PATH];
    char nom[MAX_PATH];
    GetTempPathA(MAX_PATH, dossier);
    // With 0 as its number, GetTempFileNameA picks a free name and creates the file, which keeps
    // the name taken until lireEtEffacer removes it.
    GetTempFileNameA(dossier, "fnt", 0, nom);
    return nom;
}

HANDLE ouvrirHeritable(const std::string& nom) {
    SECURITY_ATTRIBUTES attributs{sizeof attributs, nullptr, TRUE};
    return CreateFileA(nom.c_str(), GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &attributs,
                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::string lireEtEffacer(const std::string& nom) {
    std::string contenu;
    {
        std::ifstream entree(nom, std::ios::binary);
        contenu.assign(std::istreambuf_iterator<char>(entree),
                       std::istreambuf_iterator<char>());
    }
    std::remove(nom.c_str());
    return contenu;
}

}  // namespace

// Output goes to temporary files rather than pipes: no reader thread needed.
Resultat executer(const std::string& programme,
                  const std::vector<std::string>& arguments,
                  const std::string& dossier) {
    Resultat resultat;
    const std::string nomSortie = fichierTemporaire();
    const std::string nomErreurs = fichierTemporaire();
    HANDLE sortie = ouvrirHeritable(nomSortie);
    HANDLE erreurs = ouvrirHeritable(nomErreurs);
    // A pipe whose writing end is closed at once: end of file.
    SECURITY_ATTRIBUTES attributs{sizeof attributs, nullptr, TRUE};
    HANDLE lecture;
    HANDLE ecriture;
    CreatePipe(&lecture, &ecriture, &attributs, 0);
    CloseHandle(ecriture);

    STARTUPINFOA demarrage{};
    demarrage.cb = sizeof demarrage;
    demarrage.dwFlags = STARTF_USESTDHANDLES;
    demarrage.hStdInput = lecture;
    demarrage.hStdOutput = sortie;
    demarrage.hStdError = erreurs;
    std::string ligne = citer(programme);
    for (const std::string& a : arguments) ligne += " " + citer(a);
    PROCESS_INFORMATION processus{};
    // Handles are inherited (TRUE), as STARTF_USESTDHANDLES needs. The program's path is given
    // apart from the command line, whose first word only becomes argv[0].
    const BOOL lance =
        CreateProcessA(programme.c_str(), &ligne[0], nullptr, nullptr, TRUE, 0,
                       nullptr, dossier.c_str(), &demarrage, &processus);
    CloseHandle(lecture);
    CloseHandle(sortie);
    CloseHandle(erreurs);
    if (lance) {
        if (WaitForSingleObject(processus.hProcess,
                                static_cast<DWORD>(delaiAdapte(60)) * 1000) ==
            WAIT_OBJECT_0) {
            DWORD statut = 0;
            GetExitCodeProcess(processus.hProcess, &statut);
            resultat.statut = static_cast<int>(statut);
        } else {
            TerminateProcess(processus.hProcess, 1);
            // TerminateProcess does not wait for the end; the output files are read only after it.
            // statut stays -1.
            WaitForSingleObject(processus.hProcess, INFINITE);
        }
        CloseHandle(processus.hThread);
        CloseHandle(processus.hProcess);
    }
    resultat.sortie = lireEtEffacer(nomSortie);
    resultat.erreurs = lireEtEffacer(nomErreurs);
    return resultat;
}

#else

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace {

// The -1 left behind makes a second call harmless and tells the reading loops that the pipe is
// done.
void fermer(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

}  // namespace

// Creates the pipes and argv before the fork, then sets up the child's input, outputs and
// directory before execv replaces it. groupe stays false for a terminal, where setsid already
// gives the child a group of its own.
SousProcessus::SousProcessus(const std::string& programme,
                             const std::vector<std::string>& arguments,
                             const std::string& dossier, Entree type,
                             int descripteur, bool groupe_)
    : groupe(groupe_ && type != Entree::Descripteur) {
    int tubeEntree[2] = {-1, -1};
    int tubeSortie[2];
    int tubeErreurs[2];
    if (type == Entree::Tube && pipe(tubeEntree) != 0) std::abort();
    if (pipe(tubeSortie) != 0 || pipe(tubeErreurs) != 0) std::abort();

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programme.c_str()));
    for (const std::string& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);

    pid = fork();
    if (pid < 0) std::abort();
    // Set on both sides, so that a kill of the group right after the fork
    // reaches the child.
    if (pid > 0 && groupe) setpgid(pid, pid);
    if (pid == 0) {
        int in = -1;
        switch (type) {
            case Entree::Vide:
                in = open("/dev/null", O_RDONLY);
                break;
            case Entree::Tube:
                in = tubeEntree[0];
                break;
            case Entree::Descripteur:
                in = descripteur;
                break;
        }
        if (type == Entree::Descripteur) {
            // Only a session leader without a controlling terminal can take one, so setsid comes
            // first.
            setsid();
            ioctl(in, TIOCSCTTY, 0);
        } else if (groupe_) {
            setpgid(0, 0);
        }
        if (dup2(in, STDIN_FILENO) < 0 ||
            dup2(tubeSortie[1], STDOUT_FILENO) < 0 ||
            dup2(tubeErreurs[1], STDERR_FILENO) < 0 ||
            chdir(dossier.c_str()) != 0) {
            _exit(127);
        }
        // Pipe ends left open here would hide end of file: a child holding the writing end of its
        // own input would wait for ever.
        for (int fd = 3; fd < 1024; ++fd) close(fd);
        execv(programme.c_str(), argv.data());
        _exit(127);
    }
    if (type == Entree::Tube) {
        close(tubeEntree[0]);
        entree = tubeEntree[1];
    }
    // The parent's copies of the writing ends must go, or reading would never reach end of file.
    close(tubeSortie[1]);
    close(tubeErreurs[1]);
    sortie = tubeSortie[0];
    erreurs = tubeErreurs[0];
}

SousProcessus::~SousProcessus() {
    if (!fini) {
        kill(groupe ? -pid : pid, SIGKILL);
        waitpid(pid, &etat, 0);
    }
    fermer(entree);
    fermer(sortie);
    fermer(erreurs);
}

bool SousProcessus::termine() {
    // waitpid gives 0 while the child runs. Once it is reaped, fini prevents a second wait here,
    // and etat keeps the status for attendre.
    if (!fini && waitpid(pid, &etat, WNOHANG) == pid) fini = true;
    return fini;
}

void SousProcessus::envoyer(const std::string& octets) {
    // A short write, or entree at -1 because there is no pipe, ends the test program.
    if (write(entree, octets.data(), octets.size()) !=
        static_cast<ssize_t>(octets.size())) {
        std::abort();
    }
}

void SousProcessus::signaler(int signal) { kill(pid, signal); }

void SousProcessus::recevoir(int millisecondes) {
    // poll skips negative descriptors, so a closed pipe drops out by itself.
    pollfd fds[2] = {{sortie, POLLIN, 0}, {erreurs, POLLIN, 0}};
    if (poll(fds, 2, millisecondes) <= 0) return;
    int* cibles[2] = {&sortie, &erreurs};
    std::string* textes[2] = {&recuSortie, &recuErreurs};
    for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0 || fds[i].revents == 0) continue;
        char tampon[4096];
        const ssize_t lu = read(fds[i].fd, tampon, sizeof tampon);
        if (lu > 0) {
            textes[i]->append(tampon, static_cast<std::size_t>(lu));
        } else {
            // Zero means every writer has closed its end; an error closes the pipe as well.
            fermer(*cibles[i]);
        }
    }
}

std::string SousProcessus::lireSortieJusqua(const std::string& attendu,
                                            int delaiSecondes) {
    const auto limite = std::chrono::steady_clock::now() +
                        std::chrono::seconds(delaiAdapte(delaiSecondes));
    while (recuSortie.find(attendu) == std::string::npos && sortie >= 0 &&
           std::chrono::steady_clock::now() < limite) {
        // Standard error is taken in too, so the child cannot block on a full pipe there.
        recevoir(10);
    }
    return recuSortie;
}

Resultat SousProcessus::attendre(int delaiSecondes) {
    return attendre(delaiAdapte(delaiSecondes), nullptr, 0);
}

Resultat SousProcessus::attendre(int delaiSecondes,
                                 const std::function<bool()>& fait,
                                 int graceSecondes) {
    using horloge = std::chrono::steady_clock;
    // End of file lets a child that reads its input finish; envoyer cannot be used after this.
    fermer(entree);
    const auto limite = horloge::now() + std::chrono::seconds(delaiSecondes);
    std::optional<horloge::time_point> finDeGrace;
    Resultat resultat;
    // The output pipes close when the child and all it started have ended;
    // the child itself may end first, its descendants still writing.
    while (sortie >= 0 || erreurs >= 0 || !termine()) {
        auto fin = limite;
        if (fait && !finDeGrace && fait()) {
            finDeGrace = horloge::now() + std::chrono::seconds(graceSecondes);
        }
        // The earlier limit wins. With a limit of 30 s and 3 s of grace, fait() at 5 s ends the
        // wait at 8 s; at 29 s it still ends at 30 s, as horsDelai.
        if (finDeGrace && *finDeGrace < fin) fin = *finDeGrace;
        const auto reste =
            std::chrono::duration_cast<std::chrono::milliseconds>(
                fin - horloge::now());
        if (reste.count() <= 0) {
            kill(groupe ? -pid : pid, SIGKILL);
            if (fin == limite) {
                resultat.horsDelai = true;
            } else {
                resultat.arreteApresTravail = true;
            }
            break;
        }
        if (sortie < 0 && erreurs < 0) {
            // With both pipes closed, poll would sleep for the whole wait without noticing the
            // child's end.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else {
            // Short waits while the work may be done, to see it soon.
            recevoir(
                static_cast<int>(fait ? std::min<long long>(reste.count(), 200)
                                      : static_cast<long long>(reste.count())));
        }
    }
    if (!fini) {
        // SIGKILL cannot be caught, so this wait ends. A child that had already exited keeps its
        // real status.
        waitpid(pid, &etat, 0);
        fini = true;
    }
    // What was written before the kill, for a moment: a descendant outside
    // the group may hold the pipes open.
    const auto finLecture = horloge::now() + std::chrono::seconds(2);
    while ((sortie >= 0 || erreurs >= 0) && horloge::now() < finLecture) {
        recevoir(100);
    }
    // A child killed at the time limit gives statut -1 and signal SIGKILL; one stopped after its
    // work gives 0 for both.
    resultat.statut = resultat.arreteApresTravail ? 0
                      : WIFEXITED(etat) ? WEXITSTATUS(etat)
                                        : -1;
    resultat.signal =
        !resultat.arreteApresTravail && WIFSIGNALED(etat) ? WTERMSIG(etat) : 0;
    resultat.sortie = recuSortie;
    resultat.erreurs = recuErreurs;
    return resultat;
}

std::string trouverProgramme(const std::string& nom) {
    const char* chemins = std::getenv("PATH");
    std::string reste = chemins ? chemins : "";
    for (;;) {
        // An empty entry stands for the current directory: /bin::/opt is tried as /bin, . and
        // /opt. An unset PATH tries the current directory alone.
        const std::size_t fin = reste.find(':');
        const std::string dossier = reste.substr(0, fin);
        const std::string candidat =
            (dossier.empty() ? "." : dossier) + "/" + nom;
        if (access(candidat.c_str(), X_OK) == 0) return candidat;
        if (fin == std::string::npos) return "";
        reste.erase(0, fin + 1);
    }
}

Resultat executer(const std::string& programme,
                  const std::vector<std::string>& arguments,
                  const std::string& dossier) {
    SousProcessus processus(programme, arguments, dossier);
    return processus.attendre(60);  // scaled by attendre
}

#endif
