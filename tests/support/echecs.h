// Destinations that cannot be written, for the failure tables of the
// exports and of the demonstration.
#ifndef FONCNUM_TESTS_ECHECS_H
#define FONCNUM_TESTS_ECHECS_H

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "console.h"
#include "fichiers.h"

// One way a file cannot be written: preparer makes the name nom in the
// directory impossible to write and returns the path to write it by.
struct CasEchec {
    const char* nom;
    std::string (*preparer)(const DossierTemporaire&, const std::string& nom);
    const char* erreur;                 // what standard error receives
    std::string (*sauter)() = nullptr;  // why it cannot run here, if it cannot
    // When not 0, the largest file the export may write (RLIMIT_FSIZE): a
    // disk that fills up under a file that is already there.
    long limiteOctets = 0;
};

// What GoogleTest prints of a case: its nom.
std::ostream& operator<<(std::ostream& os, const CasEchec& c);

// Preparations shared by the tables.
std::string dansUnDossierAbsent(const DossierTemporaire& d,
                                const std::string& nom);
std::string dejaUnDossier(const DossierTemporaire& d, const std::string& nom);
std::string versDisquePlein(const DossierTemporaire& d, const std::string& nom);
std::string dansUnDossierEnLectureSeule(const DossierTemporaire& d,
                                        const std::string& nom);
// A previous complete file at nom, kept as it is by any failed export.
std::string ancienFichier(const DossierTemporaire& d, const std::string& nom);
std::string ancienEnLectureSeule(const DossierTemporaire& d,
                                 const std::string& nom);
std::string ancienDansUnDossierEnLectureSeule(const DossierTemporaire& d,
                                              const std::string& nom);

// Why a file size limit cannot be set here; empty when it can.
std::string sansLimiteDeTaille();

// A figure refused before anything is written: both exports false, the
// message once for each on standard error, nothing on standard output, no
// file at all.
template <typename Figure>
void verifierFigureRefusee(const Figure& figure, const std::string& message) {
    const DossierTemporaire dossier;
    bool texte = true;
    bool binaire = true;
    const Console console = capturer([&] {
        texte = figure.exportScilab(dossier / "f.sci");
        binaire = figure.exportScilabBin(dossier / "g.sci");
    });
    EXPECT_FALSE(texte);
    EXPECT_FALSE(binaire);
    EXPECT_EQ(console.sortie, "");
    EXPECT_EQ(console.erreurs, message + "\n" + message + "\n");
    EXPECT_TRUE(std::filesystem::is_empty(dossier.chemin()));
}

// The skeleton of a failure table: skips the case where it cannot be made,
// and gives a fresh directory.
class TableEchecs : public testing::TestWithParam<CasEchec> {
  protected:
    void SetUp() override;
    // Prepares the case for the name nom; the path to write it by.
    std::string preparer(const std::string& nom) const;
    // Runs exporter and checks the failure: false returned, the case's
    // message alone on standard error, nothing on standard output, no file
    // at fichier unless one was there, and the directory exactly as it was:
    // no file changed, none left behind.
    void verifierEchec(const std::function<bool()>& exporter,
                       const std::string& fichier) const;

    DossierTemporaire dossier;
};

#endif
