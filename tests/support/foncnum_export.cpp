// Usage: foncnum-export [--taille WxH] [MODE] N FILE
// One whole export, for the render tests to draw, Scilab to load and
// /usr/bin/time -v to report its peak memory. Without MODE, x*x sampled on
// N points of [-1, 1] as the three-line script; each MODE of the table
// below says what it writes. --taille gives a figure of curves or fields,
// a window of figures, or an animation (of curves or maps), that picture
// size, in pixels. Status 0
// when the export succeeded, 1 otherwise or for any other arguments.
#include <foncnum/Animation1D.h>
#include <foncnum/Animation2D.h>
#include <foncnum/Figure1D.h>
#include <foncnum/Figure2D.h>
#include <foncnum/Figure3D.h>
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>
#include <foncnum/Planche.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Demande {
    const char* n;  // N, or NxM for an animation
    const char* fichier;
    int largeur = 0, hauteur = 0;

    int points() const { return std::atoi(n); }
};

double carre(double x) { return x * x; }
double produit(double x, double y) { return x * y; }

bool fonction(const Demande& d, bool binaire) {
    const Grille1D grille(-1.0, 1.0, d.points());
    const FoncNum1D f(&grille, carre);
    return binaire ? f.exportScilabBin(d.fichier) : f.exportScilab(d.fichier);
}

// x*x on N points, the curve f.
bool figure(const Demande& d, bool binaire) {
    const Grille1D grille(-1.0, 1.0, d.points());
    Figure1D figure;
    if (d.largeur) figure.taille(d.largeur, d.hauteur);
    figure.ajouter(FoncNum1D(&grille, carre), "f", "x*x");
    return binaire ? figure.exportScilabBin(d.fichier)
                   : figure.exportScilab(d.fichier);
}

// The same curve as a report shows it: a title, the axes named.
bool rapport(const Demande& d) {
    const Grille1D grille(-1.0, 1.0, d.points());
    Figure1D figure;
    if (d.largeur) figure.taille(d.largeur, d.hauteur);
    figure.titre("Parabole échantillonnée");
    figure.etiquettes("abscisse", "ordonnée");
    figure.ajouter(FoncNum1D(&grille, carre), "f", "x*x");
    return figure.exportScilab(d.fichier);
}

// x*y on N x N points of [-1, 1]^2, the field u.
bool champ(const Demande& d, Rendu2D rendu, bool binaire) {
    const Grille1D grille(-1.0, 1.0, d.points());
    Figure2D figure;
    if (d.largeur) figure.taille(d.largeur, d.hauteur);
    figure.ajouter(FoncNum2D(&grille, &grille, produit), "u", "x*y", rendu);
    return binaire ? figure.exportScilabBin(d.fichier)
                   : figure.exportScilab(d.fichier);
}

// x*y on N x N Chebyshev nodes, a map.
bool tchebychev(const Demande& d) {
    const int n = d.points();
    std::vector<double> noeuds;
    for (int k = 0; k < n; ++k) {
        noeuds.push_back(std::cos(std::acos(-1.0) * (2 * k + 1) / (2 * n)));
    }
    Figure2D figure;
    figure.ajouter(FoncNum2D(noeuds, noeuds, produit), "u", "x*y");
    return figure.exportScilabBin(d.fichier);
}

// The rotation (-y, x) on N x N points of [-1, 1]^2 as arrows, the field f.
bool fleches(const Demande& d) {
    const Grille1D grille(-1.0, 1.0, d.points());
    Figure2D figure;
    if (d.largeur) figure.taille(d.largeur, d.hauteur);
    figure.ajouterFleches(
        FoncNum2D(&grille, &grille, [](double, double y) { return -y; }),
        FoncNum2D(&grille, &grille, [](double x, double) { return x; }), "f",
        "(-y, x)");
    return figure.exportScilabBin(d.fichier);
}

// A helix of N points, the curve h, in space.
bool helice(const Demande& d) {
    std::vector<double> x, y, z;
    for (int k = 0; k < d.points(); ++k) {
        x.push_back(std::cos(k * 1e-3));
        y.push_back(std::sin(k * 1e-3));
        z.push_back(k * 1e-4);
    }
    Figure3D figure;
    if (d.largeur) figure.taille(d.largeur, d.hauteur);
    figure.ajouter(x, y, z, "h", "h\xC3\xA9lice");
    return figure.exportScilabBin(d.fichier);
}

// One window of four panels: x*x on 100 N points (the curve f), x*y on
// N x N points of [-1, 1]^2 twice (the maps u and v), x*x again (g), the
// same panels the modes --figure-bin and --champ-bin draw alone.
bool planche(const Demande& d) {
    const Grille1D ligne(-1.0, 1.0, 100 * d.points());
    const Grille1D grille(-1.0, 1.0, d.points());
    Figure1D f, g;
    f.ajouter(FoncNum1D(&ligne, carre), "f", "x*x");
    g.ajouter(FoncNum1D(&ligne, carre), "g", "x*x");
    Figure2D champs;
    champs.ajouter(FoncNum2D(&grille, &grille, produit), "u", "x*y");
    champs.ajouter(FoncNum2D(&grille, &grille, produit), "v", "x*y");
    Planche p;
    if (d.largeur) p.taille(d.largeur, d.hauteur);
    p.ajouter(f);
    p.ajouter(champs);
    p.ajouter(g);
    return p.exportScilabBin(d.fichier);
}

// A bump exp(-50 (x - t)^2) moving across [0, 1] in N states, the field u,
// on 101 points or, with N given as NxM, on M; lasting 4 s or, beyond 100
// states, N/25 s, so that each state is a frame.
bool animation(const Demande& d, bool binaire) {
    const char* fois = std::strchr(d.n, 'x');
    const Grille1D x(0.0, 1.0, fois ? std::atoi(fois + 1) : 101);
    const Grille1D t(0.0, 1.0, d.points());
    const FoncNum2D u(&x, &t, [](double a, double b) {
        return std::exp(-50 * (a - b) * (a - b));
    });
    Animation1D a;
    if (d.largeur) a.taille(d.largeur, d.hauteur);
    a.titre("Bosse");
    if (t.getNbPoints() > 100) a.duree(t.getNbPoints() / 25.0);
    a.ajouter(u, "u", "");
    return binaire ? a.exportScilabBin(d.fichier) : a.exportScilab(d.fichier);
}

// A bump exp(-50 ((x - t)^2 + (y - 1/2)^2)) moving across [0, 1]^2 in N
// states, the map in motion u, on 50 x 50 nodes or, with N given as NxM,
// on M x M; lasting as the bump above.
bool carteAnimee(const Demande& d) {
    const char* fois = std::strchr(d.n, 'x');
    const Grille1D x(0.0, 1.0, fois ? std::atoi(fois + 1) : 50);
    const Grille1D t(0.0, 1.0, d.points());
    std::vector<FoncNum2D> etats;
    for (const double tk : t.getPoints()) {
        etats.emplace_back(&x, &x, [tk](double a, double b) {
            return std::exp(-50 *
                            ((a - tk) * (a - tk) + (b - 0.5) * (b - 0.5)));
        });
    }
    Animation2D a;
    if (d.largeur) a.taille(d.largeur, d.hauteur);
    a.titre("Bosse");
    if (t.getNbPoints() > 100) a.duree(t.getNbPoints() / 25.0);
    a.ajouter(std::move(etats), t.getPoints(), "u", "");
    return a.exportScilabBin(d.fichier);
}

struct Mode {
    const char* nom;
    bool (*exporter)(const Demande&);
};

const Mode kModes[] = {
    {"--bin", [](const Demande& d) { return fonction(d, true); }},
    {"--figure", [](const Demande& d) { return figure(d, false); }},
    {"--figure-bin", [](const Demande& d) { return figure(d, true); }},
    {"--rapport", rapport},
    {"--champ",
     [](const Demande& d) { return champ(d, Rendu2D::carte, false); }},
    {"--champ-bin",
     [](const Demande& d) { return champ(d, Rendu2D::carte, true); }},
    {"--surface-bin",
     [](const Demande& d) { return champ(d, Rendu2D::surface, true); }},
    {"--niveaux-bin",
     [](const Demande& d) { return champ(d, Rendu2D::niveaux, true); }},
    {"--zones-bin",
     [](const Demande& d) { return champ(d, Rendu2D::zones, true); }},
    {"--fleches-bin", fleches},
    {"--helice-bin", helice},
    {"--planche-bin", planche},
    {"--tchebychev-bin", tchebychev},
    {"--animation", [](const Demande& d) { return animation(d, false); }},
    {"--animation-bin", [](const Demande& d) { return animation(d, true); }},
    {"--carte-animee-bin", carteAnimee},
};

}  // namespace

int main(int argc, char** argv) {
    Demande d{nullptr, nullptr};
    int i = 1;
    if (argc > 2 && std::strcmp(argv[1], "--taille") == 0) {
        d.largeur = std::atoi(argv[2]);
        const char* fois = std::strchr(argv[2], 'x');
        d.hauteur = fois ? std::atoi(fois + 1) : 0;
        i = 3;
    }
    if (argc - i == 2) {
        d.n = argv[i];
        d.fichier = argv[i + 1];
        return fonction(d, false) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (argc - i != 3) return EXIT_FAILURE;
    d.n = argv[i + 1];
    d.fichier = argv[i + 2];
    for (const Mode& m : kModes) {
        if (std::strcmp(argv[i], m.nom) == 0) {
            return m.exporter(d) ? EXIT_SUCCESS : EXIT_FAILURE;
        }
    }
    return EXIT_FAILURE;
}
