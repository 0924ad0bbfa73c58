// Bytes written to a stream through a fixed-size buffer, whatever they
// spell: the same extra memory for an export of any size.
#ifndef FONCNUM_ECRITURE_TAMPON_H
#define FONCNUM_ECRITURE_TAMPON_H

#include <cstddef>
#include <memory>
#include <ostream>
#include <string_view>

namespace ecriture {

class Tampon {
  public:
    // The most bytes place() can make room for.
    static constexpr std::size_t kOctets = 64 * 1024;

    explicit Tampon(std::ostream& sortie);
    Tampon(const Tampon&) = delete;
    Tampon& operator=(const Tampon&) = delete;
    ~Tampon();

    // Bytes as they are.
    void ecrire(std::string_view morceau);
    // Where n more bytes (at most kOctets) can be written, then avancer()
    // with the end of what was written there.
    char* place(std::size_t n);
    void avancer(char* fin) { fin_ = fin; }
    // The n doubles as 8 bytes each, IEEE 754 little-endian on every host.
    void doubles(const double* valeurs, std::size_t n);
    // Hands what is buffered to the stream. Errors show in the stream's
    // state, which the caller checks once the file is closed; the
    // destructor hands nothing, so a writer always ends with vider().
    void vider();

  private:
    std::ostream& sortie;
    std::unique_ptr<char[]> tampon;
    char* fin_;
};

}  // namespace ecriture

#endif
