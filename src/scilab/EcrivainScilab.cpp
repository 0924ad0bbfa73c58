// Writes Scilab source text to a stream, through a buffer.
#include "scilab/EcrivainScilab.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace scilab {

EcrivainScilab::EcrivainScilab(std::ostream& sortie) : tampon(sortie) {}

EcrivainScilab::~EcrivainScilab() = default;

void EcrivainScilab::ecrire(std::string_view morceau) {
    tampon.ecrire(morceau);
}

void EcrivainScilab::espaceNombre(double v) {
    char* p = tampon.place(kLongueurMaxNombre + 1);
    *p++ = ' ';
    tampon.avancer(ecrireNombre(p, v));
}

void EcrivainScilab::espaceNombreExact(double v) {
    char* p = tampon.place(kLongueurMaxExact + 1);
    *p++ = ' ';
    tampon.avancer(ecrireNombreExact(p, v));
}

void EcrivainScilab::ligne(std::string_view texte) {
    static const std::string kEspaces(64, ' ');
    // The indentation stops at 64 spaces, however deep the nesting, as substr clamps the count to
    // the string's end.
    ecrire(std::string_view(kEspaces).substr(0, indentation));
    ecrire(texte);
    ecrire("\n");
}

void EcrivainScilab::lignes(std::string_view bloc) {
    if (!bloc.empty() && bloc.front() == '\n') bloc.remove_prefix(1);
    if (!bloc.empty() && bloc.back() == '\n') bloc.remove_suffix(1);
    while (true) {
        const std::size_t fin = bloc.find('\n');
        ligne(bloc.substr(0, fin));
        if (fin == std::string_view::npos) return;
        bloc.remove_prefix(fin + 1);
    }
}

void EcrivainScilab::entrer() { indentation += 2; }

void EcrivainScilab::sortir() { indentation -= 2; }

namespace {

// Rows of this many numbers: Scilab reads a long literal row in quadratic
// time, rows of bounded length in linear time.
constexpr std::size_t kNombresParLigne = 1000;
// Bytes of text between two quotes, well under Scilab's 16,382, and pieces
// in one strcat([...]), well under the operands that crash the graphical
// Scilab (about 60 in one expression).
constexpr std::size_t kOctetsParMorceau = 4000;
constexpr std::size_t kMorceauxParLigne = 50;

// Takes an unsigned byte: as a signed char, the bytes of accented letters would be negative and
// pass for control characters.
bool controle(unsigned char octet) { return octet < 0x20 || octet == 0x7F; }

// The pieces of a text: "..." for printable bytes (quotes doubled, cut only
// between UTF-8 characters), ascii([...]) for a run of control characters.
std::vector<std::string> morceaux(std::string_view texte) {
    std::vector<std::string> liste;
    std::size_t i = 0;
    while (i < texte.size()) {
        const auto octet = static_cast<unsigned char>(texte[i]);
        if (controle(octet)) {
            std::string codes;
            // A run becomes one piece: a carriage return and a line feed give ascii([13 10]).
            for (; i < texte.size() &&
                   controle(static_cast<unsigned char>(texte[i]));
                 ++i) {
                codes += (codes.empty() ? "" : " ") +
                         std::to_string(static_cast<unsigned char>(texte[i]));
            }
            liste.push_back("ascii([" + codes + "])");
            continue;
        }
        std::string morceau = "\"";
        std::size_t octets = 0;
        for (; i < texte.size() &&
               !controle(static_cast<unsigned char>(texte[i]));
             ++i) {
            const auto c = static_cast<unsigned char>(texte[i]);
            // Continuation bytes have the form 10xxxxxx. If a two-byte letter starts as byte 4000
            // of the piece, its second byte is still taken and the cut comes after it; the limit
            // of three more bounds malformed text.
            const bool suite = (c & 0xC0) == 0x80;
            // A UTF-8 character has at most three continuation bytes.
            if (octets >= kOctetsParMorceau &&
                (!suite || octets >= kOctetsParMorceau + 3))
                break;
            // Either quote ends a Scilab string, so both are doubled: l'axe is written "l''axe".
            // The doubles are not counted in octets, so a piece may reach about twice its limit in
            // the script.
            if (c == '"' || c == '\'') morceau += texte[i];
            morceau += texte[i];
            ++octets;
        }
        liste.push_back(morceau + "\"");
    }
    return liste;
}

// The pieces from debut to fin as one expression.
std::string concatener(const std::vector<std::string>& liste, std::size_t debut,
                       std::size_t fin) {
    if (fin - debut == 1) return liste[debut];
    std::string expression = "strcat([";
    for (std::size_t k = debut; k < fin; ++k) {
        expression += (k == debut ? "" : " ") + liste[k];
    }
    return expression + "])";
}

}  // namespace

// Always a single expression, whatever the number of pieces; affecterTexte spreads a long text
// over several lines.
std::string EcrivainScilab::litteral(std::string_view texte) {
    const std::vector<std::string> liste = morceaux(texte);
    return liste.empty() ? "\"\"" : concatener(liste, 0, liste.size());
}

void EcrivainScilab::affecterTexte(std::string_view variable,
                                   std::string_view texte) {
    const std::vector<std::string> liste = morceaux(texte);
    const std::string nom(variable);
    if (liste.empty()) {
        ligne(nom + "=\"\";");
        return;
    }
    // With 120 pieces, three lines: the first assigns 50, the next two append 50 and 20 to the
    // variable.
    for (std::size_t debut = 0; debut < liste.size();
         debut += kMorceauxParLigne) {
        const std::size_t dernier =
            std::min(liste.size(), debut + kMorceauxParLigne);
        ligne(nom + "=" + (debut == 0 ? "" : nom + "+") +
              concatener(liste, debut, dernier) + ";");
    }
}

void EcrivainScilab::affecterPropriete(std::string_view propriete,
                                       std::string_view texte) {
    // A long text takes several assignments, so it is completed in _t before the property receives
    // it once. Each call overwrites _t in the script.
    affecterTexte("_t", texte);
    ligne(std::string(propriete) + "=_t;");
}

void EcrivainScilab::vecteurExact(std::string_view variable,
                                  const std::vector<double>& v) {
    matriceExacte(variable, 1, v.size(), v);
}

void EcrivainScilab::matriceExacte(std::string_view variable, std::size_t rangs,
                                   std::size_t colonnes,
                                   const std::vector<double>& v) {
    const std::string nom(variable);
    ligne(nom + "=zeros(" + std::to_string(rangs) + "," +
          std::to_string(colonnes) + ");");
    for (std::size_t debut = 0; debut < v.size(); debut += kNombresParLigne) {
        const std::size_t dernier =
            std::min(v.size(), debut + kNombresParLigne);
        ecrire(std::string(indentation, ' ') + nom + "(" +
               std::to_string(debut + 1) + ":" + std::to_string(dernier) +
               ")=[");
        for (std::size_t i = debut; i < dernier; ++i) {
            espaceNombreExact(v[i]);
        }
        ecrire(" ];\n");
    }
}

void EcrivainScilab::vider() { tampon.vider(); }

namespace {

// %nan, %inf or -%inf at debut when v is not finite; the new end, or
// nullptr when v is finite.
char* nonFini(char* debut, double v) {
    // Handled apart because to_chars would write nan or inf, which are not Scilab's constants.
    if (std::isnan(v)) {
        std::memcpy(debut, "%nan", 4);
        return debut + 4;
    }
    if (std::isinf(v)) {
        const char* texte = v > 0 ? "%inf" : "-%inf";
        const std::size_t n = v > 0 ? 4 : 5;
        std::memcpy(debut, texte, n);
        return debut + n;
    }
    return nullptr;
}

}  // namespace

char* EcrivainScilab::ecrireNombre(char* debut, double v) {
    if (char* fin = nonFini(debut, v)) {
        return fin;
    }
    return nombres::sixChiffres(debut, v);
}

char* EcrivainScilab::ecrireNombreExact(char* debut, double v) {
    if (char* fin = nonFini(debut, v)) {
        return fin;
    }
    return nombres::exact(debut, v);
}

std::string EcrivainScilab::exact(double v) {
    char texte[kLongueurMaxExact];
    return std::string(texte, ecrireNombreExact(texte, v));
}

}  // namespace scilab
