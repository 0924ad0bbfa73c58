// The mark after the doubles of a data file: drawn, written and read back.
#include "fichiers/MarqueDonnees.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>

namespace fichiers {
namespace {

constexpr char kSignature[] = "foncnum1";
// Minus the terminating NUL, which leaves the 8 bytes that kTailleFixe counts for the signature.
constexpr std::size_t kTailleSignature = sizeof kSignature - 1;

// Spreads the bits of x (splitmix64's finaliser).
std::uint64_t melanger(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

// A 4-byte word, little-endian.
void ajouterMot(std::string& texte, std::uint32_t mot) {
    for (int k = 0; k < 4; ++k) {
        texte += static_cast<char>((mot >> (8 * k)) & 0xFF);
    }
}

}  // namespace

MarqueDonnees MarqueDonnees::nouvelle(
    const std::string& script,
    const std::vector<const std::vector<double>*>& tableaux) {
    // random_device alone was deterministic in some MinGW runtimes: the
    // clock and a counter keep two exports apart all the same.
    static std::atomic<std::uint64_t> compteur{0};
    std::random_device alea;
    // The counter sits in the top 16 bits, so two successive calls within one clock tick still
    // start from different seeds.
    std::uint64_t graine =
        static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now()
                                       .time_since_epoch()
                                       .count()) ^
        (compteur.fetch_add(1) << 48);
    MarqueDonnees marque;
    marque.somme = sommeDeControle(tableaux);
    marque.script = script;
    for (std::size_t i = 0; i < kTailleIdentite; i += 8) {
        // Each round feeds the previous graine back in, so the second 8 bytes depend on the first
        // round as well as on new draws.
        graine = melanger(graine ^ (static_cast<std::uint64_t>(alea()) << 32) ^
                          alea());
        for (std::size_t k = 0; k < 8; ++k) {
            marque.identite[i + k] =
                static_cast<unsigned char>((graine >> (8 * k)) & 0xFF);
        }
    }
    return marque;
}

std::string MarqueDonnees::octets() const {
    std::string texte;
    // An empty checksum gives 0, so the mark keeps its layout with these 8 bytes present.
    const std::uint64_t premiere = somme.empty() ? 0 : somme[0];
    ajouterMot(texte, static_cast<std::uint32_t>(premiere));
    ajouterMot(texte, static_cast<std::uint32_t>(premiere >> 32));
    texte.append(identite.begin(), identite.end());
    texte += script;
    // The length follows the name so that a reader starting from the end of the file can find it.
    // For f.sce the mark takes 8 + 16 + 5 + 4 + 8 = 41 bytes.
    ajouterMot(texte, static_cast<std::uint32_t>(script.size()));
    return texte + kSignature;
}

bool MarqueDonnees::longueurDuNom(const std::string& fin,
                                  std::size_t& longueur) {
    // The size test comes first, as it keeps the subtraction after it from wrapping around.
    if (fin.size() < kTailleFixe ||
        fin.compare(fin.size() - kTailleSignature, kTailleSignature,
                    kSignature) != 0) {
        return false;
    }
    // Rebuilt from the highest byte down: 05 00 00 00 gives 5. The cast to unsigned char keeps a
    // byte of 0x80 or more from being sign-extended.
    std::uint32_t n = 0;
    for (int k = 3; k >= 0; --k) {
        n = n << 8 |
            static_cast<unsigned char>(fin[fin.size() - kTailleSignature - 4 +
                                           static_cast<std::size_t>(k)]);
    }
    longueur = n;
    return true;
}

bool MarqueDonnees::lireScript(const std::string& fin, std::string& script) {
    std::size_t longueur = 0;
    if (!longueurDuNom(fin, longueur) || fin.size() < kTailleFixe + longueur) {
        return false;
    }
    // With the 41 bytes of a mark for f.sce, the name starts at 41 - 8 - 4 - 5 = 24, just after
    // the checksum and the identity.
    script = fin.substr(fin.size() - kTailleSignature - 4 - longueur, longueur);
    return true;
}

}  // namespace fichiers
