// Destinations that cannot be written, and the failure tables' skeleton.
#include "echecs.h"

#include <filesystem>

#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#endif

#include "console.h"

// Builds destinations that an export cannot write to, and checks that the failed export leaves the
// directory unchanged. Each table case supplies a function that spoils a path in the fixture's
// temporary directory. SetUp skips a case that gives a reason not to run, preparer applies its
// function, and verifierEchec runs the export under the case's size limit. preparer has to be
// called first, because verifierEchec takes its reference snapshot on entry.
std::ostream& operator<<(std::ostream& os, const CasEchec& c) {
    return os << c.nom;
}

std::string dansUnDossierAbsent(const DossierTemporaire& d,
                                const std::string& nom) {
    return d / ("absent/" + nom);
}

// A directory in the way stops root as well as anyone else.
std::string dejaUnDossier(const DossierTemporaire& d, const std::string& nom) {
    std::filesystem::create_directory(d / nom);
    return d / nom;
}

std::string versDisquePlein(const DossierTemporaire& d,
                            const std::string& nom) {
    // Opening /dev/full succeeds but writing to it fails with ENOSPC, so the error appears only
    // when data reaches the device.
    std::filesystem::create_symlink("/dev/full", d / nom);
    return d / nom;
}

std::string dansUnDossierEnLectureSeule(const DossierTemporaire& d,
                                        const std::string& nom) {
    d.interdireLEcriture();
    return d / nom;
}

std::string ancienFichier(const DossierTemporaire& d, const std::string& nom) {
    ecrireFichier(d / nom, "ancien contenu de " + nom + "\n");
    return d / nom;
}

std::string ancienEnLectureSeule(const DossierTemporaire& d,
                                 const std::string& nom) {
    ancienFichier(d, nom);
    std::filesystem::permissions(d / nom, std::filesystem::perms::owner_read);
    return d / nom;
}

std::string ancienDansUnDossierEnLectureSeule(const DossierTemporaire& d,
                                              const std::string& nom) {
    // The old file has to be written before the directory is locked against new entries.
    ancienFichier(d, nom);
    d.interdireLEcriture();
    return d / nom;
}

std::string sansLimiteDeTaille() {
#ifdef _WIN32
    return "no RLIMIT_FSIZE on Windows";
#else
    return "";
#endif
}

namespace {

// Files larger than the limit cannot be written while it lasts: a write
// past it fails with EFBIG, SIGXFSZ being ignored.
class LimiteDeTaille {
  public:
    explicit LimiteDeTaille(long octets) {
#ifndef _WIN32
        if (octets == 0) return;
        actif = true;
        getrlimit(RLIMIT_FSIZE, &avant);
        rlimit limite = avant;
        // Only the soft limit is lowered; the hard one stays, so an unprivileged process can raise
        // the soft limit again in the destructor.
        limite.rlim_cur = static_cast<rlim_t>(octets);
        setrlimit(RLIMIT_FSIZE, &limite);
        // By default this signal ends the process, and the export would never get to report its
        // error.
        signalAvant = signal(SIGXFSZ, SIG_IGN);
#else
        static_cast<void>(octets);
#endif
    }
    LimiteDeTaille(const LimiteDeTaille&) = delete;
    LimiteDeTaille& operator=(const LimiteDeTaille&) = delete;
    ~LimiteDeTaille() {
#ifndef _WIN32
        if (!actif) return;
        setrlimit(RLIMIT_FSIZE, &avant);
        signal(SIGXFSZ, signalAvant);
#endif
    }

  private:
#ifndef _WIN32
    bool actif = false;
    rlimit avant{};
    void (*signalAvant)(int) = nullptr;
#endif
};

}  // namespace

void TableEchecs::SetUp() {
    const CasEchec& c = GetParam();
    const std::string raison = c.sauter ? c.sauter() : "";
    if (!raison.empty()) GTEST_SKIP() << raison;
}

std::string TableEchecs::preparer(const std::string& nom) const {
    return GetParam().preparer(dossier, nom);
}

void TableEchecs::verifierEchec(const std::function<bool()>& exporter,
                                const std::string& fichier) const {
    const auto avant = instantane(dossier);
    const bool existait = std::filesystem::is_regular_file(fichier);
    bool ok = true;
    const Console console = capturer([&] {
        // The limit applies to the whole process, so it lives only inside this lambda and is
        // lifted as soon as the export returns.
        const LimiteDeTaille limite(GetParam().limiteOctets);
        ok = exporter();
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(console.erreurs, GetParam().erreur);
    EXPECT_EQ(console.sortie, "");
    EXPECT_EQ(std::filesystem::is_regular_file(fichier), existait);
    EXPECT_EQ(instantane(dossier), avant);
}
