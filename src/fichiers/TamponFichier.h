// An output stream buffer over a file descriptor that it owns: the file a
// Remplacement writes keeps its own descriptor, to be locked and named.
#ifndef FONCNUM_FICHIERS_TAMPONFICHIER_H
#define FONCNUM_FICHIERS_TAMPONFICHIER_H

#include <streambuf>
#include <vector>

namespace fichiers {

// A write that fails marks the buffer failed: what follows is dropped, and
// fermer() returns false. The destructor closes the descriptor if fermer()
// has not.
class TamponFichier : public std::streambuf {
  public:
    explicit TamponFichier(int descripteur);
    TamponFichier(const TamponFichier&) = delete;
    TamponFichier& operator=(const TamponFichier&) = delete;
    ~TamponFichier() override;

    // Writes what is buffered; true when every byte so far reached the
    // file.
    bool envoyer();
    // Writes what is buffered, then asks the system to put the file on the
    // disk (fsync; _commit on Windows) and waits for it; true when every
    // byte reached the file and the disk took it.
    bool synchroniser();
    // Writes what is buffered, then closes; true when every byte reached
    // the file and the close succeeded.
    bool fermer();
    // The descriptor, while open.
    int descripteur() const { return fd; }

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

  private:
    bool vider();
    bool ecrire(const char* octets, std::size_t n);

    int fd;
    std::vector<char> tampon;
    bool echec = false;
};

}  // namespace fichiers

#endif
