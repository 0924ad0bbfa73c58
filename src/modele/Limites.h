// What the language a figure is written in can take and draw, which the
// model's rules are given: the model holds no language's numbers.
#ifndef FONCNUM_MODELE_LIMITES_H
#define FONCNUM_MODELE_LIMITES_H

#include <cstddef>
#include <string>

namespace modele {

struct Limites {
    // Whether an element (a curve, a field) may take that name: one of the
    // language's identifiers.
    bool (*identifiant)(const std::string& nom);
    // Whether a text (a title, a label, a legend) is one the language
    // shows as written: UTF-8, for Scilab.
    bool (*texteLisible)(const std::string& texte);
    // The longest name the language reads, in bytes.
    std::size_t longueurMaxDesNoms;
    // Each side of a picture, in pixels, from 1 to this.
    int coteMax;
    // A picture's size when the figure chooses none.
    int largeurParDefaut;
    int hauteurParDefaut;
    // Its tick labels' size there, in points.
    double pointsParDefaut;
    // The least span an axis is drawn over, besides 0 (a single value,
    // which the drawing widens); a span must be finite too.
    double plusPetiteEtendue;
    // The most rows and columns of a surface drawn.
    std::size_t rangsDeSurface;
    // The most rows and columns of arrows drawn.
    std::size_t flechesParCote;
    // The most points of curves in space drawn, in all.
    std::size_t pointsEn3D;
    // The most points of lines drawn 2 pixels thick in one figure: past
    // it, the longest lines are drawn 1 pixel thick.
    std::size_t pointsEnTraitEpais;
    // Beyond this many points in all the figure's curves, markers are dots.
    std::size_t pointsEnMarqueursRonds;
    // Up to this many points in all, lines are anti-aliased.
    std::size_t pointsLisses;
    // The most values a script written as text loads within 10 s and 2 GB:
    // a figure's or animation's, and the three-line script's (one literal
    // row, read in quadratic time).
    std::size_t valeursEnTexte;
    std::size_t valeursEnTroisLignes;
};

}  // namespace modele

#endif
