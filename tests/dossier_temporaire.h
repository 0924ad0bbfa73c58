#ifndef FONCNUM_TESTS_DOSSIER_TEMPORAIRE_H
#define FONCNUM_TESTS_DOSSIER_TEMPORAIRE_H

#include <filesystem>
#include <string>

// A fresh empty directory, removed with everything in it on destruction.
class DossierTemporaire {
  public:
    DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;
    ~DossierTemporaire();

    const std::filesystem::path& chemin() const { return chemin_; }
    // Path of a name inside the directory, as a string.
    std::string operator/(const std::string& nom) const;

  private:
    std::filesystem::path chemin_;
};

// Whole content of a file as bytes; empty when it cannot be read.
std::string lireFichier(const std::filesystem::path& chemin);
void ecrireFichier(const std::filesystem::path& chemin,
                   const std::string& contenu);

#endif
