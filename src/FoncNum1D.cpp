#include "FoncNum1D.h"

#include <cctype>
#include <cstddef>
#include <fstream>
#include <string>
#include <utility>

#include "EcrivainScilab.h"
#include "messages.h"

namespace {

// Opens the file, has ecrire fill it, closes it, and reports a failure to
// open, write or close. True when all went well.
template <typename Ecrire>
bool ecrireFichier(const std::string& nom, std::ios::openmode mode,
                   Ecrire ecrire) {
    std::ofstream fichier(nom, mode);
    if (!fichier) {
        messages::erreurOuverture();
        return false;
    }
    EcrivainScilab ecrivain(fichier);
    ecrire(ecrivain);
    ecrivain.vider();
    fichier.close();
    if (!fichier) {
        messages::erreurEcriture();
        return false;
    }
    return true;
}

std::size_t debutDuNom(const std::string& chemin) {
#ifdef _WIN32
    const std::size_t separateur = chemin.find_last_of("/\\:");
#else
    const std::size_t separateur = chemin.rfind('/');
#endif
    return separateur == std::string::npos ? 0 : separateur + 1;
}

std::string nomSansDossier(const std::string& chemin) {
    return chemin.substr(debutDuNom(chemin));
}

// grand.sci gives grand.bin, grand gives grand.bin; a script that is itself
// called *.bin gets *.bin.bin, so that the data never overwrites it.
std::string nomDeDonnees(const std::string& nomScript) {
    const std::size_t debut = debutDuNom(nomScript);
    const std::size_t point = nomScript.rfind('.');
    if (point == std::string::npos || point <= debut) {
        return nomScript + ".bin";
    }
    std::string extension = nomScript.substr(point);
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (extension == ".bin") {
        return nomScript + ".bin";
    }
    return nomScript.substr(0, point) + ".bin";
}

}  // namespace

FoncNum1D::FoncNum1D(const Grille1D* grille, std::vector<double> vals) {
    if (static_cast<std::size_t>(grille->getNbPoints()) != vals.size()) {
        messages::donneesIncompatibles();
    }
    this->grille = grille;
    this->vals = std::move(vals);
}

FoncNum1D::FoncNum1D(const Grille1D* grille, FonctionReelle fn)
    : grille(grille) {
    const int n = grille->getNbPoints();
    vals.resize(static_cast<std::size_t>(n));
    const std::vector<double> points = grille->getPoints();
    for (std::size_t i = 0; i < vals.size(); ++i) {
        vals[i] = fn(points[i]);
    }
}

FoncNum1D::~FoncNum1D() = default;

std::vector<double> FoncNum1D::getVals() const { return vals; }

bool FoncNum1D::exportScilab(std::string nomFichier) const {
    const bool ecrit =
        ecrireFichier(nomFichier, std::ios::out, [&](EcrivainScilab& ecrivain) {
            // Copied only once the file is open.
            const std::vector<double> points = grille->getPoints();
            ecrivain.texte("  x=[");
            for (double x : points) {
                ecrivain.espaceNombre(x);
            }
            ecrivain.texte(" ];\n  y=[");
            for (double y : vals) {
                ecrivain.espaceNombre(y);
            }
            ecrivain.texte(" ];\n  plot2d(x,y);\n");
        });
    if (ecrit) {
        messages::fichierFini();
    }
    return ecrit;
}

bool FoncNum1D::exportScilabBin(std::string nomScript) const {
    const std::string nomDonnees = nomDeDonnees(nomScript);
    const std::vector<double> points = grille->getPoints();
    // The data first: a script never names data that is not there.
    const bool donnees =
        ecrireFichier(nomDonnees, std::ios::out | std::ios::binary,
                      [&](EcrivainScilab& ecrivain) {
                          ecrivain.binaire(points.data(), points.size());
                          ecrivain.binaire(vals.data(), vals.size());
                      });
    if (!donnees) {
        return false;
    }
    const std::string n = std::to_string(points.size());
    const bool script =
        ecrireFichier(nomScript, std::ios::out, [&](EcrivainScilab& ecrivain) {
            ecrivain.texte("  d=get_absolute_file_path(");
            ecrivain.chaine(nomSansDossier(nomScript));
            ecrivain.texte(");\n  fd=mopen(d+");
            ecrivain.chaine(nomSansDossier(nomDonnees));
            ecrivain.texte(",\"rb\");\n  x=mget(" + n +
                           ",\"dl\",fd);\n  y=mget(" + n +
                           ",\"dl\",fd);\n  mclose(fd);\n  plot2d(x,y);\n");
        });
    if (script) {
        messages::fichierFini();
    }
    return script;
}
