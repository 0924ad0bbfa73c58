// Destinations that cannot be written, and the failure tables' skeleton.
#include "echecs.h"

#include <filesystem>

#include "console.h"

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
    std::filesystem::create_symlink("/dev/full", d / nom);
    return d / nom;
}

std::string dansUnDossierEnLectureSeule(const DossierTemporaire& d,
                                        const std::string& nom) {
    d.interdireLEcriture();
    return d / nom;
}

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
    bool ok = true;
    const Console console = capturer([&] { ok = exporter(); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(console.erreurs, GetParam().erreur);
    EXPECT_EQ(console.sortie, "");
    EXPECT_FALSE(std::filesystem::is_regular_file(fichier));
}
