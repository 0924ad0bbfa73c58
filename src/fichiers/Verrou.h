// The lock that serialises the exports of one pair of files: held while
// the pair takes its place, so that two exports at once never leave one's
// script beside the other's data. Named after the data file, which two
// scripts may share (t.sci and t.sce both name t.bin).
#ifndef FONCNUM_FICHIERS_VERROU_H
#define FONCNUM_FICHIERS_VERROU_H

#include <filesystem>

namespace fichiers {

// A lock file beside the data file, named after it (.foncnum-<16 hex
// digits>.verrou), held from construction to destruction, then removed. The
// system releases it when its process ends, killed or not; a lock file
// left by a killed process is taken over, then removed, by the next export
// of that pair or removed by the next export into that directory. Only
// exports naming the same data file wait for it; one that has waited
// kSecondesAvantDeLeDire says so once on standard error, then waits on.
// Where it cannot be taken (a directory or another user's file at its
// name, a directory that takes no new file, on Windows access denied for
// two seconds), nothing is held and pris() is false.
class Verrou {
  public:
    static constexpr int kSecondesAvantDeLeDire = 3;

    explicit Verrou(const std::filesystem::path& donnees);
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;
    ~Verrou();

    bool pris() const;
    // The lock file's path.
    const std::filesystem::path& nom() const { return chemin; }

    // The name of the lock file for a script's file name.
    static std::filesystem::path nomPour(const std::filesystem::path& nom);

  private:
    std::filesystem::path chemin;
#ifdef _WIN32
    void* poignee = nullptr;
#else
    int fd = -1;
#endif
};

}  // namespace fichiers

#endif
