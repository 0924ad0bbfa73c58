// The lock that serialises the exports of one pair of files: held while
// the pair takes its place, so that two exports at once never leave one's
// script beside the other's data.
#ifndef FONCNUM_FICHIERS_VERROU_H
#define FONCNUM_FICHIERS_VERROU_H

#include <filesystem>

namespace fichiers {

// A lock file beside the script, named after it (.foncnum-<16 hex
// digits>.verrou), held from construction to destruction, then removed. The
// system releases it when its process ends, killed or not; a lock file
// left by a killed process is taken over, then removed, by the next export
// of that script or removed by the next export into that directory. Only
// exports of the same script wait for it. Where the directory takes no new
// file or the system offers no lock (on Windows, once access has been
// denied for two seconds), nothing is held: pris() is false, and the
// export goes ahead as before.
class Verrou {
  public:
    explicit Verrou(const std::filesystem::path& script);
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;
    ~Verrou();

    bool pris() const;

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
