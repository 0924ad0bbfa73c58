// Whole scripts, byte for byte: a figure of fields in every rendering and
// an animation, each as text and as binary, and each on a larger picture,
// a window of figures,
// against the scripts kept in tests/attendus/ (read there as Scilab). Any
// drawing that reads a wrong array, or any other change of what a script says,
// fails here, in the fast loop.
#include <foncnum/Animation1D.h>
#include <foncnum/Figure2D.h>
#include <foncnum/FoncNum2D.h>
#include <foncnum/Grille1D.h>
#include <foncnum/Planche.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/console.h"
#include "support/fichiers.h"
#include "support/scripts_gardes.h"
#include "support/tables.h"

namespace {

// Five panels, one per way a field is drawn: a map on the shared scale (a
// field of both signs, so diverging), one on its own scale, a surface,
// contour lines, a map with its lines; grids of different sizes along x and
// y, and nodes that are not evenly spaced, so that any x, y or z taken for
// another shows.
Figure2D champs() {
    static const Grille1D x(0.0, 3.0, 4);
    static const Grille1D y(-1.0, 1.0, 3);
    const FoncNum2D u(&x, &y, [](double a, double b) { return a * a - b; });
    const FoncNum2D v(&x, &y, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12.5}});
    const FoncNum2D w({0.0, 0.25, 1.0}, {0.0, 0.5, 0.75, 2.0, 3.0},
                      [](double a, double b) { return a + 10 * b; });
    Figure2D figure;
    figure.titre("Champs");
    figure.etiquettes("x", "y", "u");
    figure.ajouter(u, "u", "u sign\xC3\xA9");
    figure.ajouter(v, "v", "v propre", Rendu2D::carte, Echelle2D::propre);
    figure.ajouter(v, "s", "surface", Rendu2D::surface);
    figure.ajouter(w, "n", "niveaux", Rendu2D::niveaux);
    figure.ajouter(w, "c", "carte et niveaux", Rendu2D::carteEtNiveaux);
    return figure;
}

// Two fields u(x, t) on one grid, over three states: each x, state and
// time taken for another shows.
Animation1D animation() {
    static const Grille1D x(0.0, 1.0, 5);
    static const Grille1D t(0.0, 0.5, 3);
    Animation1D a;
    a.titre("Onde");
    a.etiquettes("x", "u");
    a.ajouter(FoncNum2D(&x, &t, [](double p, double q) { return p * q + 1; }),
              "u", "sch\xC3\xA9ma");
    a.ajouter(
        FoncNum2D(&x, &t,
                  {{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}}),
        "e", "exacte");
    a.duree(2);
    return a;
}

// Filled regions after a map: one of levels chosen (a lone one), one of
// automatic levels; their colours follow the map's, in order.
Figure2D zones() {
    static const Grille1D x(0.0, 3.0, 4);
    static const Grille1D y(-1.0, 1.0, 3);
    const FoncNum2D u(&x, &y, [](double a, double b) { return a * a + b; });
    Figure2D figure;
    figure.ajouter(u, "u", "carte");
    figure.ajouter(u, "r", "r \xE2\x89\xA4 1", Rendu2D::zones);
    figure.niveaux("r", {1});
    figure.ajouter(u, "z", "zones", Rendu2D::zones);
    return figure;
}

// A window of a figure of curves between two figures of fields (the
// filled panels' colours after the diverging map's), binary, drawn at
// twice Scilab's picture.
Planche planche() {
    Figure1D courbes;
    courbes.titre("convergence");
    courbes.echelleLog(true, true);
    courbes.ajouter({0.1, 0.05, 0.025}, {1e-2, 2.5e-3, 6.25e-4}, "e", "erreur",
                    Trace::ligneEtPoints);
    static const Grille1D x(0.0, 3.0, 4);
    static const Grille1D y(-1.0, 1.0, 3);
    Figure2D regions;
    regions.ajouter(
        FoncNum2D(&x, &y, [](double a, double b) { return a * a + b; }), "r",
        "r \xE2\x89\xA4 1", Rendu2D::zones);
    regions.niveaux("r", {1});
    regions.ajouterCourbe("r", {0, 3}, {-1, 1}, "t", "trajet");
    Planche p;
    p.titre("Planche");
    p.taille(1220, 920);
    p.ajouter(champs());
    p.ajouter(courbes);
    p.ajouter(regions);
    return p;
}

struct CasScript {
    const char* nom;  // also the script's name, NOM.sci
    std::function<bool(const std::string&)> exporter;
};

using tables::operator<<;

class ScriptEntier : public testing::TestWithParam<CasScript> {};

TEST_P(ScriptEntier, MemesOctetsQueLeScriptGarde) {
    const DossierTemporaire dossier;
    const std::string nom = std::string(GetParam().nom) + ".sci";
    bool ok = false;
    const Console console =
        capturer([&] { ok = GetParam().exporter(dossier / nom); });
    ASSERT_TRUE(ok) << console.sortie << console.erreurs;
    comparerAuScriptGarde(sansIdentite(lireFichier(dossier / nom)), nom);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ScriptEntier,
    testing::Values(
        CasScript{
            "champs",
            [](const std::string& n) { return champs().exportScilab(n); }},
        CasScript{
            "champs_bin",
            [](const std::string& n) { return champs().exportScilabBin(n); }},
        CasScript{
            "animation",
            [](const std::string& n) { return animation().exportScilab(n); }},
        CasScript{"animation_bin",
                  [](const std::string& n) {
                      return animation().exportScilabBin(n);
                  }},
        CasScript{"zones",
                  [](const std::string& n) { return zones().exportScilab(n); }},
        CasScript{
            "planche_bin",
            [](const std::string& n) { return planche().exportScilabBin(n); }},
        // Three times Scilab's picture: every text and thick
        // line three times as large, the contour labels sized
        // before they are placed.
        CasScript{"champs_grands",
                  [](const std::string& n) {
                      Figure2D f = champs();
                      f.taille(1830, 1380);
                      return f.exportScilab(n);
                  }},
        // A base font chosen, on a picture twice as large.
        CasScript{"animation_police",
                  [](const std::string& n) {
                      Animation1D a = animation();
                      a.taille(1220, 920);
                      a.police(14);
                      return a.exportScilab(n);
                  }}),
    tables::NomDuCas());

}  // namespace
