// Cost of each step of a run, per point, from 10^3 to 10^7 points, beside
// baselines that write the same bytes as the exports.
#include <benchmark/benchmark.h>
#include <foncnum/Animation1D.h>
#include <foncnum/Figure1D.h>
#include <foncnum/Figure2D.h>
#include <foncnum/FoncNum1D.h>
#include <foncnum/Grille1D.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

double carre(double x) { return x * x; }

// Where the exports go; the binary export puts its data beside, in .bin.
std::string cheminSortie(const char* extension = ".sci") {
    return (std::filesystem::temp_directory_path() /
            (std::string("foncnum-bench") + extension))
        .string();
}

// The demonstration's function, sampled on the benchmark's number of points.
struct Echantillon {
    explicit Echantillon(const benchmark::State& state)
        : grille(-1.0, 1.0, static_cast<int>(state.range(0))),
          fonction(&grille, carre) {}

    const Grille1D grille;
    const FoncNum1D fonction;
};

void tailles(benchmark::internal::Benchmark* b) {
    for (int n = 1000; n <= 10000000; n *= 10) b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

void finir(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::remove(cheminSortie().c_str());
    std::remove(cheminSortie(".bin").c_str());
}

void GrilleParNombre(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const Grille1D grille(-1.0, 1.0, n);
        benchmark::DoNotOptimize(grille.getNbPoints());
    }
    finir(state);
}
BENCHMARK(GrilleParNombre)->Apply(tailles);

void Echantillonnage(benchmark::State& state) {
    const Grille1D grille(-1.0, 1.0, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const FoncNum1D fonction(&grille, carre);
        benchmark::ClobberMemory();
    }
    finir(state);
}
BENCHMARK(Echantillonnage)->Apply(tailles);

void mesurerExport(benchmark::State& state,
                   bool (FoncNum1D::*exporter)(const std::string&) const) {
    const Echantillon e(state);
    const std::string chemin = cheminSortie();
    std::cout.setstate(std::ios::failbit);  // silences "fichier fini"
    for (auto _ : state) {
        if (!(e.fonction.*exporter)(chemin)) state.SkipWithError("export");
    }
    std::cout.clear();
    finir(state);
}

void ExportScilab(benchmark::State& state) {
    mesurerExport(state, &FoncNum1D::exportScilab);
}
BENCHMARK(ExportScilab)->Apply(tailles);

void ExportScilabBin(benchmark::State& state) {
    mesurerExport(state, &FoncNum1D::exportScilabBin);
}
BENCHMARK(ExportScilabBin)->Apply(tailles);

// Exports a figure of curves or of fields at each iteration; items are the
// values written.
template <typename Figure>
void exporterEnBoucle(benchmark::State& state, const Figure& figure,
                      bool binaire, std::int64_t valeurs) {
    const std::string chemin = cheminSortie();
    std::cout.setstate(std::ios::failbit);  // silences "fichier fini"
    for (auto _ : state) {
        const bool ok = binaire ? figure.exportScilabBin(chemin)
                                : figure.exportScilab(chemin);
        if (!ok) state.SkipWithError("export");
    }
    std::cout.clear();
    state.SetItemsProcessed(state.iterations() * valeurs);
    std::remove(chemin.c_str());
    std::remove(cheminSortie(".bin").c_str());
}

// A figure of the one sampled curve: every double written exactly (up to
// 17 digits), where exportScilab writes six. Items are points, as for the
// other exports.
void mesurerFigure(benchmark::State& state, bool binaire) {
    const Echantillon e(state);
    Figure1D figure;
    figure.ajouter(e.fonction, "f", "x*x");
    exporterEnBoucle(state, figure, binaire, state.range(0));
}

void FigureScilab(benchmark::State& state) { mesurerFigure(state, false); }
BENCHMARK(FigureScilab)->Apply(tailles);

void FigureScilabBin(benchmark::State& state) { mesurerFigure(state, true); }
BENCHMARK(FigureScilabBin)->Apply(tailles);

// A figure of one field of side N (N^2 values, x*y on [-1, 1]^2): items
// are values, a curve's figure writing 2 n values for its n points.
void mesurerChamp(benchmark::State& state, bool binaire) {
    const Grille1D grille(-1.0, 1.0, static_cast<int>(state.range(0)));
    const FoncNum2D champ(&grille, &grille,
                          [](double x, double y) { return x * y; });
    Figure2D figure;
    figure.ajouter(champ, "u", "x*y");
    exporterEnBoucle(state, figure, binaire, state.range(0) * state.range(0));
}

void cotes(benchmark::internal::Benchmark* b) {
    for (int n : {32, 100, 316, 1000}) b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

void ChampScilab(benchmark::State& state) { mesurerChamp(state, false); }
BENCHMARK(ChampScilab)->Apply(cotes);

void ChampScilabBin(benchmark::State& state) { mesurerChamp(state, true); }
BENCHMARK(ChampScilabBin)->Apply(cotes);

// An animation of N states of N points (a bump moving across [0, 1]):
// items are values, as for a field, which it writes the same way.
void mesurerAnimation(benchmark::State& state, bool binaire) {
    const Grille1D x(0.0, 1.0, static_cast<int>(state.range(0)));
    const FoncNum2D u(&x, &x,
                      [](double a, double t) { return (a - t) * (a - t); });
    Animation1D animation;
    animation.ajouter(u, "u", "");
    exporterEnBoucle(state, animation, binaire,
                     state.range(0) * state.range(0));
}

void AnimationScilab(benchmark::State& state) {
    mesurerAnimation(state, false);
}
BENCHMARK(AnimationScilab)->Apply(cotes);

void AnimationScilabBin(benchmark::State& state) {
    mesurerAnimation(state, true);
}
BENCHMARK(AnimationScilabBin)->Apply(cotes);

// Baseline for the binary export: the same bytes, already in memory, in two
// plain writes; what the disk allows.
void BaseEcritureBrute(benchmark::State& state) {
    const Echantillon e(state);
    const std::vector<double> points = e.grille.getPoints();
    const std::vector<double> vals = e.fonction.getVals();
    const std::string chemin = cheminSortie();
    for (auto _ : state) {
        std::ofstream fichier(chemin, std::ios::binary);
        fichier.write(reinterpret_cast<const char*>(points.data()),
                      static_cast<std::streamsize>(8 * points.size()));
        fichier.write(reinterpret_cast<const char*>(vals.data()),
                      static_cast<std::streamsize>(8 * vals.size()));
    }
    finir(state);
}
BENCHMARK(BaseEcritureBrute)->Apply(tailles);

// Baseline: a plain stream loop, as the export was first written.
void BaseOfstream(benchmark::State& state) {
    const Echantillon e(state);
    const std::string chemin = cheminSortie();
    for (auto _ : state) {
        std::ofstream fichier(chemin);
        const std::vector<double> points = e.grille.getPoints();
        const std::vector<double> vals = e.fonction.getVals();
        fichier << "  x=[";
        for (double x : points) fichier << ' ' << x;
        fichier << " ];\n  y=[";
        for (double y : vals) fichier << ' ' << y;
        fichier << " ];\n  plot2d(x,y);\n";
    }
    finir(state);
}
BENCHMARK(BaseOfstream)->Apply(tailles);

// Baseline: the bare formatting, into one buffer large enough for the whole
// file, written at once.
void BaseToChars(benchmark::State& state) {
    const Echantillon e(state);
    const std::string chemin = cheminSortie();
    std::vector<char> tampon(32 * static_cast<std::size_t>(state.range(0)) +
                             64);
    for (auto _ : state) {
        const std::vector<double> points = e.grille.getPoints();
        const std::vector<double> vals = e.fonction.getVals();
        char* p = tampon.data();
        auto texte = [&p](const char* t) {
            while (*t) *p++ = *t++;
        };
        auto nombre = [&p](double v) {
            *p++ = ' ';
            p = std::to_chars(p, p + 16, v, std::chars_format::general, 6).ptr;
        };
        texte("  x=[");
        for (double x : points) nombre(x);
        texte(" ];\n  y=[");
        for (double y : vals) nombre(y);
        texte(" ];\n  plot2d(x,y);\n");
        std::ofstream fichier(chemin);
        fichier.write(tampon.data(), p - tampon.data());
    }
    finir(state);
}
BENCHMARK(BaseToChars)->Apply(tailles);

}  // namespace

BENCHMARK_MAIN();
