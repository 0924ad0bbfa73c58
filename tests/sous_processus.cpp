/*
 * Runs a program in a given directory and returns its exit status with the text of both output
 * streams. On Windows, executer does it all in one call, through temporary files. Elsewhere the
 * constructor of SousProcessus forks the child onto pipes, envoyer may feed it, termine polls it,
 * and attendre drains the pipes and collects the status. There, executer is the constructor
 * followed by attendre. The flag fini records that the child has been reaped, so that methods do
 * not wait for it or kill it again.
 */
#include "sous_processus.h"

#ifdef _WIN32

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// One argument quoted for a Windows command line.
std::string citer(const std::string& argument) {
    std::string cite = "\"";
    std::size_t barres = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++barres;
        } else if (c == '"') {
            // Backslashes are special just before a quote: a\"b becomes a\\\"b, two for the one
            // already there and one for the quote. The first of them is already in cite, so barres
            // + 1 more are added.
            cite.append(barres + 1, '\\');
            barres = 0;
        } else {
            barres = 0;
        }
        cite += c;
    }
    cite.append(barres, '\\');
    return cite + "\"";
}

std::string fichierTemporaire() {
    char dossier[MAX_PATH];
    char nom[MAX_PATH];
    GetTempPathA(MAX_PATH, dossier);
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
    // The inner block has closed the stream by now; Windows would refuse to delete a file still
    // open here.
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
    const BOOL lance =
        CreateProcessA(programme.c_str(), &ligne[0], nullptr, nullptr, TRUE, 0,
                       nullptr, dossier.c_str(), &demarrage, &processus);
    // The child has its own inherited copies, so these are closed whether or not the launch
    // succeeded.
    CloseHandle(lecture);
    CloseHandle(sortie);
    CloseHandle(erreurs);
    if (lance) {
        if (WaitForSingleObject(processus.hProcess, 60000) == WAIT_OBJECT_0) {
            DWORD statut = 0;
            GetExitCodeProcess(processus.hProcess, &statut);
            resultat.statut = static_cast<int>(statut);
        } else {
            TerminateProcess(processus.hProcess, 1);
            // Termination is asynchronous: waiting lets the child's handles to the temporary files
            // close before they are read and deleted. On this path statut keeps its initial value.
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

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>

namespace {

// Resetting to -1 makes a second call harmless, and poll skips negative descriptors, which the
// loop in attendre relies on.
void fermer(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

}  // namespace

SousProcessus::SousProcessus(const std::string& programme,
                             const std::vector<std::string>& arguments,
                             const std::string& dossier, Entree type,
                             int descripteur) {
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
        // A new session detaches the child from the parent's controlling terminal. It must come
        // after the fork, since a process group leader cannot call setsid.
        if (type == Entree::Descripteur) setsid();
        if (dup2(in, STDIN_FILENO) < 0 ||
            dup2(tubeSortie[1], STDOUT_FILENO) < 0 ||
            dup2(tubeErreurs[1], STDERR_FILENO) < 0 ||
            chdir(dossier.c_str()) != 0) {
            // _exit rather than exit: the child must not flush stdio buffers copied from the
            // parent. The caller sees status 127.
            _exit(127);
        }
        // Among these is the child's copy of the writing end of its own input; left open, it would
        // keep end of file from ever arriving.
        for (int fd = 3; fd < 1024; ++fd) close(fd);
        // No PATH search is done, and chdir has already run, so a relative programme is resolved
        // from dossier.
        execv(programme.c_str(), argv.data());
        _exit(127);
    }
    if (type == Entree::Tube) {
        close(tubeEntree[0]);
        entree = tubeEntree[1];
    }
    // While the parent held these writing ends, attendre would never read end of file.
    close(tubeSortie[1]);
    close(tubeErreurs[1]);
    sortie = tubeSortie[0];
    erreurs = tubeErreurs[0];
}

SousProcessus::~SousProcessus() {
    if (!fini) {
        kill(pid, SIGKILL);
        waitpid(pid, &etat, 0);
    }
    fermer(entree);
    fermer(sortie);
    fermer(erreurs);
}

bool SousProcessus::termine() {
    // WNOHANG returns at once if the child still runs. Once it is reaped, etat keeps the status
    // for attendre.
    if (!fini && waitpid(pid, &etat, WNOHANG) == pid) fini = true;
    return fini;
}

void SousProcessus::envoyer(const std::string& octets) {
    if (write(entree, octets.data(), octets.size()) !=
        static_cast<ssize_t>(octets.size())) {
        std::abort();
    }
}

Resultat SousProcessus::attendre(int delaiSecondes) {
    // A child that reads its input to the end can now finish; envoyer cannot be used after this.
    fermer(entree);
    Resultat resultat;
    const auto limite =
        std::chrono::steady_clock::now() + std::chrono::seconds(delaiSecondes);
    // Both pipes are drained together: reading one to its end first could block forever on a child
    // stuck writing to the other, full one.
    while (sortie >= 0 || erreurs >= 0) {
        const auto reste =
            std::chrono::duration_cast<std::chrono::milliseconds>(
                limite - std::chrono::steady_clock::now());
        if (reste.count() <= 0) {
            // Text read so far is kept.
            kill(pid, SIGKILL);
            break;
        }
        pollfd fds[2] = {{sortie, POLLIN, 0}, {erreurs, POLLIN, 0}};
        if (poll(fds, 2, static_cast<int>(reste.count())) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        int* cibles[2] = {&sortie, &erreurs};
        std::string* textes[2] = {&resultat.sortie, &resultat.erreurs};
        for (int i = 0; i < 2; ++i) {
            // A hang-up without data also sets revents; read then returns 0 and the pipe is closed
            // below.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char tampon[4096];
            const ssize_t lu = read(fds[i].fd, tampon, sizeof tampon);
            if (lu > 0) {
                textes[i]->append(tampon, static_cast<std::size_t>(lu));
            } else {
                fermer(*cibles[i]);
            }
        }
    }
    if (!fini) {
        waitpid(pid, &etat, 0);
        fini = true;
    }
    // A child ended by a signal, as after the timeout, gives -1.
    resultat.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    return resultat;
}

std::string trouverProgramme(const std::string& nom) {
    const char* chemins = std::getenv("PATH");
    std::string reste = chemins ? chemins : "";
    for (;;) {
        const std::size_t fin = reste.find(':');
        const std::string dossier = reste.substr(0, fin);
        // An empty entry means the current directory: with /bin::/opt the candidates are /bin/nom,
        // ./nom, then /opt/nom. An unset PATH tries ./nom alone.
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
    return processus.attendre(60);
}

#endif
