// The texts of a panel, its window's name and size, and its warnings.
#include "scilab/Panneau.h"

#include <cstddef>

#include "scilab/Mathematiques.h"
#include "scilab/Polices.h"

namespace scilab::panneau {

// Writes the Scilab lines that lay out one panel and its window, mostly through an EcrivainScilab,
// while the functions returning a string leave the caller to place it. What they share lives in
// the script's variables, not in C++: sousPanneau sets _a, and the calls that move, frame,
// graduate or label the panel then act on it, so they come after. Displayed titles, labels and
// legend entries pass through texteAffiche first. essayer and rattraper go in pairs, since one
// indents the writer and the other takes that back.
void textes(EcrivainScilab& e, const std::string& titre,
            const std::string& axeX, const std::string& axeY,
            const std::string& axeZ) {
    const struct {
        const std::string& texte;
        const char* propriete;
    } liste[] = {{titre, "_a.title.text"},
                 {axeX, "_a.x_label.text"},
                 {axeY, "_a.y_label.text"},
                 {axeZ, "_a.z_label.text"}};
    for (const auto& t : liste) {
        if (!t.texte.empty()) {
            e.affecterPropriete(t.propriete, texteAffiche(t.texte));
        }
    }
}

std::string nomDeFenetre(const std::string& titre) {
    std::string nom = titre;
    // The joiner is three bytes, so "%d" grows to five and i += 5 lands just past its d. In
    // "a%d%d" the first match is at 1 and the search resumes at 6, on the second one.
    for (std::size_t i = 0; (i = nom.find("%d", i)) != std::string::npos;) {
        nom.insert(i + 1, "\xE2\x81\xA0");
        i += 5;
    }
    return nom;
}

void taille(EcrivainScilab& e, const std::string& figure,
            const modele::Taille& t) {
    if (!t.choisie) return;
    e.ligne(figure + ".axes_size=[" + std::to_string(t.largeur) + "," +
            std::to_string(t.hauteur) + "];");
}

std::string horsDePortee(const std::string& sujet) {
    return "warning(" +
           EcrivainScilab::litteral(
               "foncnum : " + sujet +
               " : ses valeurs s'\xC3\xA9tendent sur plus que Scilab ne sait "
               "dessiner (au-del\xC3\xA0 de DBL_MAX, ou moins que le plus "
               "petit double normal)") +
           ");";
}

void essayer(EcrivainScilab& e) {
    e.ligne("try");
    e.entrer();
}

// sujet is quoted now, but lasterror() is joined to it only when the script runs. It must follow
// an essayer on the same writer.
void rattraper(EcrivainScilab& e, const std::string& sujet) {
    e.sortir();
    e.ligne("catch");
    e.ligne("  warning(" +
            EcrivainScilab::litteral("foncnum : " + sujet + " : ") +
            "+lasterror());");
    e.ligne("end");
}

void rattraperLaFigure(EcrivainScilab& e) {
    // The literal is cut before its last e because \xA9e would be read as one longer hexadecimal
    // escape.
    rattraper(e,
              "la figure n'a pas pu \xC3\xAAtre dessin\xC3\xA9"
              "e");
}

// Both lists are written as columns, paired by index, so g.etiquettes needs at least as many
// entries as g.positions. With fonction "log10", positions 1 and 10 become log10([1;10]), while
// the labels stay those of 1 and 10.
void graduer(EcrivainScilab& e, const std::string& propriete,
             const modele::Graduations& g, const std::string& fonction) {
    if (g.positions.empty()) return;
    std::string positions, etiquettes;
    for (std::size_t i = 0; i < g.positions.size(); ++i) {
        positions += (i ? ";" : "") + EcrivainScilab::exact(g.positions[i]);
        etiquettes +=
            (i ? ";" : "") + EcrivainScilab::litteral(g.etiquettes[i]);
    }
    positions = "[" + positions + "]";
    if (!fonction.empty()) positions = fonction + "(" + positions + ")";
    e.ligne(propriete + "=tlist([\"ticks\",\"locations\",\"labels\"]," +
            positions + ",[" + etiquettes + "]);");
}

void sousPanneau(EcrivainScilab& e, const modele::Disposition& d,
                 std::size_t numero) {
    // subplot counts along the rows: in a grid of 2 rows and 3 columns, panel 4 opens the second
    // row. It also makes that panel current, which gca() relies on.
    e.ligne("subplot(" + std::to_string(d.rangees) + "," +
            std::to_string(d.colonnes) + "," + std::to_string(numero) + ");");
    e.ligne("_a=gca();");
}

// Maps the height 0..1 of the window onto bande..1. Were the band 0.1, a panel at 0.5 of height
// 0.5 would move to 0.55 with height 0.45, its bottom still at 1. It starts from the current
// bounds, so a second call on the same panel would shrink it again.
void sousLeTitre(EcrivainScilab& e) {
    const std::string bande = EcrivainScilab::exact(modele::kBandeDuTitre);
    const std::string reste = EcrivainScilab::exact(1 - modele::kBandeDuTitre);
    e.ligne("_a.axes_bounds=[_a.axes_bounds(1)," + bande +
            "+_a.axes_bounds(2)*" + reste +
            ",_a.axes_bounds(3),_a.axes_bounds(4)*" + reste + "];");
}

void titreAuDessus(EcrivainScilab& e, const std::string& titre,
                   const modele::Police& police) {
    // The new axes become Scilab's current ones: later drawing that names no axes would land here,
    // though _a still holds the panel.
    e.ligne("_ta=newaxes();");
    e.ligne("_ta.axes_bounds=[0,0,1," +
            EcrivainScilab::exact(modele::kBandeDuTitre) + "];");
    e.lignes(R"SCI(
_ta.margins=[0,0,0,0];
_ta.data_bounds=[0,0;1,1];
_ta.axes_visible="off";
_ta.filled="off";
xstringb(0,0,"",1,1);
_e=gce();
)SCI");
    e.affecterPropriete("_e.text", texteAffiche(titre));
    e.ligne(
        "_e.font_size=" +
        (police.parDefaut ? std::string("3") : polices::taille(police.titre)) +
        ";");
}

void graduerLineaire(EcrivainScilab& e, const modele::Bornes& b) {
    graduer(e, "_a.x_ticks",
            modele::graduationsLineaires(b.xmin, b.xmax, false));
    graduer(e, "_a.y_ticks",
            modele::graduationsLineaires(b.ymin, b.ymax, false));
}

void cadrer(EcrivainScilab& e, const modele::Bornes& b) {
    e.ligne("_a.data_bounds=[" + EcrivainScilab::exact(b.xmin) + "," +
            EcrivainScilab::exact(b.ymin) + ";" +
            EcrivainScilab::exact(b.xmax) + "," +
            EcrivainScilab::exact(b.ymax) + "];");
    e.ligne("_a.tight_limits=\"on\";");
}

// Scilab evaluates this when the script runs, against the current figure's colour map.
std::string couleur(const modele::Rvb& c) {
    return "color(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
           std::to_string(c.b) + ")";
}

void legende(EcrivainScilab& e, const std::string& poignees,
             const std::vector<std::string>& textes, const char* position,
             const modele::Police& police) {
    e.ligne("_l=emptystr(" + std::to_string(textes.size()) + ",1);");
    // Texts must follow the order of the handles in poignees; Scilab's indices start at 1, hence j
    // + 1.
    for (std::size_t j = 0; j < textes.size(); ++j) {
        e.affecterPropriete("_l(" + std::to_string(j + 1) + ")",
                            texteAffiche(textes[j]));
    }
    const std::string ligne =
        "legend(" + poignees + ",_l,\"" + position + "\");";
    if (police.parDefaut) {
        e.ligne(ligne);
    } else {
        e.ligne("_g=" + ligne);
        polices::legende(e, "_g", police);
    }
}

const char* positionDeLegende(Legende coin) {
    switch (coin) {
        case Legende::hautGauche:
            return "in_upper_left";
        case Legende::basDroite:
            return "in_lower_right";
        case Legende::basGauche:
            return "in_lower_left";
        case Legende::dehors:
            return "out_upper_right";
        // Takes the upper right and automatique alike, and any value not listed above.
        default:
            return "in_upper_right";
    }
}

}  // namespace scilab::panneau
