// What a public class holds behind one pointer: shared by its copies until
// one of them changes it, made on the first change.
#ifndef FONCNUM_CONTENUPARTAGE_H
#define FONCNUM_CONTENUPARTAGE_H

#include <foncnum/Cxx17.h>
#ifndef FONCNUM_AVANT_CXX17

#include <memory>

namespace foncnum {

// Contenu may be incomplete where a class declares its holder; it must be
// complete where modifiable() is called (the class's own source). A copy
// shares the content and a move takes it: neither allocates nor throws,
// and the moved-from holder is empty.
template <typename Contenu>
class ContenuPartage {
  public:
    // The content, or null while none was made (an empty holder).
    const Contenu* lire() const noexcept { return contenu.get(); }

    // The content to change: made on the first change, and copied first
    // while another holder shares it, so that a change shows in this
    // holder only. Throws std::bad_alloc when memory runs out, as the
    // standard containers do.
    Contenu& modifiable() {
        if (!contenu) {
            contenu = std::make_shared<Contenu>();
        } else if (contenu.use_count() > 1) {
            // Only the holders that share it can make it shared again: one
            // that sees itself alone is.
            contenu = std::make_shared<Contenu>(*contenu);
        }
        return *contenu;
    }

  private:
    std::shared_ptr<Contenu> contenu;
};

}  // namespace foncnum

#endif  // FONCNUM_AVANT_CXX17

#endif
