// The rules that refuse a figure: its elements, names, sizes, texts, frame.
#include "modele/Refus.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "messages/messages.h"
#include "modele/Palette.h"
#include "modele/Police.h"

namespace modele {
namespace {

using messages::Element;

// Whether the text can be written, and if not why.
bool defautDe(const std::string& texte, const Limites& limites,
              messages::Defaut& defaut) {
    // Tested before the encoding, so a text with both faults is reported for its NUL byte.
    if (texte.find('\0') != std::string::npos) {
        defaut = messages::Defaut::octetNul;
        return true;
    }
    if (!limites.texteLisible(texte)) {
        defaut = messages::Defaut::pasUtf8;
        return true;
    }
    return false;
}

// At least one element, and names as the language can take them.
template <typename Elements>
bool nomsAcceptables(Element genre, const Elements& elements,
                     const std::vector<std::string>& reserves,
                     const Limites& limites) {
    const std::size_t longueurMax = limites.longueurMaxDesNoms;
    // Refusing an empty list here is what lets the callers take front() of their elements
    // afterwards.
    if (elements.empty()) {
        messages::figureVide(genre);
        return false;
    }
    // Elements are checked in the order added, each through all four tests before the next, so the
    // message names the earliest faulty element.
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const std::string& nom = elements[k].nom;
        if (!limites.identifiant(nom)) {
            messages::nomInvalide(genre, nom);
            return false;
        }
        // Counts bytes, not characters; a name of exactly longueurMax bytes passes.
        if (nom.size() > longueurMax) {
            messages::nomTropLong(genre, nom, longueurMax);
            return false;
        }
        if (std::find(reserves.begin(), reserves.end(), nom) !=
            reserves.end()) {
            messages::nomReserve(genre, nom);
            return false;
        }
        // Looks only at earlier elements, so the repeat is what gets reported: with a, b, a the
        // match is found at k = 2, j = 0.
        for (std::size_t j = 0; j < k; ++j) {
            if (elements[j].nom == nom) {
                messages::nomEnDouble(genre, nom);
                return false;
            }
        }
    }
    return true;
}

// The title, the axes' labels (by axis letter), the legends (by name).
template <typename Elements>
bool textesAcceptables(
    const std::string& titre,
    std::initializer_list<std::pair<char, const std::string*>> etiquettes,
    const Elements& elements, const Limites& limites) {
    // Left unset: defautDe fills it just before returning true, and it is read only in that case.
    messages::Defaut defaut;
    if (defautDe(titre, limites, defaut)) {
        messages::titreInvalide(defaut);
        return false;
    }
    // The pairs point to the figure's own strings, without copies, so each pointer must be
    // non-null and its string must live through the call.
    for (const auto& [axe, texte] : etiquettes) {
        if (defautDe(*texte, limites, defaut)) {
            messages::etiquetteInvalide(axe, defaut);
            return false;
        }
    }
    for (const auto& e : elements) {
        if (defautDe(e.legende, limites, defaut)) {
            messages::legendeInvalide(e.nom, defaut);
            return false;
        }
    }
    return true;
}

// An axis range that can be drawn. A NaN or infinite bound and an empty or reversed range all
// fail. On a log axis testing min is enough, since max is above it: 0 to 10 passes on a linear
// axis but not on a log one.
bool intervalle(double min, double max, bool log) {
    return std::isfinite(min) && std::isfinite(max) && min < max &&
           (!log || min > 0);
}

// A size and a base font that can be drawn, or false after the message.
bool tailleAcceptee(const Taille& t, int police, const Limites& limites) {
    // A size that was not chosen passes whatever its sides hold, so the sides in the message are
    // ones the user asked for.
    if (!tailleAcceptable(t, limites)) {
        messages::tailleInvalide(t.largeur, t.hauteur, limites.coteMax);
        return false;
    }
    if (!policeAcceptable(police)) {
        messages::policeInvalide(police, kPointsMax);
        return false;
    }
    return true;
}

}  // namespace

// Names come first because the later messages cite curves by name and the styles find theirs by
// it. Styles are checked after the lengths and before the texts.
bool acceptable(const FigureCourbes& f,
                const std::vector<std::string>& reserves,
                const Limites& limites) {
    if (!nomsAcceptables(Element::courbe, f.courbes, reserves, limites)) {
        return false;
    }
    for (const Courbe& c : f.courbes) {
        // A curve on a grid may be empty, 0 and 0 being equal lengths; one with sansGrille needs
        // at least one point. 3 abscissas with 2 ordinates fail either way.
        if (c.x.size() != c.y.size() || (c.sansGrille && c.x.empty())) {
            messages::courbeInvalide(c.nom, c.x.size(), c.y.size());
            return false;
        }
    }
    // A style is tied to its curve by name alone, so one whose name matches no curve is refused
    // rather than ignored.
    for (const StyleNomme& s : f.styles) {
        bool presente = false;
        for (const Courbe& c : f.courbes) presente |= c.nom == s.nom;
        // Receives the colour found, which is then dropped: only whether the name is known matters
        // here.
        Rvb couleur{};
        if (!presente) {
            messages::styleSansCourbe(s.nom);
            return false;
        }
        // An empty colour means none was asked for, and skips the lookup.
        if (!s.style.couleur.empty() &&
            !couleurNommee(s.style.couleur, couleur)) {
            messages::couleurInconnue(s.nom, s.style.couleur);
            return false;
        }
        // Both bounds are accepted, 0 and 100 included. The negated form also refuses a NaN
        // thickness, for which each comparison is false.
        if (!(s.style.epaisseur >= 0 && s.style.epaisseur <= 100) ||
            s.style.tailleMarqueur < 0 || s.style.tailleMarqueur > 100) {
            messages::styleHorsLimites(s.nom);
            return false;
        }
    }
    if (!textesAcceptables(f.titre, {{'x', &f.axeX}, {'y', &f.axeY}}, f.courbes,
                           limites)) {
        return false;
    }
    // The frame's four bounds are looked at only when avecCadre is set; each axis then follows its
    // own log flag.
    if (f.avecCadre && !(intervalle(f.cadre.xmin, f.cadre.xmax, f.logX) &&
                         intervalle(f.cadre.ymin, f.cadre.ymax, f.logY))) {
        messages::cadreInvalide();
        return false;
    }
    return tailleAcceptee(f.taille, f.police, limites);
}

namespace {

// The curves over a figure's panels: names as a figure of curves takes
// them, and none a field's; each over a panel drawn flat, its lengths
// equal and not empty; its legend a text.
bool courbesAcceptables(const FigureChamps& f,
                        const std::vector<std::string>& reserves,
                        const Limites& limites) {
    // Curves over panels are optional, whereas nomsAcceptables refuses an empty list, hence the
    // early return.
    if (f.courbes.empty()) return true;
    // The shared templates read nom and legende directly on each element, but a CourbeSurPanneau
    // keeps them inside its courbe; this gives them that shape.
    struct Nommee {
        std::string nom;
        std::string legende;
    };
    std::vector<Nommee> nommees;
    for (const CourbeSurPanneau& c : f.courbes) {
        nommees.push_back({c.courbe.nom, c.courbe.legende});
    }
    if (!nomsAcceptables(Element::courbe, nommees, reserves, limites)) {
        return false;
    }
    for (const CourbeSurPanneau& c : f.courbes) {
        const Courbe& k = c.courbe;
        bool aPlat = false;
        // The loop runs over every field even once the panel is found, because a later field may
        // still bear the curve's name, which is refused whichever panel the curve goes on.
        for (const Champ& champ : f.champs) {
            if (champ.nom == k.nom) {
                messages::nomEnDouble(Element::courbe, k.nom);
                return false;
            }
            // A field with arrows counts as flat whatever its rendu; without arrows, any rendering
            // but a surface does.
            aPlat |= champ.nom == c.panneau &&
                     (champ.fleches || champ.rendu != Rendu2D::surface);
        }
        // Reached both when the panel named is a surface and when no field has that name.
        if (!aPlat) {
            messages::courbeSansPanneau(k.nom, c.panneau);
            return false;
        }
        // Stricter than for a figure of curves: lengths 0 and 0 are refused here whether or not
        // the curve has a grid.
        if (k.x.size() != k.y.size() || k.x.empty()) {
            messages::courbeInvalide(k.nom, k.x.size(), k.y.size());
            return false;
        }
    }
    // Only the legends are at stake: the figure's own title and axes' labels are checked by the
    // caller.
    return textesAcceptables(std::string(), {}, nommees, limites);
}

}  // namespace

bool acceptable(const FigureChamps& f, const std::vector<std::string>& reserves,
                const Limites& limites) {
    if (!nomsAcceptables(Element::champ, f.champs, reserves, limites)) {
        return false;
    }
    for (const Champ& c : f.champs) {
        if (!c.memesNoeuds) {
            messages::flechesIncompatibles(c.nom);
            return false;
        }
        // Two nodes along each axis are the least that make a cell: 2 by 2 passes, 1 by 50 does
        // not.
        if (c.x.size() < 2 || c.y.size() < 2) {
            messages::champTropPetit(c.nom, c.x.size(), c.y.size());
            return false;
        }
    }
    // Levels can be asked only of a field whose rendering draws them: contours, a map with
    // contours, or filled zones.
    for (const NiveauxNommes& n : f.niveaux) {
        bool panneau = false;
        for (const Champ& c : f.champs) {
            panneau |= c.nom == n.nom && (c.rendu == Rendu2D::niveaux ||
                                          c.rendu == Rendu2D::carteEtNiveaux ||
                                          c.rendu == Rendu2D::zones);
        }
        if (!panneau) {
            messages::niveauxSansPanneau(n.nom);
            return false;
        }
        bool finies = true;
        for (const double v : n.valeurs) finies &= std::isfinite(v);
        // Either explicit values, which must all be finite and make nombre irrelevant, or no
        // values and a count from 1 to 100. So {0.5, 1} with nombre 0 passes, while an empty list
        // with nombre 0 fails.
        const bool valables =
            n.valeurs.empty() ? n.nombre >= 1 && n.nombre <= 100 : finies;
        if (!valables) {
            messages::niveauxInvalides(n.nom);
            return false;
        }
    }
    // Each name listed must be that of a field drawn with arrows; a field of that name without
    // them is not enough.
    for (const std::string& nom : f.flechesParNorme) {
        bool fleches = false;
        for (const Champ& c : f.champs) fleches |= c.fleches && c.nom == nom;
        if (!fleches) {
            messages::normeSansFleches(nom);
            return false;
        }
    }
    // The && stops at the first check that fails, so a single message is printed.
    return courbesAcceptables(f, reserves, limites) &&
           textesAcceptables(f.titre,
                             {{'x', &f.axeX}, {'y', &f.axeY}, {'z', &f.axeZ}},
                             f.champs, limites) &&
           tailleAcceptee(f.taille, f.police, limites);
}

bool acceptable(const FigureAnimation& f,
                const std::vector<std::string>& reserves,
                const Limites& limites) {
    if (!nomsAcceptables(Element::champ, f.champs, reserves, limites)) {
        return false;
    }
    // front() needs a non-empty list, which nomsAcceptables has just ensured.
    const Champ& premier = f.champs.front();
    for (const Champ& c : f.champs) {
        // In an animation y holds the times, so an empty y means no state to play and an empty x
        // no point to draw.
        if (c.x.empty() || c.y.empty()) {
            messages::animationVide(c.nom);
            return false;
        }
        // Compared exactly, without tolerance: the play steps all fields with one index and shows
        // the first field's times for all of them.
        if (c.y != premier.y) {
            messages::tempsDifferents(c.nom, premier.nom);
            return false;
        }
        // Only the number of points must agree, not their positions: 100 points over 0 to 1 go
        // with 100 over 0 to 2.
        if (c.x.size() != premier.x.size()) {
            messages::longueursDifferentes(c.nom, premier.nom);
            return false;
        }
    }
    // Refuses zero, negative, infinite and NaN durations; the play divides this time among its
    // frames.
    if (!(std::isfinite(f.duree) && f.duree > 0)) {
        messages::dureeInvalide();
        return false;
    }
    // Size and font come before the texts here, so they are reported first if both are wrong.
    if (!tailleAcceptee(f.taille, f.police, limites)) return false;
    return textesAcceptables(f.titre, {{'x', &f.axeX}, {'y', &f.axeY}},
                             f.champs, limites);
}

namespace {

// Whether the times are finite and strictly increasing: 0, 1, 1 fails at its third value. An empty
// list passes, so the caller must rule that out itself.
bool croissants(const std::vector<double>& t) {
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (!std::isfinite(t[k]) || (k > 0 && !(t[k - 1] < t[k]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool acceptable(const FigureAnimation2D& f,
                const std::vector<std::string>& reserves,
                const Limites& limites) {
    const FigureChamps& champs = f.champs;
    if (!nomsAcceptables(Element::champ, champs.champs, reserves, limites)) {
        return false;
    }
    for (std::size_t k = 0; k < champs.champs.size(); ++k) {
        const Champ& c = champs.champs[k];
        // temps runs parallel to the fields, entry k holding the times of field k, so it must have
        // an entry for each of them.
        const std::vector<double>& t = f.temps[k];
        if (c.z.empty() || t.empty()) {
            messages::animationVide(c.nom);
            return false;
        }
        if (!c.memesNoeuds) {
            messages::etatsIncompatibles(c.nom);
            return false;
        }
        // Must stay ahead of the next test, which divides by the product of these two sizes.
        if (c.x.size() < 2 || c.y.size() < 2) {
            messages::champTropPetit(c.nom, c.x.size(), c.y.size());
            return false;
        }
        // z holds the states one after another, each of one value per node: 1000 values on 20 by
        // 10 nodes make 5 states, which need 5 times.
        if (c.z.size() / (c.x.size() * c.y.size()) != t.size() ||
            !croissants(t)) {
            messages::tempsInvalides(c.nom);
            return false;
        }
        // croissants has already refused NaN, so the first field's times do equal themselves here.
        if (t != f.temps.front()) {
            messages::tempsDifferents(c.nom, champs.champs.front().nom);
            return false;
        }
        if (c.rendu != Rendu2D::carte && c.rendu != Rendu2D::surface) {
            messages::renduNonAnime(c.nom);
            return false;
        }
    }
    if (!(std::isfinite(f.duree) && f.duree > 0)) {
        messages::dureeInvalide();
        return false;
    }
    return textesAcceptables(
               champs.titre,
               {{'x', &champs.axeX}, {'y', &champs.axeY}, {'z', &champs.axeZ}},
               champs.champs, limites) &&
           tailleAcceptee(champs.taille, champs.police, limites);
}

bool acceptable(const FigureCourbes3D& f,
                const std::vector<std::string>& reserves,
                const Limites& limites) {
    if (!nomsAcceptables(Element::courbe, f.courbes, reserves, limites)) {
        return false;
    }
    for (const Courbe3D& c : f.courbes) {
        // x is compared with both others, so once the lengths agree an empty x means all three are
        // empty.
        if (c.x.size() != c.y.size() || c.x.size() != c.z.size() ||
            c.x.empty()) {
            messages::courbe3DInvalide(c.nom, c.x.size(), c.y.size(),
                                       c.z.size());
            return false;
        }
    }
    // The angles are ignored unless a view was chosen.
    if (f.vueChoisie && !(std::isfinite(f.alpha) && std::isfinite(f.theta))) {
        messages::vueInvalide();
        return false;
    }
    return textesAcceptables(f.titre,
                             {{'x', &f.axeX}, {'y', &f.axeY}, {'z', &f.axeZ}},
                             f.courbes, limites) &&
           tailleAcceptee(f.taille, f.police, limites);
}

// Each figure is checked in full before names are compared across the window, so a fault inside
// one figure is reported ahead of a clash between two.
bool acceptable(const FigurePlanche& f,
                const std::vector<std::string>& reserves,
                const Limites& limites) {
    if (f.parties.empty()) {
        messages::plancheVide();
        return false;
    }
    // Points to the names inside the figures instead of copying them; the figures must stay
    // unchanged while the list is in use.
    struct Nom {
        Element genre;
        const std::string* nom;
    };
    std::vector<Nom> noms;
    for (const PartieDePlanche& p : f.parties) {
        // champs wins when it is set; otherwise courbes is dereferenced, so a part must have at
        // least one of the two.
        if (p.champs) {
            // These rules include the part's own size and font: a bad one refuses the window, even
            // though the window's are the ones used.
            if (!acceptable(*p.champs, reserves, limites)) return false;
            for (const Champ& c : p.champs->champs) {
                noms.push_back({Element::champ, &c.nom});
            }
            for (const CourbeSurPanneau& c : p.champs->courbes) {
                noms.push_back({Element::courbe, &c.courbe.nom});
            }
        } else {
            if (!acceptable(*p.courbes, reserves, limites)) return false;
            for (const Courbe& c : p.courbes->courbes) {
                noms.push_back({Element::courbe, &c.nom});
            }
        }
    }
    // Each figure's names are already distinct from one another, curves over panels included, so a
    // match here comes from two parts, or from one figure added twice.
    for (std::size_t k = 0; k < noms.size(); ++k) {
        for (std::size_t j = 0; j < k; ++j) {
            if (*noms[j].nom == *noms[k].nom) {
                messages::nomEnDouble(noms[k].genre, *noms[k].nom);
                return false;
            }
        }
    }
    messages::Defaut defaut;
    if (defautDe(f.titre, limites, defaut)) {
        messages::titreInvalide(defaut);
        return false;
    }
    return tailleAcceptee(f.taille, f.police, limites);
}

}  // namespace modele
