// The value scale of fields: the shared colour scale, round levels.
#include "modele/Echelle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "modele/Bornes.h"
#include "modele/Graduations.h"
#include "modele/Tracable.h"

namespace modele {

void etendueCommune(const std::vector<const std::vector<double>*>& valeurs,
                    double& min, double& max, const Limites& limites) {
    bool une = false;
    for (const std::vector<double>* v : valeurs) {
        for (double z : *v) {
            if (!std::isfinite(z)) continue;
            if (!une) {
                min = max = z;
                une = true;
            }
            min = std::fmin(min, z);
            max = std::fmax(max, z);
        }
    }
    if (!une) {
        min = 0;
        max = 1;
    } else if (!(min < max)) {
        elargir(min, max, limites);
    }
}

namespace {

EchelleDeCouleurs echelleLogarithmique(const Champ& c) {
    EchelleDeCouleurs e;
    e.logarithmique = true;
    bool une = false;
    for (double z : c.z) {
        if (!(std::isfinite(z) && z > 0)) continue;
        e.min = une ? std::fmin(e.min, z) : z;
        e.max = une ? std::fmax(e.max, z) : z;
        une = true;
    }
    if (!une) {
        e.min = 1;
        e.max = 10;
    } else if (!(e.min < e.max)) {
        if (std::isfinite(e.max * 10)) {
            e.max *= 10;
        } else {
            e.min /= 10;
        }
    }
    return e;
}

}  // namespace

namespace {

// [0, the greatest norm of c's finite arrows], or [0, 1] when none is
// positive (hypot: no overflow before the norm itself, which may pass
// DBL_MAX: a scale that cannot be drawn).
EchelleDeCouleurs echelleDesNormes(const Champ& c) {
    EchelleDeCouleurs e;
    double plus = 0;
    for (std::size_t i = 0; i < c.z.size() && i < c.v.size(); ++i) {
        if (std::isfinite(c.z[i]) && std::isfinite(c.v[i])) {
            plus = std::fmax(plus, std::hypot(c.z[i], c.v[i]));
        }
    }
    e.min = 0;
    e.max = plus > 0 ? plus : 1;
    return e;
}

}  // namespace

std::vector<EchelleDeCouleurs> echelles(const FigureChamps& f,
                                        const Limites& limites) {
    const auto carte = [](const Champ& c) {
        return !c.fleches && (c.rendu == Rendu2D::carte ||
                              c.rendu == Rendu2D::carteEtNiveaux);
    };
    const auto commune = [&](const Champ& c) {
        return carte(c) && c.echelle == Echelle2D::commune;
    };
    std::vector<const std::vector<double>*> partagees;
    for (const Champ& c : f.champs) {
        if (commune(c)) partagees.push_back(&c.z);
    }
    EchelleDeCouleurs partagee;
    etendueCommune(partagees, partagee.min, partagee.max, limites);
    std::vector<EchelleDeCouleurs> liste;
    for (const Champ& c : f.champs) {
        if (parNorme(f, c)) {
            liste.push_back(echelleDesNormes(c));
            continue;
        }
        if (carte(c) && c.echelle == Echelle2D::logarithmique) {
            liste.push_back(echelleLogarithmique(c));
            continue;
        }
        EchelleDeCouleurs e = partagee;
        if (!commune(c)) etendueCommune({&c.z}, e.min, e.max, limites);
        const bool colore =
            carte(c) || (!c.fleches && c.rendu == Rendu2D::surface);
        if (!colore || f.divergence == Divergence::interdite) {
            liste.push_back(e);
            continue;
        }
        bool deuxSignes = e.min < 0 && e.max > 0;
        if (deuxSignes && f.divergence == Divergence::automatique) {
            if (-e.min < kSigneNegligeable * e.max) {
                e.min = 0;
                deuxSignes = false;
            } else if (e.max < kSigneNegligeable * -e.min) {
                e.max = 0;
                deuxSignes = false;
            }
        }
        const double m = std::fmax(std::fabs(e.min), std::fabs(e.max));
        if ((deuxSignes || f.divergence == Divergence::forcee) &&
            etendueTracable(-m, m, limites)) {
            e.min = -m;
            e.max = m;
            e.divergente = true;
        }
        liste.push_back(e);
    }
    return liste;
}

namespace {

// Levels evenly spaced between min and max, for a range whose round step
// the doubles cannot count in (a few ulps wide, far from zero): the
// distinct doubles strictly inside among min + j (max - min) / 10.
std::vector<double> parDixiemes(double min, double max) {
    std::vector<double> liste;
    // Halves first: max - min may exceed DBL_MAX.
    const double dixieme = (max / 2 - min / 2) / 5;
    for (int j = 1; j < 10; ++j) {
        const double v = min + j * dixieme;
        if (v > min && v < max && (liste.empty() || v > liste.back())) {
            liste.push_back(v);
        }
    }
    return liste;
}

// The greatest power of ten not above v (v positive and normal), the same
// on every machine: read from its decimal text, which strtod rounds
// correctly, where std::pow's last bit differs between C libraries.
double puissanceDeDix(double v) {
    const auto dix = [](int e) {
        return std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
    };
    int e = static_cast<int>(std::floor(std::log10(v)));
    if (dix(e) > v) --e;
    if (dix(e + 1) <= v) ++e;
    return dix(e);
}

}  // namespace

std::vector<double> niveaux(double min, double max, int nombre) {
    if (!std::isfinite(min) || !std::isfinite(max) || !(min < max) ||
        nombre < 1) {
        return {};
    }
    // The range over the count, without overflow when it exceeds DBL_MAX.
    const double brut = max / nombre - min / nombre;
    if (!(brut > 0) || !std::isnormal(brut)) {
        return parDixiemes(min, max);
    }
    const double puissance = puissanceDeDix(brut);
    // The round step nearest to that, in ratio; compared
    // by divisions, correctly rounded everywhere, not by logarithms, whose last
    // bit differs between C libraries.
    const auto ecart = [brut](double pas) {
        return std::fmax(pas / brut, brut / pas);
    };
    double pas = puissance;
    for (double facteur : {2.0, 5.0, 10.0}) {
        if (ecart(facteur * puissance) < ecart(pas)) {
            pas = facteur * puissance;
        }
    }
    // Past 2^52 steps from zero, k + 1 is k again: no round level can be
    // told from its neighbour.
    const double limite = 4503599627370496.0;
    if (!(pas > 0) || !std::isfinite(pas) || !(std::fabs(min / pas) < limite) ||
        !(std::fabs(max / pas) < limite)) {
        return parDixiemes(min, max);
    }
    std::vector<double> liste;
    const std::size_t plafond = 2 * static_cast<std::size_t>(nombre);
    for (double k = std::floor(min / pas) + 1; liste.size() < plafond; ++k) {
        const double v = k * pas;
        if (!(v < max)) break;
        if (v > min && (liste.empty() || v > liste.back())) liste.push_back(v);
    }
    return liste;
}

std::vector<double> niveauxDuChamp(const FigureChamps& f, const Champ& c,
                                   const Limites& limites) {
    const NiveauxNommes* donnes = nullptr;
    for (const NiveauxNommes& n : f.niveaux) {
        if (n.nom == c.nom) donnes = &n;
    }
    if (donnes && !donnes->valeurs.empty()) {
        std::vector<double> v = donnes->valeurs;
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return v;
    }
    if (!donnes && c.echelle == Echelle2D::logarithmique &&
        c.rendu == Rendu2D::carteEtNiveaux) {
        // Over a map of logarithms, the ticks of its colour bar.
        const EchelleDeCouleurs e = echelleLogarithmique(c);
        std::vector<double> v;
        for (double p : graduationsLog(e.min, e.max).positions) {
            if (p > e.min && p < e.max) v.push_back(p);
        }
        return v;
    }
    double bas, haut;
    etendueCommune({&c.z}, bas, haut, limites);
    return niveaux(bas, haut, donnes ? donnes->nombre : 10);
}

}  // namespace modele
