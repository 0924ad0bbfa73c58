// Figures: the script's exact text, the refusals, the copies taken, and the
// binary variant's data and failures.
#include <foncnum/Figure1D.h>
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "support/console.h"
#include "support/doubles.h"
#include "support/echecs.h"
#include "support/fichiers.h"
#include "support/tables.h"
#include "support/textes_attendus.h"

namespace {

using tables::operator<<;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Two curves on different grids, one drawn as markers; every setting used.
class FigureDeDeuxCourbes : public testing::Test {
  protected:
    FigureDeDeuxCourbes() {
        figure.titre("Ph\xC3\xA9nom\xC3\xA8ne de Runge");
        figure.etiquettes("x", "y = f(x)");
        figure.echelleLog(false, true);
        figure.cadre(-1, 1, 1e-3, 2);
        figure.ajouter(fine, "f", "1/(1+25x\xC2\xB2)");
        figure.ajouter(noeuds, "n3", "n\xC5\x93uds", Trace::points);
    }

    const Grille1D grilleFine{-1.0, 1.0, 3};
    const Grille1D grilleNoeuds{0.0, 0.75, 0.25};
    const FoncNum1D fine{&grilleFine, std::vector<double>{0.1, 1.0, 1e-20}};
    const FoncNum1D noeuds{&grilleNoeuds,
                           std::vector<double>{-0.0, kNaN, kInf, 1.0 / 3}};
    Figure1D figure;
    DossierTemporaire dossier;
};

// The drawing function and the calls, the same whether the data come from
// literals or from the binary file. The legend goes to the lower right: the
// two upper corners each hold a drawn point.
const char kDessin[] =
    "function _s=%foncnum_figure(_d)\n"
    "  if getscilabmode()<>\"NWNI\" then\n"
    "    scf();\n"
    "    _a=gca();\n"
    "    _x=_d(1);\n"
    "    _y=_d(2);\n"
    "    _m=~isinf(_x)&~isinf(_y)&_y>0;\n"
    "    if or(_m) then\n"
    "      plot2d(_x(_m),_y(_m),logflag=\"nl\");\n"
    "    else\n"
    "      plot2d(%nan,%nan,logflag=\"nl\");\n"
    "    end\n"
    "    _h(1)=gce().children(1);\n"
    "    _h(1).foreground=color(31,119,180);\n"
    "    _h(1).thickness=2;\n"
    "    _x=_d(3);\n"
    "    _y=_d(4);\n"
    "    _m=~isinf(_x)&~isinf(_y)&_y>0;\n"
    "    if or(_m) then\n"
    "      plot2d(_x(_m),_y(_m),logflag=\"nl\");\n"
    "    else\n"
    "      plot2d(%nan,%nan,logflag=\"nl\");\n"
    "    end\n"
    "    _h(2)=gce().children(1);\n"
    "    _h(2).foreground=color(255,127,14);\n"
    "    _h(2).line_mode=\"off\";\n"
    "    _h(2).mark_mode=\"on\";\n"
    "    _h(2).mark_style=9;\n"
    "    _h(2).mark_foreground=_h(2).foreground;\n"
    "    _l=emptystr(2,1);\n"
    "    _t=\"1/(1+25x\xC2\xB2)\";\n"
    "    _l(1)=_t;\n"
    "    _t=\"n\xC5\x93uds\";\n"
    "    _l(2)=_t;\n"
    "    legend(_h,_l,\"in_lower_right\");\n"
    "    _t=\"Ph\xC3\xA9nom\xC3\xA8ne de Runge\";\n"
    "    _a.title.text=_t;\n"
    "    _t=\"x\";\n"
    "    _a.x_label.text=_t;\n"
    "    _t=\"y = f(x)\";\n"
    "    _a.y_label.text=_t;\n"
    "    _a.data_bounds=[-1,0.001;1,2];\n"
    "    _a.tight_limits=\"on\";\n"
    "  end\n"
    "  "
    "_s=list(struct(\"x\",_d(1),\"y\",_d(2)),struct(\"x\",_d(3),\"y\",_d(4)));"
    "\n"
    "endfunction\n"
    "try\n"
    "  %foncnum_d=%foncnum_donnees();\n"
    "  clear f n3;\n"
    "  %foncnum_d=%foncnum_figure(%foncnum_d);\n"
    "catch\n"
    "  clear %foncnum_donnees %foncnum_figure %foncnum_d;\n"
    "  error(lasterror());\n"
    "end\n"
    "[f,n3]=%foncnum_d(:);\n"
    "clear %foncnum_donnees %foncnum_figure %foncnum_d;\n";

TEST_F(FigureDeDeuxCourbes, ScriptExact) {
    bool ok = false;
    const Console console =
        capturer([&] { ok = figure.exportScilab(dossier / "runge.sci"); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(console.sortie, "fichier fini\n");
    EXPECT_EQ(console.erreurs, "");
    EXPECT_EQ(
        lireFichier(dossier / "runge.sci"),
        natif(std::string("function _d=%foncnum_donnees()\n"
                          "  _x1=zeros(1,3);\n"
                          "  _x1(1:3)=[ -1 0 1 ];\n"
                          "  _y1=zeros(1,3);\n"
                          "  _y1(1:3)=[ 0.1 1 1e-20 ];\n"
                          "  _x2=zeros(1,4);\n"
                          "  _x2(1:4)=[ 0 0.25 0.5 0.75 ];\n"
                          "  _y2=zeros(1,4);\n"
                          "  _y2(1:4)=[ -0 %nan %inf 0.3333333333333333 ];\n"
                          "  _d=list(_x1,_y1,_x2,_y2);\n"
                          "endfunction\n") +
              kDessin));
}

TEST_F(FigureDeDeuxCourbes, ScriptBinaireEtDonnees) {
    bool ok = false;
    const Console console =
        capturer([&] { ok = figure.exportScilabBin(dossier / "runge.sci"); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(console.sortie, "fichier fini\n");
    const std::string octets = lireFichier(dossier / "runge.bin");
    ASSERT_EQ(octets.size(), 14 * 8 + 16 + 9 + 4 + 8);
    // The mark: a random identity, then the script's name, its length and
    // the signature.
    const std::string marque = octets.substr(14 * 8);
    EXPECT_EQ(marque.substr(16),
              "runge.sci" + std::string("\x09\0\0\0", 4) + "foncnum1");
    std::string liste;
    for (char c : marque) {
        liste += " " + std::to_string(static_cast<unsigned char>(c));
    }
    const std::string etrangeres =
        "    error(\"foncnum : donn\xC3\xA9"
        "es d''un autre export, ou ab\xC3\xAEm\xC3\xA9"
        "es : \"+_d);\n";
    EXPECT_EQ(lireFichier(dossier / "runge.sci"),
              natif("function _d=%foncnum_donnees()\n"
                    "  try\n"
                    "    _d=get_absolute_file_path(\"runge.sci\");\n"
                    "    _d=part(_d,1:max(strindex(_d,[\"/\",\"\\\"])));\n"
                    "  catch\n"
                    "    _d=get_absolute_file_path();\n"
                    "  end\n"
                    "  _d=_d+\"runge.bin\";\n"
                    "  [_f,_e]=mopen(_d,\"rb\");\n"
                    "  if _e<>0 then\n"
                    "    error(\"foncnum : donn\xC3\xA9"
                    "es introuvables : \"+_d);\n"
                    "  end\n"
                    "  _x1=mget(3,\"dl\",_f);\n"
                    "  _y1=mget(3,\"dl\",_f);\n"
                    "  _x2=mget(4,\"dl\",_f);\n"
                    "  _y2=mget(4,\"dl\",_f);\n"
                    "  _t=mget(37,\"uc\",_f);\n"
                    "  mclose(_f);\n"
                    "  _i=fileinfo(_d);\n"
                    "  if _i(1)<>149 then\n" +
                    etrangeres +
                    "  end\n"
                    "  if or(_t<>[" +
                    liste + " ]) then\n" + etrangeres +
                    "  end\n"
                    "  _d=list(_x1,_y1,_x2,_y2);\n"
                    "endfunction\n" +
                    std::string(kDessin)));
    const std::vector<double> lus = lireDoubles(octets.substr(0, 14 * 8));
    const std::vector<double> attendus = {
        -1, 0, 1, 0.1, 1, 1e-20, 0, 0.25, 0.5, 0.75, -0.0, kNaN, kInf, 1.0 / 3};
    ASSERT_EQ(lus.size(), attendus.size());
    for (std::size_t i = 0; i < lus.size(); ++i) {
        EXPECT_TRUE(memeDouble(lus[i], attendus[i])) << "double " << i;
    }
}

// Rows of 1000 numbers, then the remainder: linear time in Scilab.
TEST(Figure1D, LignesDeMilleNombres) {
    const Grille1D grille(1.0, 2500.0, 2500);
    const FoncNum1D f(&grille, [](double x) { return x; });
    Figure1D figure;
    figure.ajouter(f, "f", "");
    const DossierTemporaire dossier;
    capturer([&] { ASSERT_TRUE(figure.exportScilab(dossier / "f.sci")); });
    const std::string texte = lireFichier(dossier / "f.sci");
    for (const char* debut :
         {"  _x1(1:1000)=[ 1 2 ", "  _x1(1001:2000)=[ 1001 ",
          "  _x1(2001:2500)=[ 2001 ", " 2499 2500 ];"}) {
        EXPECT_NE(texte.find(debut), std::string::npos) << debut;
    }
    EXPECT_EQ(texte.find("(2501:"), std::string::npos);
}

// What was added is a copy: the curve and its grid may go, the figure
// stays; and a copied figure is independent.
TEST(Figure1D, CopieLesCourbesAjoutees) {
    Figure1D figure;
    {
        const auto grille = std::make_unique<Grille1D>(0.0, 1.0, 2);
        const auto f = std::make_unique<FoncNum1D>(grille.get(),
                                                   std::vector<double>{5, 6});
        figure.ajouter(*f, "f", "f");
    }
    Figure1D copie = figure;
    const Grille1D autre(0.0, 1.0, 1);
    copie.ajouter(FoncNum1D(&autre, std::vector<double>{7}), "g", "g");
    const DossierTemporaire dossier;
    capturer([&] {
        ASSERT_TRUE(figure.exportScilab(dossier / "a.sci"));
        ASSERT_TRUE(copie.exportScilab(dossier / "b.sci"));
    });
    const std::string a = lireFichier(dossier / "a.sci");
    EXPECT_NE(a.find("_x1(1:2)=[ 0 1 ];"), std::string::npos);
    EXPECT_NE(a.find("_y1(1:2)=[ 5 6 ];"), std::string::npos);
    EXPECT_NE(a.find("[f]=%foncnum_d(:);"), std::string::npos);
    EXPECT_NE(lireFichier(dossier / "b.sci").find("[f,g]=%foncnum_d(:);"),
              std::string::npos);
    // Assignment copies every setting and curve, into a figure that had
    // its own.
    Figure1D affectee;
    affectee.titre("autre");
    affectee.ajouter(FoncNum1D(&autre, std::vector<double>{1}), "h", "h");
    affectee = copie;
    capturer([&] { ASSERT_TRUE(affectee.exportScilab(dossier / "c.sci")); });
    EXPECT_EQ(lireFichier(dossier / "c.sci"), lireFichier(dossier / "b.sci"));
}

// A refused figure: false, one message on standard error, no file at all.
struct CasRefus {
    const char* nom;
    void (*preparer)(Figure1D&, const FoncNum1D&);
    const char* message;
};

class FigureRefusee : public testing::TestWithParam<CasRefus> {};

TEST_P(FigureRefusee, RienNEstEcrit) {
    const Grille1D grille(0.0, 1.0, 3);
    const FoncNum1D f(&grille, std::vector<double>{1, 2, 3});
    Figure1D figure;
    GetParam().preparer(figure, f);
    const DossierTemporaire dossier;
    bool texte = true;
    bool binaire = true;
    const Console console = capturer([&] {
        texte = figure.exportScilab(dossier / "f.sci");
        binaire = figure.exportScilabBin(dossier / "g.sci");
    });
    EXPECT_FALSE(texte);
    EXPECT_FALSE(binaire);
    EXPECT_EQ(console.sortie, "");
    EXPECT_EQ(console.erreurs, std::string(GetParam().message) + "\n" +
                                   GetParam().message + "\n");
    EXPECT_TRUE(std::filesystem::is_empty(dossier.chemin()));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FigureRefusee,
    testing::Values(
        CasRefus{"vide", [](Figure1D&, const FoncNum1D&) {},
                 "figure vide : aucune courbe \xE0 tracer !"},
        CasRefus{
            "chiffreEnTete",
            [](Figure1D& g, const FoncNum1D& f) { g.ajouter(f, "5p", ""); },
            "nom de courbe invalide : \"5p\" (une lettre ASCII, puis des "
            "lettres, des chiffres ou _) !"},
        CasRefus{"nomVide",
                 [](Figure1D& g, const FoncNum1D& f) { g.ajouter(f, "", ""); },
                 "nom de courbe invalide : \"\" (une lettre ASCII, puis des "
                 "lettres, des chiffres ou _) !"},
        CasRefus{
            "soulignementEnTete",
            [](Figure1D& g, const FoncNum1D& f) { g.ajouter(f, "_x1", ""); },
            "nom de courbe invalide : \"_x1\" (une lettre ASCII, puis des "
            "lettres, des chiffres ou _) !"},
        CasRefus{"codeDansLeNom",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "a=1;unix(\"touch PIRATE\")\n", "");
                 },
                 "nom de courbe invalide : \"a=1;unix(\\x22touch "
                 "PIRATE\\x22)\\x0A\" (une lettre ASCII, puis des lettres, des "
                 "chiffres ou _) !"},
        CasRefus{"delEtBarreOblique",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "a\x7F\\b", "");
                 },
                 "nom de courbe invalide : \"a\\x7F\\x5Cb\" (une lettre "
                 "ASCII, puis des lettres, des chiffres ou _) !"},
        CasRefus{
            "lettreAccentuee",
            [](Figure1D& g, const FoncNum1D& f) {
                g.ajouter(f, "\xC3\xA9t\xC3\xA9", "");
            },
            "nom de courbe invalide : \"\\xC3\\xA9t\\xC3\\xA9\" (une lettre "
            "ASCII, puis des lettres, des chiffres ou _) !"},
        CasRefus{"motCle",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p", "");
                     g.ajouter(f, "end", "");
                 },
                 "nom de courbe r\xE9serv\xE9 : \"end\" est un mot-cl\xE9 de "
                 "Scilab, un nom qu'il prot\xE8ge ou une fonction que le "
                 "script appelle !"},
        CasRefus{
            "fonctionAppelee",
            [](Figure1D& g, const FoncNum1D& f) { g.ajouter(f, "mget", ""); },
            "nom de courbe r\xE9serv\xE9 : \"mget\" est un mot-cl\xE9 de "
            "Scilab, un nom qu'il prot\xE8ge ou une fonction que le script "
            "appelle !"},
        CasRefus{"enDouble",
                 [](Figure1D& g, const FoncNum1D& f) {
                     g.ajouter(f, "p5", "");
                     g.ajouter(f, "p11", "");
                     g.ajouter(f, "p5", "");
                 },
                 "nom de courbe en double : \"p5\" !"},
        CasRefus{
            "cadreInverse",
            [](Figure1D& g, const FoncNum1D& f) {
                g.ajouter(f, "p", "");
                g.cadre(1, -1, 0, 1);
            },
            "cadre invalide : il faut xmin < xmax et ymin < ymax, finis, et "
            "positifs sur un axe logarithmique !"},
        CasRefus{
            "cadreNaN",
            [](Figure1D& g, const FoncNum1D& f) {
                g.ajouter(f, "p", "");
                g.cadre(0, 1, kNaN, 1);
            },
            "cadre invalide : il faut xmin < xmax et ymin < ymax, finis, et "
            "positifs sur un axe logarithmique !"},
        CasRefus{
            "cadreNulSurAxeLog",
            [](Figure1D& g, const FoncNum1D& f) {
                g.ajouter(f, "p", "");
                g.echelleLog(true, false);
                g.cadre(0, 1, -1, 1);
            },
            "cadre invalide : il faut xmin < xmax et ymin < ymax, finis, et "
            "positifs sur un axe logarithmique !"}),
    tables::NomDuCas());

// Open and write failures, as for the other exports.
class FigureImpossible : public TableEchecs {};

TEST_P(FigureImpossible, RapporteLErreurEtRendFaux) {
    const std::string nom = preparer("f.sci");
    const Grille1D grille(0.0, 1.0, 1000);
    const FoncNum1D f(&grille, [](double x) { return x; });
    Figure1D figure;
    figure.ajouter(f, "f", "f");
    for (bool binaire : {false, true}) {
        SCOPED_TRACE(binaire ? "binaire" : "texte");
        verifierEchec(
            [&] {
                return binaire ? figure.exportScilabBin(nom)
                               : figure.exportScilab(nom);
            },
            dossier / "f.sci");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FigureImpossible,
    testing::Values(
        CasEchec{"dossierInexistant", dansUnDossierAbsent, kOuverture},
        CasEchec{"nomQuiEstUnDossier", dejaUnDossier, kOuverture},
        CasEchec{"disquePlein", versDisquePlein, kEcriture, sansDisquePlein},
        CasEchec{"disquePleinSousLAncien", ancienFichier, kEcriture,
                 sansLimiteDeTaille, 4096},
        CasEchec{"ancienEnLectureSeule", ancienEnLectureSeule, kOuverture,
                 sansDossierEnLectureSeule}),
    tables::NomDuCas());

}  // namespace
