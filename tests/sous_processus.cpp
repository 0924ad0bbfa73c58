#include "sous_processus.h"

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
        if (type == Entree::Descripteur) setsid();
        if (dup2(in, STDIN_FILENO) < 0 ||
            dup2(tubeSortie[1], STDOUT_FILENO) < 0 ||
            dup2(tubeErreurs[1], STDERR_FILENO) < 0 ||
            chdir(dossier.c_str()) != 0) {
            _exit(127);
        }
        for (int fd = 3; fd < 1024; ++fd) close(fd);
        execv(programme.c_str(), argv.data());
        _exit(127);
    }
    if (type == Entree::Tube) {
        close(tubeEntree[0]);
        entree = tubeEntree[1];
    }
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
    fermer(entree);
    Resultat resultat;
    const auto limite =
        std::chrono::steady_clock::now() + std::chrono::seconds(delaiSecondes);
    while (sortie >= 0 || erreurs >= 0) {
        const auto reste =
            std::chrono::duration_cast<std::chrono::milliseconds>(
                limite - std::chrono::steady_clock::now());
        if (reste.count() <= 0) {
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
    resultat.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    return resultat;
}

std::string trouverProgramme(const std::string& nom) {
    const char* chemins = std::getenv("PATH");
    std::string reste = chemins ? chemins : "";
    for (;;) {
        const std::size_t fin = reste.find(':');
        const std::string dossier = reste.substr(0, fin);
        const std::string candidat = (dossier.empty() ? "." : dossier) + "/" + nom;
        if (access(candidat.c_str(), X_OK) == 0) return candidat;
        if (fin == std::string::npos) return "";
        reste.erase(0, fin + 1);
    }
}

Resultat executer(const std::string& programme,
                  const std::vector<std::string>& arguments,
                  const std::string& dossier) {
    SousProcessus processus(programme, arguments, dossier);
    return processus.attendre();
}
