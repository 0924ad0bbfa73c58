// A binary export's pair under stress: two processes at once, a rename
// that fails, an export killed midway, leftovers of killed exports, the
// pair's lock. POSIX: processes forked, signals, an LD_PRELOAD shim.
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fichiers/Restes.h"
#include "fichiers/TamponFichier.h"
#include "fichiers/Verrou.h"
#include "support/console.h"
#include "support/fichiers.h"
#include "support/tables.h"
#include "support/textes_attendus.h"

#ifndef _WIN32
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#endif

namespace {

#ifndef _WIN32

namespace fs = std::filesystem;

std::set<std::string> noms(const DossierTemporaire& d) {
    std::set<std::string> tous;
    for (const auto& e : fs::directory_iterator(d.chemin())) {
        tous.insert(e.path().filename().string());
    }
    return tous;
}

// The mark that the script checks, read from its text: the bytes listed
// after "or(_marque<>[".
std::string marqueDuScript(const std::string& script) {
    const std::string debut = "or(_marque<>[";
    const std::size_t i = script.find(debut);
    if (i == std::string::npos) return "";
    std::istringstream liste(
        script.substr(i + debut.size(), script.find(']', i) - i));
    std::string octets;
    int octet;
    while (liste >> octet) octets += static_cast<char>(octet);
    return octets;
}

// True when the script would load the data beside it: the data ends with
// the script's mark (which holds the checksum of the doubles).
bool paireAccordee(const DossierTemporaire& d) {
    const std::string marque = marqueDuScript(lireFichier(d / "p.sci"));
    const std::string donnees = lireFichier(d / "p.bin");
    return !marque.empty() && donnees.size() > marque.size() &&
           donnees.compare(donnees.size() - marque.size(), marque.size(),
                           marque) == 0;
}

int attendre(pid_t fils) {
    int statut = 0;
    while (waitpid(fils, &statut, 0) < 0 && errno == EINTR) {
    }
    return statut;
}

// foncnum-export run with the shim that fails the renames whose ranks, in
// the process, are listed (1 is the first).
struct Execution {
    int statut;
    std::string erreurs;
};

// A binary export of n points in a process of its own, the shim loaded
// with the settings reglages ("NAME=value ...").
Execution exporterAvecLeShim(const DossierTemporaire& d, int n,
                             const std::string& reglages) {
    const std::string commande =
        reglages +
        " ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=" FONCNUM_SHIM
        " " FONCNUM_EXPORT " --bin " +
        std::to_string(n) + " '" + (d / "p.sci") + "' >/dev/null 2>'" +
        (d / "erreurs") + "'";
    const int statut = std::system(commande.c_str());
    Execution e{statut, lireFichier(d / "erreurs")};
    fs::remove(d.chemin() / "erreurs");
    return e;
}

Execution exporterAvecRenommagesRates(const DossierTemporaire& d, int n,
                                      const std::string& rates) {
    return exporterAvecLeShim(d, n, "FONCNUM_RENOMMAGES_RATES=" + rates);
}

// Two processes export the same pair at once, 50 times over, their renames
// slowed down so that they overlap: each reports success, and what is left
// is always one export's script beside its own data, and nothing else.
TEST(PaireEnConcurrence, UnScriptAvecSesDonneesAChaqueFois) {
    const DossierTemporaire dossier;
    const auto commande = [&](int n, const std::string& statut) {
        return "(FONCNUM_RENOMMAGES_LENTS=3 "
               "ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=" FONCNUM_SHIM
               " " FONCNUM_EXPORT " --bin " +
               std::to_string(n) + " '" + (dossier / "p.sci") +
               "' >/dev/null; echo $? >'" + statut + "') & ";
    };
    const std::string a = dossier.chemin().parent_path() /
                          (dossier.chemin().filename().string() + ".a");
    const std::string b = dossier.chemin().parent_path() /
                          (dossier.chemin().filename().string() + ".b");
    for (int tour = 0; tour < 50; ++tour) {
        const std::string deux =
            commande(1000 + tour, a) + commande(2000 + tour, b) + "wait";
        ASSERT_EQ(std::system(deux.c_str()), 0);
        EXPECT_EQ(lireFichier(a), "0\n") << tour;
        EXPECT_EQ(lireFichier(b), "0\n") << tour;
        ASSERT_TRUE(paireAccordee(dossier)) << "round " << tour;
        ASSERT_EQ(noms(dossier), (std::set<std::string>{"p.bin", "p.sci"}));
    }
    fs::remove(a);
    fs::remove(b);
}

struct CasRenommage {
    const char* nom;
    const char* rates;  // the ranks of the renames that fail
    bool anciennePaire;
    bool pairePrecedente;  // the previous pair, byte for byte, after
};

class RenommageRate : public testing::TestWithParam<CasRenommage> {};

// The renames of a pair: the data (1), the script (2), then, after a
// failure of the script's, the previous data back (3). Any failure is
// reported, and leaves the previous pair or, where it cannot come back, a
// script that refuses the data beside it.
TEST_P(RenommageRate, RapporteEtRemetLaPaire) {
    const CasRenommage& c = GetParam();
    const DossierTemporaire dossier;
    if (c.anciennePaire) {
        ASSERT_EQ(exporterAvecRenommagesRates(dossier, 5, "0").statut, 0);
    }
    const auto avant = instantane(dossier);
    const Execution e = exporterAvecRenommagesRates(dossier, 7, c.rates);
    EXPECT_NE(e.statut, 0);
    EXPECT_EQ(e.erreurs, kEcriture);
    if (c.pairePrecedente) {
        EXPECT_EQ(instantane(dossier), avant);
    } else {
        EXPECT_EQ(noms(dossier), (std::set<std::string>{"p.bin", "p.sci"}));
        EXPECT_EQ(lireFichier(dossier / "p.sci"), avant.at("p.sci"));
        EXPECT_FALSE(paireAccordee(dossier));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, RenommageRate,
    testing::Values(CasRenommage{"donnees", "1", true, true},
                    CasRenommage{"script", "2", true, true},
                    CasRenommage{"scriptSansPaireAvant", "2", false, true},
                    CasRenommage{"scriptPuisRetour", "2,3", true, false}),
    tables::NomDuCas());

// A disk that refuses to flush the data file (1) or the script (2) before
// their renames: a write error, the previous pair as it was, nothing left.
class SynchronisationRatee : public testing::TestWithParam<const char*> {};

TEST_P(SynchronisationRatee, RapporteEtNeRemplaceRien) {
    const DossierTemporaire dossier;
    ASSERT_EQ(exporterAvecRenommagesRates(dossier, 5, "0").statut, 0);
    const auto avant = instantane(dossier);
    const Execution e = exporterAvecLeShim(
        dossier, 7,
        std::string("FONCNUM_SYNCHRONISATIONS_RATEES=") + GetParam());
    EXPECT_NE(e.statut, 0);
    EXPECT_EQ(e.erreurs, kEcriture);
    EXPECT_EQ(instantane(dossier), avant);
}

INSTANTIATE_TEST_SUITE_P(Cas, SynchronisationRatee, testing::Values("1", "2"));

// The same when closing the data file (1) or the script (2) fails, the
// file closed all the same: a write error, the previous pair as it was;
// and with no pair before, no file at all.
class FermetureRatee : public testing::TestWithParam<const char*> {};

TEST_P(FermetureRatee, RapporteEtNeLaisseRien) {
    const DossierTemporaire dossier;
    const std::string reglage =
        std::string("FONCNUM_FERMETURES_RATEES=") + GetParam();
    Execution e = exporterAvecLeShim(dossier, 7, reglage);
    EXPECT_NE(e.statut, 0);
    EXPECT_EQ(e.erreurs, kEcriture);
    EXPECT_EQ(noms(dossier), std::set<std::string>{});
    ASSERT_EQ(exporterAvecRenommagesRates(dossier, 5, "0").statut, 0);
    const auto avant = instantane(dossier);
    e = exporterAvecLeShim(dossier, 7, reglage);
    EXPECT_NE(e.statut, 0);
    EXPECT_EQ(e.erreurs, kEcriture);
    EXPECT_EQ(instantane(dossier), avant);
}

INSTANTIATE_TEST_SUITE_P(Cas, FermetureRatee, testing::Values("1", "2"));

// Where the system has no unnamed files, the named temporaries make new
// files of the usual mode, 0666 less the umask, and leave nothing.
TEST(SansOTmpfile, FichiersNeufsAuModeHabituel) {
    const DossierTemporaire dossier;
    const mode_t avant = umask(022);
    const Execution e =
        exporterAvecLeShim(dossier, 5, "FONCNUM_SANS_O_TMPFILE=1");
    umask(avant);
    EXPECT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(noms(dossier), (std::set<std::string>{"p.bin", "p.sci"}));
    for (const char* nom : {"p.bin", "p.sci"}) {
        EXPECT_EQ(static_cast<unsigned>(
                      fs::status(dossier.chemin() / nom).permissions()) &
                      0777u,
                  0644u)
            << nom;
    }
    EXPECT_TRUE(paireAccordee(dossier));
}

// An export killed, by SIGKILL, SIGINT, SIGTERM or the file size limit
// (SIGXFSZ), whatever the moment, leaves a pair that loads its own values
// or refuses: the previous one, its own, or, in the instant between the
// two renames, the previous script beside the new data; a temporary, if
// any (killed in the instant between naming it and renaming it), goes with
// the next export into the directory.
struct CasTue {
    const char* nom;
    int signal;  // 0: killed by the file size limit
};

class ExportTue : public testing::TestWithParam<CasTue> {};

void exporterPetit(const DossierTemporaire& d, double v) {
    const Grille1D grille(0.0, 1.0, 3);
    const FoncNum1D f(&grille, std::vector<double>(3, v));
    bool ok = false;
    capturer([&] { ok = f.exportScilabBin(d / "p.sci"); });
    ASSERT_TRUE(ok);
}

TEST_P(ExportTue, LaissePaireEtRienQueLeSuivantNEnleve) {
    const DossierTemporaire dossier;
    exporterPetit(dossier, 1);
    for (int ms : {0, 20, 50, 80, 120, 160, 200, 300}) {
        const std::string script = lireFichier(dossier / "p.sci");
        const std::string donnees = lireFichier(dossier / "p.bin");
        const pid_t fils = fork();
        if (fils == 0) {
            if (GetParam().signal == 0) {
                const rlimit limite{1 << 20, 1 << 20};
                setrlimit(RLIMIT_FSIZE, &limite);
            }
            const int nul = open("/dev/null", O_WRONLY);
            dup2(nul, 1);
            dup2(nul, 2);
            const Grille1D grille(0.0, 1.0, 3000000);
            const FoncNum1D f(&grille, std::vector<double>(3000000, 2.0));
            _exit(f.exportScilabBin(dossier / "p.sci") ? 0 : 1);
        }
        if (GetParam().signal != 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            kill(fils, GetParam().signal);
        }
        attendre(fils);
        // Either pair whole, or, killed between the two renames, the
        // previous script beside data it refuses: never a script that
        // loads other values than its own.
        if (lireFichier(dossier / "p.sci") != script) {
            EXPECT_TRUE(paireAccordee(dossier)) << ms << " ms";
        } else if (lireFichier(dossier / "p.bin") != donnees) {
            EXPECT_FALSE(paireAccordee(dossier)) << ms << " ms";
        }
        exporterPetit(dossier, ms);
        EXPECT_EQ(noms(dossier), (std::set<std::string>{"p.bin", "p.sci"}))
            << ms << " ms";
        if (GetParam().signal == 0) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, ExportTue,
                         testing::Values(CasTue{"sigkill", SIGKILL},
                                         CasTue{"sigint", SIGINT},
                                         CasTue{"sigterm", SIGTERM},
                                         CasTue{"tailleMaximale", 0}),
                         tables::NomDuCas());

// What killed exports leave where the system has no unnamed files: hidden
// temporaries and lock files. The next export into the directory removes
// those no process holds, and nothing else.
TEST(Restes, EnlevesSaufCeuxDUnProcessusVivant) {
    const DossierTemporaire dossier;
    const std::vector<std::string> restes = {
        ".foncnum-0123456789abcdef.tmp", ".foncnum-fedcba9876543210.verrou"};
    const std::vector<std::string> autres = {
        ".foncnum-0123456789ABCDEF.tmp", ".foncnum-0123456789abcde.tmp",
        ".foncnum-0123456789abcdef.txt", "foncnum-0123456789abcdef.tmp",
        ".foncnum-0123456789abcdef.tmp.bak"};
    for (const auto& nom : restes) ecrireFichier(dossier / nom, "reste");
    for (const auto& nom : autres) ecrireFichier(dossier / nom, "autre");
    // One still written: its writer holds a lock on it.
    const std::string vivant = dossier / ".foncnum-00000000000000aa.tmp";
    ecrireFichier(vivant, "en cours");
    const int fd = open(vivant.c_str(), O_RDONLY);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);

    exporterPetit(dossier, 1);

    std::set<std::string> attendus(autres.begin(), autres.end());
    attendus.insert({".foncnum-00000000000000aa.tmp", "p.sci", "p.bin"});
    EXPECT_EQ(noms(dossier), attendus);
    close(fd);
    fichiers::enleverLesRestes(dossier.chemin());
    attendus.erase(".foncnum-00000000000000aa.tmp");
    EXPECT_EQ(noms(dossier), attendus);
}

// A link named as a leftover is no file of ours: neither it nor what it
// points to is removed.
TEST(Restes, LienLaisse) {
    const DossierTemporaire dossier;
    ecrireFichier(dossier / "cible", "a moi");
    fs::create_symlink(dossier / "cible",
                       dossier.chemin() / ".foncnum-0123456789abcdef.tmp");
    fichiers::enleverLesRestes(dossier.chemin());
    EXPECT_EQ(noms(dossier), (std::set<std::string>{
                                 ".foncnum-0123456789abcdef.tmp", "cible"}));
}

// Nor is a pipe named as one (opening it would wait for a writer): it
// stays, and an export into the directory neither waits nor removes it.
TEST(Restes, TubeLaisse) {
    const DossierTemporaire dossier;
    const std::string tube = dossier / ".foncnum-0123456789abcdef.verrou";
    ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
    fichiers::enleverLesRestes(dossier.chemin());
    const Grille1D grille(0.0, 1.0, 2);
    const FoncNum1D f(&grille, std::vector<double>{1, 2});
    bool ok = false;
    capturer([&] { ok = f.exportScilab(dossier / "t.sci"); });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(fs::is_fifo(tube));
    EXPECT_EQ(noms(dossier), (std::set<std::string>{
                                 ".foncnum-0123456789abcdef.verrou", "t.sci"}));
}

// A link planted at a pair's lock's name (in a shared directory, say) is
// never followed: the file it points to is neither made nor touched, and
// the export fails, naming the lock.
TEST(Verrou, LienPlanteNonSuivi) {
    const DossierTemporaire dossier;
    const std::string verrou =
        dossier / fichiers::Verrou::nomPour("t.bin").string();
    ecrireFichier(dossier / "autre", "a moi");
    const Grille1D grille(0.0, 1.0, 2);
    const FoncNum1D f(&grille, std::vector<double>{1, 2});
    for (const char* cible : {"autre", "absent"}) {
        SCOPED_TRACE(cible);
        fs::remove(verrou);
        fs::create_symlink(dossier / cible, verrou);
        bool ok = true;
        const Console c =
            capturer([&] { ok = f.exportScilabBin(dossier / "t.sci"); });
        EXPECT_FALSE(ok);
        EXPECT_NE(c.erreurs.find("verrou impossible"), std::string::npos)
            << c.erreurs;
        EXPECT_EQ(lireFichier(dossier / "autre"), "a moi");
        EXPECT_FALSE(fs::exists(dossier / "absent"));
        EXPECT_TRUE(fs::is_symlink(verrou));
    }
}

// A write interrupted by a signal before it wrote anything (EINTR) is
// made again: every byte reaches the file, in order. The writer blocks on
// a full pipe; the reader interrupts it, then takes a little, over and
// over.
TEST(TamponFichier, EcritureInterrompueReprise) {
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    struct sigaction action {
    }, ancienne{};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the write returns EINTR
    ASSERT_EQ(sigaction(SIGUSR2, &action, &ancienne), 0);
    std::string octets(1 << 20, '\0');
    for (std::size_t i = 0; i < octets.size(); ++i) {
        octets[i] = static_cast<char>(i * 7 + i / 251);
    }
    const pthread_t ecrivain = pthread_self();
    std::string lus;
    std::thread lecteur([&] {
        char morceau[16384];
        for (;;) {
            // The first may end a write that had made progress (a short
            // count); the second finds the next one with none: EINTR.
            for (int k = 0; k < 2; ++k) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                pthread_kill(ecrivain, SIGUSR2);
            }
            const ssize_t n = read(tube[0], morceau, sizeof morceau);
            if (n <= 0) break;
            lus.append(morceau, static_cast<std::size_t>(n));
        }
    });
    bool ferme = false;
    {
        fichiers::TamponFichier tampon(tube[1]);
        std::ostream flux(&tampon);
        flux.write(octets.data(), static_cast<std::streamsize>(octets.size()));
        ferme = tampon.fermer();
    }
    lecteur.join();
    close(tube[0]);
    sigaction(SIGUSR2, &ancienne, nullptr);
    EXPECT_TRUE(ferme);
    EXPECT_TRUE(lus == octets) << lus.size() << " of " << octets.size();
}

// A pair's lock: held by one process at a time for one script, dropped
// when its process dies, never in the way of another script's export.
// In a shared directory with the sticky bit, another user's pair cannot be
// replaced: the export fails at once and leaves nothing, not even a link
// to the previous file kept aside, which no one could then remove.
TEST(Remplacement, PaireDUnAutreDansUnDossierPartage) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root, to make a pair that is another user's";
    }
    const DossierTemporaire dossier;
    ASSERT_EQ(chmod(dossier.chemin().c_str(), 0755), 0);
    const fs::path partage = dossier.chemin() / "partage";
    fs::create_directory(partage);
    ASSERT_EQ(chmod(partage.c_str(), 01777), 0);
    const Grille1D grille(0.0, 1.0, 3);
    const FoncNum1D f(&grille, std::vector<double>{1, 2, 3});
    bool ok = false;
    capturer([&] { ok = f.exportScilabBin((partage / "p.sci").string()); });
    ASSERT_TRUE(ok);
    // Readable and writable by all: linking it aside would be allowed.
    for (const char* nom : {"p.sci", "p.bin"}) {
        ASSERT_EQ(chmod((partage / nom).c_str(), 0666), 0);
    }
    const std::string script = lireFichier((partage / "p.sci").string());
    const std::string donnees = lireFichier((partage / "p.bin").string());
    const pid_t fils = fork();
    if (fils == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        const FoncNum1D autre(&grille, std::vector<double>{4, 5, 6});
        const bool fait = autre.exportScilabBin((partage / "p.sci").string());
        _exit(fait ? 0 : 1);
    }
    const int statut = attendre(fils);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 1) << statut;
    std::set<std::string> noms;
    for (const auto& e : fs::directory_iterator(partage)) {
        noms.insert(e.path().filename().string());
    }
    EXPECT_EQ(noms, (std::set<std::string>{"p.bin", "p.sci"}));
    EXPECT_EQ(lireFichier((partage / "p.sci").string()), script);
    EXPECT_EQ(lireFichier((partage / "p.bin").string()), donnees);
}

TEST(Verrou, NeSurvitPasASonProcessusNiNeBloqueUnAutreScript) {
    const DossierTemporaire dossier;
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    const pid_t fils = fork();
    if (fils == 0) {
        const fichiers::Verrou verrou(dossier.chemin() / "a.sci");
        const char pret = verrou.pris() ? '1' : '0';
        (void)!write(tube[1], &pret, 1);
        pause();
        _exit(0);
    }
    char pret = 0;
    ASSERT_EQ(read(tube[0], &pret, 1), 1);
    EXPECT_EQ(pret, '1');
    {
        // Another script's lock is free.
        const fichiers::Verrou autre(dossier.chemin() / "b.sci");
        EXPECT_TRUE(autre.pris());
    }
    // The same script's waits, until its holder is killed.
    const pid_t attente = fork();
    if (attente == 0) {
        alarm(static_cast<unsigned>(delaiAdapte(20)));
        bool pris = false;
        {
            const fichiers::Verrou verrou(dossier.chemin() / "a.sci");
            pris = verrou.pris();
        }
        _exit(pris ? 0 : 1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(waitpid(attente, nullptr, WNOHANG), 0) << "did not wait";
    kill(fils, SIGKILL);
    attendre(fils);
    const int statut = attendre(attente);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    close(tube[0]);
    close(tube[1]);
    // Removed by the last to let go.
    EXPECT_EQ(noms(dossier), std::set<std::string>{});
}

// A file's mode: a new one as any new file, 0666 less the umask, the text
// and binary exports alike; a replaced one keeps the previous one's.
TEST(Modes, NouveauSelonLUmaskRemplaceGardeLeSien) {
    const DossierTemporaire dossier;
    const Grille1D grille(0.0, 1.0, 3);
    const FoncNum1D f(&grille, std::vector<double>(3, 1.0));
    const auto mode = [&](const std::string& nom) {
        return static_cast<unsigned>(
                   fs::status(dossier.chemin() / nom).permissions()) &
               0777u;
    };
    const mode_t avant = umask(027);
    bool nouveaux = false;
    capturer([&] {
        nouveaux = f.exportScilab(dossier / "t.sci") &&
                   f.exportScilabBin(dossier / "p.sci");
    });
    umask(avant);
    EXPECT_TRUE(nouveaux);
    EXPECT_EQ(mode("t.sci"), 0640u);
    EXPECT_EQ(mode("p.sci"), 0640u);
    EXPECT_EQ(mode("p.bin"), 0640u);
    fs::permissions(dossier.chemin() / "t.sci", fs::perms(0754));
    fs::permissions(dossier.chemin() / "p.bin", fs::perms(0604));
    bool remplaces = false;
    capturer([&] {
        remplaces = f.exportScilab(dossier / "t.sci") &&
                    f.exportScilabBin(dossier / "p.sci");
    });
    EXPECT_TRUE(remplaces);
    EXPECT_EQ(mode("t.sci"), 0754u);
    EXPECT_EQ(mode("p.bin"), 0604u);
}

// A symbolic link whose relative target is read from the link's directory,
// not the working directory: the link stays, its target is rewritten.
TEST(Lien, CibleRelativeAilleursQueLeDossierCourant) {
    const DossierTemporaire dossier;
    fs::create_directories(dossier.chemin() / "liens");
    fs::create_directories(dossier.chemin() / "scripts");
    ecrireFichier(dossier / "scripts/vrai.sci", "ancien");
    fs::create_symlink("../scripts/vrai.sci", dossier.chemin() / "liens/l.sci");
    const Grille1D grille(0.0, 1.0, 3);
    const FoncNum1D f(&grille, std::vector<double>(3, 1.0));
    bool ok = false;
    capturer([&] { ok = f.exportScilab(dossier / "liens/l.sci"); });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(fs::is_symlink(dossier.chemin() / "liens/l.sci"));
    EXPECT_EQ(fs::read_symlink(dossier.chemin() / "liens/l.sci"),
              "../scripts/vrai.sci");
    EXPECT_EQ(lireFichier(dossier / "scripts/vrai.sci").rfind("  x=[", 0), 0u);
    EXPECT_EQ(noms(dossier), (std::set<std::string>{"liens", "scripts"}));
}

// An immutable file (chattr +i) is refused even as root, and left as it
// was.
TEST(Immuable, RefuseEtLaisse) {
    const DossierTemporaire dossier;
    const std::string nom = dossier / "i.sci";
    ecrireFichier(nom, "ancien");
    if (std::system(("chattr +i '" + nom + "' 2>/dev/null").c_str()) != 0) {
        GTEST_SKIP() << "chattr +i refused here (not root, or a file system "
                        "without it)";
    }
    const Grille1D grille(0.0, 1.0, 3);
    const FoncNum1D f(&grille, std::vector<double>(3, 1.0));
    bool texte = true, binaire = true;
    capturer([&] {
        texte = f.exportScilab(nom);
        binaire = f.exportScilabBin(nom);
    });
    std::system(("chattr -i '" + nom + "'").c_str());
    EXPECT_FALSE(texte);
    EXPECT_FALSE(binaire);
    EXPECT_EQ(lireFichier(nom), "ancien");
    EXPECT_EQ(noms(dossier), std::set<std::string>{"i.sci"});
}

#endif

#ifdef _WIN32

// On Windows a writer's open file cannot be deleted: the next export into
// the directory removes the leftovers no process has open, and no other.
TEST(Restes, EnlevesSaufCeuxQuUnProcessusAOuverts) {
    const DossierTemporaire dossier;
    ecrireFichier(dossier / ".foncnum-0123456789abcdef.tmp", "reste");
    ecrireFichier(dossier / ".foncnum-0123456789abcdef.txt", "autre");
    const std::string vivant = dossier / ".foncnum-00000000000000aa.tmp";
    ecrireFichier(vivant, "en cours");
    std::ofstream ouvert(std::filesystem::path(vivant), std::ios::app);
    ASSERT_TRUE(ouvert.is_open());
    const Grille1D grille(0.0, 1.0, 3);
    const FoncNum1D f(&grille, std::vector<double>(3, 1.0));
    bool ok = false;
    capturer([&] { ok = f.exportScilabBin(dossier / "p.sci"); });
    EXPECT_TRUE(ok);
    std::set<std::string> tous;
    for (const auto& e :
         std::filesystem::directory_iterator(dossier.chemin())) {
        tous.insert(e.path().filename().string());
    }
    EXPECT_EQ(tous, (std::set<std::string>{".foncnum-00000000000000aa.tmp",
                                           ".foncnum-0123456789abcdef.txt",
                                           "p.bin", "p.sci"}));
}

#endif

}  // namespace
