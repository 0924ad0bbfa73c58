// The demonstration program, run as users run it: the file, the console,
// the exit status, and the pause on a pipe and on a terminal.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/console.h"
#include "support/echecs.h"
#include "support/fichiers.h"
#include "support/tables.h"
#include "support/textes_attendus.h"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#endif

namespace {

// The demonstration to run: FONCNUM_DEMO from the environment when set (a
// copy that an unprivileged user can reach), the one built beside the
// tests otherwise.
const char* programmeDemo() {
    const char* copie = std::getenv("FONCNUM_DEMO");
    return copie && *copie ? copie : FONCNUM_DEMO;
}

using tables::operator<<;

const char kInvite[] = "Appuyez sur une touche pour continuer...";

// Standard output of a run: "fichier fini" when the script was written, then
// the pause's prompt. On Windows the prompt is the command interpreter's own.
void verifierSortie(const std::string& sortie, bool exporte) {
#ifdef _WIN32
    const std::string fini = natif("fichier fini\n");
    if (exporte) {
        EXPECT_EQ(sortie.substr(0, fini.size()), fini) << sortie;
        EXPECT_GT(sortie.size(), fini.size()) << "no prompt from PAUSE";
    } else {
        EXPECT_EQ(sortie.find("fichier fini"), std::string::npos) << sortie;
    }
#else
    EXPECT_EQ(sortie,
              std::string(exporte ? "fichier fini\n" : "") + kInvite + "\n");
#endif
}

// Runs the built demonstration in a fresh directory.
class Demo : public testing::Test {
  protected:
    Resultat lancer(const std::vector<std::string>& arguments = {}) {
        return executer(programmeDemo(), arguments, dossier.chemin().string());
    }

    DossierTemporaire dossier;
};

// On Windows the file has CR LF line ends, the Linux file's bytes otherwise.
TEST_F(Demo, EcritTestSciEtAttend) {
    const Resultat r = lancer();
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(lireFichier(dossier / "test.sci"), natif(kScriptDemo));
    verifierSortie(r.sortie, true);
    EXPECT_EQ(r.erreurs, "");
}

TEST_F(Demo, ArgumentsSansEffet) {
    const Resultat r = lancer({"autre.sci", "--help", "-n", "3"});
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(lireFichier(dossier / "test.sci"), natif(kScriptDemo));
    verifierSortie(r.sortie, true);
    EXPECT_FALSE(std::filesystem::exists(dossier / "autre.sci"));
}

// Each way test.sci can fail: the message, no "fichier fini", the pause all
// the same, and exit status 1.
class DemoEchec : public TableEchecs {};

TEST_P(DemoEchec, RapporteEtSortAvecLeStatut1) {
    preparer("test.sci");
    const Resultat r = executer(programmeDemo(), {}, dossier.chemin().string());
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.erreurs, natif(GetParam().erreur));
    verifierSortie(r.sortie, false);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DemoEchec,
    testing::Values(CasEchec{"testSciEstUnDossier", dejaUnDossier, kOuverture},
                    CasEchec{"testSciVersDisquePlein", versDisquePlein,
                             kEcriture, sansDisquePlein},
                    CasEchec{"dossierEnLectureSeule",
                             dansUnDossierEnLectureSeule, kOuverture,
                             sansDossierEnLectureSeule}),
    tables::NomDuCas());

#ifndef _WIN32

bool attendreFin(SousProcessus& demo, int secondes) {
    const auto debut = std::chrono::steady_clock::now();
    while (!demo.termine() && std::chrono::steady_clock::now() - debut <
                                  std::chrono::seconds(delaiAdapte(secondes))) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return demo.termine();
}

// On a pipe the prompt is out before the wait, and one byte ends it.
TEST_F(Demo, AttendUnOctetSurUnTube) {
    SousProcessus demo(programmeDemo(), {}, dossier.chemin().string(),
                       SousProcessus::Entree::Tube);
    EXPECT_EQ(demo.lireSortieJusqua(kInvite),
              std::string("fichier fini\n") + kInvite)
        << "the prompt must arrive before any input";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(demo.termine()) << "the pause did not wait";
    demo.envoyer("x");
    EXPECT_TRUE(attendreFin(demo, 10)) << "one byte did not end the pause";
    const Resultat r = demo.attendre();
    EXPECT_EQ(r.statut, 0);
    verifierSortie(r.sortie, true);
}

// A standard input that cannot be read (opened for writing only) ends the
// wait instead of retrying forever.
TEST_F(Demo, EntreeIllisibleTermineLAttente) {
    const int ecritureSeule = open("/dev/null", O_WRONLY);
    ASSERT_GE(ecritureSeule, 0);
    SousProcessus demo(programmeDemo(), {}, dossier.chemin().string(),
                       SousProcessus::Entree::Descripteur, ecritureSeule);
    close(ecritureSeule);
    const Resultat r = demo.attendre(10);
    EXPECT_EQ(r.statut, 0);
    verifierSortie(r.sortie, true);
}

// A pseudo-terminal, in its default (canonical, echoing) settings.
class Terminal {
  public:
    Terminal() {
        maitre = posix_openpt(O_RDWR | O_NOCTTY);
        if (maitre < 0 || grantpt(maitre) != 0 || unlockpt(maitre) != 0) return;
        esclave = open(ptsname(maitre), O_RDWR | O_NOCTTY);
        if (esclave >= 0) tcgetattr(esclave, &initial);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal() {
        if (esclave >= 0) close(esclave);
        if (maitre >= 0) close(maitre);
    }

    bool pret() const {
        return esclave >= 0 && (initial.c_lflag & ICANON) &&
               (initial.c_lflag & ECHO);
    }
    termios reglages() const {
        termios t{};
        tcgetattr(esclave, &t);
        return t;
    }
    // Waits until the demo has switched the terminal to single keys.
    bool attendreModeBrut() const {
        const auto debut = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - debut <
               std::chrono::seconds(delaiAdapte(10))) {
            if (!(reglages().c_lflag & ICANON)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    void taper(const std::string& octets) const {
        ASSERT_EQ(write(maitre, octets.data(), octets.size()),
                  static_cast<ssize_t>(octets.size()));
    }
    // Bytes still waiting in the terminal's input, for the next program.
    int enAttente() const {
        int n = -1;
        ioctl(esclave, FIONREAD, &n);
        return n;
    }
    // What the terminal displayed (echoes), without waiting.
    std::string affiche() const {
        fcntl(maitre, F_SETFL, O_NONBLOCK);
        char tampon[64];
        const ssize_t n = read(maitre, tampon, sizeof tampon);
        return n > 0 ? std::string(tampon, static_cast<std::size_t>(n)) : "";
    }
    // The settings are those the terminal had at the start, every field.
    void verifierRestaure() const {
        const termios apres = reglages();
        EXPECT_EQ(apres.c_iflag, initial.c_iflag);
        EXPECT_EQ(apres.c_oflag, initial.c_oflag);
        EXPECT_EQ(apres.c_cflag, initial.c_cflag);
        EXPECT_EQ(apres.c_lflag, initial.c_lflag);
        EXPECT_EQ(std::memcmp(apres.c_cc, initial.c_cc, sizeof apres.c_cc), 0);
    }

    int maitre = -1;
    int esclave = -1;
    termios initial{};
};

struct CasTouche {
    const char* nom;
    const char* octets;
};

// The demo started on a new terminal and waiting in its pause.
template <typename Cas>
class DemoEnPause : public testing::TestWithParam<Cas> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(terminal.pret());
        demo.emplace(programmeDemo(), std::vector<std::string>{},
                     dossier.chemin().string(),
                     SousProcessus::Entree::Descripteur, terminal.esclave);
        ASSERT_TRUE(terminal.attendreModeBrut());
    }

    const Terminal terminal;
    const DossierTemporaire dossier;
    std::optional<SousProcessus> demo;
};

class DemoTouche : public DemoEnPause<CasTouche> {};

// One key, without Enter, ends the pause; it is not echoed, the terminal's
// settings come back as they were, and no byte of the key is left behind.
TEST_P(DemoTouche, UneToucheSurUnTerminal) {
    EXPECT_FALSE(terminal.reglages().c_lflag & ECHO);
    EXPECT_FALSE(demo->termine());
    terminal.taper(GetParam().octets);
    const Resultat r = demo->attendre(10);
    EXPECT_EQ(r.statut, 0);
    verifierSortie(r.sortie, true);
    terminal.verifierRestaure();
    EXPECT_EQ(terminal.enAttente(), 0);
    EXPECT_EQ(terminal.affiche(), "");
}

INSTANTIATE_TEST_SUITE_P(Cas, DemoTouche,
                         testing::Values(CasTouche{"lettre", "k"},
                                         CasTouche{"flecheHaut", "\x1b[A"}),
                         tables::NomDuCas());

struct CasInterruption {
    const char* nom;
    int signal;
    const char* touche;  // typed to raise it, or sent with kill when null
};

class DemoInterrompue : public DemoEnPause<CasInterruption> {};

// Interrupted during the pause: the terminal's settings come back, and the
// demo ends by that signal, so that the shell sees the interruption.
TEST_P(DemoInterrompue, RestaureLeTerminal) {
    const CasInterruption& c = GetParam();
    if (c.touche) {
        terminal.taper(c.touche);
    } else {
        demo->signaler(c.signal);
    }
    const Resultat r = demo->attendre(10);
    EXPECT_EQ(r.signal, c.signal);
    EXPECT_EQ(r.statut, -1);
    terminal.verifierRestaure();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DemoInterrompue,
    testing::Values(CasInterruption{"ctrlC", SIGINT, "\x03"},
                    CasInterruption{"sigterm", SIGTERM, nullptr},
                    CasInterruption{"sighup", SIGHUP, nullptr},
                    CasInterruption{"ctrlAntislash", SIGQUIT, "\x1c"},
                    // Every other signal that ends a program by default.
                    CasInterruption{"sigusr1", SIGUSR1, nullptr},
                    CasInterruption{"sigusr2", SIGUSR2, nullptr},
                    CasInterruption{"sigalrm", SIGALRM, nullptr},
                    CasInterruption{"sigvtalrm", SIGVTALRM, nullptr},
                    CasInterruption{"sigprof", SIGPROF, nullptr},
                    CasInterruption{"sigxcpu", SIGXCPU, nullptr},
                    CasInterruption{"sigxfsz", SIGXFSZ, nullptr},
                    CasInterruption{"sigpipe", SIGPIPE, nullptr},
                    CasInterruption{"sigabrt", SIGABRT, nullptr},
                    CasInterruption{"sigsegv", SIGSEGV, nullptr},
                    CasInterruption{"sigsys", SIGSYS, nullptr},
                    CasInterruption{"sigrtmin", SIGRTMIN, nullptr},
                    CasInterruption{"sigrtmax", SIGRTMAX, nullptr}),
    tables::NomDuCas());

struct CasTache {
    const char* nom;
    const char* actions;  // what the shell does at each stop (coquille.cpp)
    const char* touches;  // typed while the demo waits again, one per step
    const char* fin;      // what becomes of the demo
};

// Kills a job's whole process group, whatever the test's outcome: a
// failing test must not leave a demo behind.
class GroupeDuJob {
  public:
    explicit GroupeDuJob(const std::string& sortie) {
        const std::size_t i = sortie.find("PID ");
        if (i != std::string::npos) pid = std::atoi(sortie.c_str() + i + 4);
    }
    GroupeDuJob(const GroupeDuJob&) = delete;
    GroupeDuJob& operator=(const GroupeDuJob&) = delete;
    ~GroupeDuJob() {
        if (pid > 0) kill(-pid, SIGKILL);
    }

  private:
    int pid = -1;
};

class DemoTacheDeFond : public testing::TestWithParam<CasTache> {};

// Ctrl-Z gives the terminal back as it was before the demo stops; fg makes
// it wait again for one key, without echo, and a second Ctrl-Z gives it
// back again; bg lets it run in the background without touching the
// terminal, until its read stops it; kill %1 or kill -HUP %1 on the
// stopped demo ends it by that signal, without it stopping again when it
// would touch the terminal from the background.
TEST_P(DemoTacheDeFond, CtrlZPuisLeShell) {
    const CasTache& c = GetParam();
    const Terminal terminal;
    ASSERT_TRUE(terminal.pret());
    const DossierTemporaire dossier;
    SousProcessus coquille(FONCNUM_COQUILLE, {c.actions, programmeDemo()},
                           dossier.chemin().string(),
                           SousProcessus::Entree::Descripteur,
                           terminal.esclave);
    const GroupeDuJob groupe(coquille.lireSortieJusqua("\n"));
    ASSERT_TRUE(terminal.attendreModeBrut());
    terminal.taper("\x1A");
    std::string arrets = "ARRETE\n";
    const std::string actions = c.actions;
    for (std::size_t etape = 0;; ++etape) {
        ASSERT_NE(coquille.lireSortieJusqua(arrets).find(arrets),
                  std::string::npos)
            << "stop " << etape + 1;
        terminal.verifierRestaure();
        const std::size_t debut =
            etape == 0 ? 0 : actions.find('-') + 1;  // two steps at most
        const std::string action = actions.substr(debut, 2);
        coquille.signaler(SIGUSR1);
        if (action == "bg") {
            // Stopped again by its read from the background.
            arrets += "ARRETE\n";
            continue;
        }
        if (action != "fg") break;
        ASSERT_TRUE(terminal.attendreModeBrut());
        EXPECT_FALSE(terminal.reglages().c_lflag & ECHO);
        const char touche = c.touches[etape];
        terminal.taper(std::string(1, touche));
        if (touche != '\x1A') break;
        arrets += "ARRETE\n";
    }
    const Resultat r = coquille.attendre(10);
    EXPECT_EQ(r.statut, 0) << r.sortie;
    EXPECT_NE(r.sortie.find(std::string("\n") + c.fin + "\n"),
              std::string::npos)
        << r.sortie;
    terminal.verifierRestaure();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DemoTacheDeFond,
    testing::Values(CasTache{"fg", "fg", "k", "STATUT 0"},
                    CasTache{"kill", "kill", "", "SIGNAL 15"},
                    CasTache{"killHup", "hup", "", "SIGNAL 1"},
                    CasTache{"bgPuisFg", "bg-fg", "kk", "STATUT 0"},
                    CasTache{"deuxCtrlZ", "fg-fg", "\x1Ak", "STATUT 0"}),
    tables::NomDuCas());

// Started with SIGHUP ignored (nohup): a hang-up during the pause changes
// nothing, and a key still ends it.
TEST(DemoNohup, SignalIgnoreResteIgnore) {
    const Terminal terminal;
    ASSERT_TRUE(terminal.pret());
    const DossierTemporaire dossier;
    SousProcessus coquille(
        FONCNUM_COQUILLE, {"nohup", programmeDemo()}, dossier.chemin().string(),
        SousProcessus::Entree::Descripteur, terminal.esclave);
    const std::string debut = coquille.lireSortieJusqua("\n");
    ASSERT_EQ(debut.rfind("PID ", 0), 0u) << debut;
    const pid_t pid = std::atoi(debut.c_str() + 4);
    ASSERT_TRUE(terminal.attendreModeBrut());
    kill(pid, SIGHUP);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(coquille.termine());
    terminal.taper("k");
    const Resultat r = coquille.attendre(10);
    EXPECT_NE(r.sortie.find("\nSTATUT 0\n"), std::string::npos) << r.sortie;
    terminal.verifierRestaure();
}

#endif

}  // namespace
