// Figures of fields: refusals, the script's data in column order, the
// shared colour scale, the levels, the drawing left out on request.
#include <foncnum/Figure2D.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "support/console.h"
#include "support/echecs.h"
#include "support/fichiers.h"
#include "support/tables.h"

namespace {

using tables::operator<<;

std::string scriptDe(const Figure2D& figure) {
    const DossierTemporaire dossier;
    capturer([&] { EXPECT_TRUE(figure.exportScilab(dossier / "s.sci")); });
    return lireFichier(dossier / "s.sci");
}

bool contient(const std::string& texte, const std::string& motif) {
    return texte.find(motif) != std::string::npos;
}

TEST(Figure2D, DonneesEnOrdreDesColonnesEchelleCommuneNiveaux) {
    const Grille1D x(0.0, 2.0, 3);
    const Grille1D y(0.0, 1.0, 2);
    const double kInf = std::numeric_limits<double>::infinity();
    const FoncNum2D u(&x, &y, {{1, 2, 3}, {4, 5, 6}});
    const FoncNum2D v(&x, &y, {{-7, 0, kInf}, {0, 0.1, 30}});
    Figure2D figure;
    figure.ajouter(u, "u", "u");
    figure.ajouter(v, "v", "v");
    figure.ajouter(u, "n", "niveaux", Rendu2D::niveaux);
    const std::string script = scriptDe(figure);
    EXPECT_TRUE(contient(
        script, natif("  _z1=zeros(3,2);\n  _z1(1:6)=[ 1 2 3 4 5 6 ];\n")));
    EXPECT_TRUE(
        contient(script, natif("  _z2(1:6)=[ -7 0 %inf 0 0.1 30 ];\n")));
    // Both maps on one scale: the least and greatest finite values.
    std::size_t cartes = 0;
    for (std::size_t i = script.find("Sgrayplot(_x,_y,_z,zminmax=[-7,30]);");
         i != std::string::npos;
         i = script.find("Sgrayplot(_x,_y,_z,zminmax=[-7,30]);", i + 1)) {
        ++cartes;
    }
    EXPECT_EQ(cartes, 2u);
    EXPECT_TRUE(contient(script, "colorbar(-7,30);"));
    EXPECT_TRUE(contient(script, "_fig.color_map=parulacolormap(128);"));
    EXPECT_TRUE(contient(script, "_z(isinf(_z))=%nan;"));
    EXPECT_TRUE(contient(
        script, "contour2d(_x,_y,_z,[ 1.5 2 2.5 3 3.5 4 4.5 5 5.5 ]);"));
    EXPECT_TRUE(contient(script, "[u,v,n]=%foncnum_d(:);"));
    EXPECT_TRUE(contient(
        script, "_s=list(struct(\"x\",_d(1),\"y\",_d(2),\"z\",_d(3)),"));
    figure.dessin(false);
    for (const char* absent : {"scf", "Sgrayplot", "getscilabmode"}) {
        EXPECT_FALSE(contient(scriptDe(figure), absent)) << absent;
    }
}

struct CasRefus {
    const char* nom;
    void (*preparer)(Figure2D&, const FoncNum2D&, const FoncNum2D&);
    const char* message;
};

class Figure2DRefusee : public testing::TestWithParam<CasRefus> {};

TEST_P(Figure2DRefusee, RienNEstEcrit) {
    const Grille1D x(0.0, 1.0, 3), y(0.0, 1.0, 2), un(0.0, 1.0, 1);
    const FoncNum2D champ(&x, &y, [](double a, double b) { return a * b; });
    const FoncNum2D ligne(&un, &x, std::vector<double>{1, 2, 3});
    Figure2D figure;
    GetParam().preparer(figure, champ, ligne);
    verifierFigureRefusee(figure, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Figure2DRefusee,
    testing::Values(
        CasRefus{"vide", [](Figure2D&, const FoncNum2D&, const FoncNum2D&) {},
                 "figure vide : aucun champ \xE0 tracer !"},
        CasRefus{"nomInvalide",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouter(c, "2u", "");
                 },
                 "nom de champ invalide : \"2u\" (une lettre ASCII, puis des "
                 "lettres, des chiffres ou _) !"},
        CasRefus{"nomReserve",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouter(c, "SCI", "");
                 },
                 "nom de champ r\xE9serv\xE9 : \"SCI\" est un mot-cl\xE9 de "
                 "Scilab, un nom qu'il prot\xE8ge ou une fonction que le "
                 "script appelle !"},
        CasRefus{"enDouble",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouter(c, "u", "");
                     f.ajouter(c, "u", "", Rendu2D::surface);
                 },
                 "nom de champ en double : \"u\" !"},
        CasRefus{"unSeulPointEnX",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D& l) {
                     f.ajouter(c, "u", "");
                     f.ajouter(l, "l", "");
                 },
                 "champ trop petit : \"l\" a 1 x 3 points (il en faut au "
                 "moins 2 sur chaque axe) !"},
        CasRefus{"etiquetteZAvecNul",
                 [](Figure2D& f, const FoncNum2D& c, const FoncNum2D&) {
                     f.ajouter(c, "u", "");
                     f.etiquettes("x", "y", std::string("\0", 1));
                 },
                 "texte invalide : l'\xE9tiquette de l'axe z contient un "
                 "octet nul !"}),
    tables::NomDuCas());

}  // namespace
