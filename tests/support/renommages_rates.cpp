// Loaded with LD_PRELOAD: rename() fails with EIO at the ranks, counted
// from 1 in the process, that FONCNUM_RENOMMAGES_RATES lists ("2,3"), and
// does its work otherwise, after FONCNUM_RENOMMAGES_LENTS milliseconds, if
// set: what two processes do between their renames then overlaps.
#include <dlfcn.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

extern "C" int rename(const char* de, const char* vers) {
    static std::atomic<int> rang{0};
    const int ici = ++rang;
    const char* rates = std::getenv("FONCNUM_RENOMMAGES_RATES");
    const std::string liste = "," + std::string(rates ? rates : "") + ",";
    if (liste.find("," + std::to_string(ici) + ",") != std::string::npos) {
        errno = EIO;
        return -1;
    }
    if (const char* lents = std::getenv("FONCNUM_RENOMMAGES_LENTS")) {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::atoi(lents)));
    }
    using Rename = int (*)(const char*, const char*);
    static const auto vrai =
        reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    return vrai(de, vers);
}
