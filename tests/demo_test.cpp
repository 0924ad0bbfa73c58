#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "dossier_temporaire.h"
#include "sous_processus.h"
#include "textes_attendus.h"

#ifndef _WIN32
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

const char kInvite[] = "Appuyez sur une touche pour continuer...\n";

// Standard output of a run: "fichier fini" when the script was written, then
// the pause's prompt. On Windows the prompt is the command interpreter's own.
void verifierSortie(const std::string& sortie, bool exporte) {
#ifdef _WIN32
    const std::string fini = natif("fichier fini\n");
    if (exporte) {
        EXPECT_EQ(sortie.substr(0, fini.size()), fini) << sortie;
    } else {
        EXPECT_EQ(sortie.find("fichier fini"), std::string::npos) << sortie;
    }
#else
    EXPECT_EQ(sortie, std::string(exporte ? "fichier fini\n" : "") + kInvite);
#endif
}

// Runs the built demonstration in a fresh directory.
class Demo : public testing::Test {
  protected:
    Resultat lancer(const std::vector<std::string>& arguments = {}) {
        return executer(FONCNUM_DEMO, arguments, dossier.chemin().string());
    }

    DossierTemporaire dossier;
};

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
struct CasEchec {
    const char* nom;
    void (*preparer)(const DossierTemporaire&);
    const char* erreur;
    std::string (*sauter)() = nullptr;  // why it cannot run here, if it cannot
};

void PrintTo(const CasEchec& c, std::ostream* os) { *os << c.nom; }

// A directory in the way stops root as well as anyone else.
void testSciEstUnDossier(const DossierTemporaire& d) {
    std::filesystem::create_directory(d / "test.sci");
}
void testSciVersDisquePlein(const DossierTemporaire& d) {
    std::filesystem::create_symlink("/dev/full", d / "test.sci");
}
void dossierEnLectureSeule(const DossierTemporaire& d) {
    d.interdireLEcriture();
}

class DemoEchec : public testing::TestWithParam<CasEchec> {};

TEST_P(DemoEchec, RapporteEtSortAvecLeStatut1) {
    const CasEchec& c = GetParam();
    const std::string raison = c.sauter ? c.sauter() : "";
    if (!raison.empty()) GTEST_SKIP() << raison;
    const DossierTemporaire dossier;
    c.preparer(dossier);
    const Resultat r = executer(FONCNUM_DEMO, {}, dossier.chemin().string());
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.erreurs, natif(c.erreur));
    verifierSortie(r.sortie, false);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DemoEchec,
    testing::Values(CasEchec{"testSciEstUnDossier", testSciEstUnDossier,
                             kOuverture},
                    CasEchec{"testSciVersDisquePlein", testSciVersDisquePlein,
                             kEcriture, sansDisquePlein},
                    CasEchec{"dossierEnLectureSeule", dossierEnLectureSeule,
                             kOuverture, sansDossierEnLectureSeule}),
    [](const auto& info) { return std::string(info.param.nom); });

#ifdef _WIN32

// The file a Windows user gets: the Linux file's bytes, with CR LF line
// ends; the prompt comes from the command interpreter's PAUSE.
TEST_F(Demo, FinsDeLigneWindows) {
    const Resultat r = lancer();
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(lireFichier(dossier / "test.sci"),
              "  x=[ -1 -0.8 -0.6 -0.4 -0.2 0 0.2 0.4 0.6 0.8 1 ];\r\n"
              "  y=[ 1 0.64 0.36 0.16 0.04 0 0.04 0.16 0.36 0.64 1 ];\r\n"
              "  plot2d(x,y);\r\n");
    EXPECT_GT(r.sortie.size(), std::string("fichier fini\r\n").size())
        << "no prompt from PAUSE";
}

#else

TEST_F(Demo, AttendUnOctetSurUnTube) {
    SousProcessus demo(FONCNUM_DEMO, {}, dossier.chemin().string(),
                       SousProcessus::Entree::Tube);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(demo.termine()) << "the pause did not wait";
    demo.envoyer("x");
    const auto debut = std::chrono::steady_clock::now();
    while (!demo.termine() && std::chrono::steady_clock::now() - debut <
                                  std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(demo.termine()) << "one byte did not end the pause";
    const Resultat r = demo.attendre();
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.sortie, std::string("fichier fini\n") + kInvite);
}

// A terminal: one key, without Enter, ends the pause; it is not echoed and
// the terminal's settings come back as they were.
TEST_F(Demo, UneToucheSurUnTerminal) {
    const int maitre = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(maitre, 0);
    ASSERT_EQ(grantpt(maitre), 0);
    ASSERT_EQ(unlockpt(maitre), 0);
    const int esclave = open(ptsname(maitre), O_RDWR | O_NOCTTY);
    ASSERT_GE(esclave, 0);
    termios avant;
    ASSERT_EQ(tcgetattr(esclave, &avant), 0);
    ASSERT_TRUE(avant.c_lflag & ICANON);
    ASSERT_TRUE(avant.c_lflag & ECHO);

    SousProcessus demo(FONCNUM_DEMO, {}, dossier.chemin().string(),
                       SousProcessus::Entree::Descripteur, esclave);
    // Wait until the demo has switched the terminal to single keys.
    const auto debut = std::chrono::steady_clock::now();
    termios pendant = avant;
    while ((pendant.c_lflag & ICANON) &&
           std::chrono::steady_clock::now() - debut <
               std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        tcgetattr(esclave, &pendant);
    }
    EXPECT_FALSE(pendant.c_lflag & (ICANON | ECHO));
    EXPECT_FALSE(demo.termine());
    ASSERT_EQ(write(maitre, "k", 1), 1);
    const Resultat r = demo.attendre(10);
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.sortie, std::string("fichier fini\n") + kInvite);

    termios apres;
    ASSERT_EQ(tcgetattr(esclave, &apres), 0);
    EXPECT_EQ(apres.c_lflag, avant.c_lflag);
    // Nothing was echoed back to the terminal.
    fcntl(maitre, F_SETFL, O_NONBLOCK);
    char echo[16];
    EXPECT_LE(read(maitre, echo, sizeof echo), 0);
    close(esclave);
    close(maitre);
}

#endif

}  // namespace
