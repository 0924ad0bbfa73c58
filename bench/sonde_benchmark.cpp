// A configure probe, not a benchmark: built and run at configure time, it
// tells whether Google Benchmark works with this compiler and standard
// library (a library built against another one may link, then crash).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void Chaines(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> v(static_cast<std::size_t>(state.range(0)),
                                   "foncnum");
        benchmark::DoNotOptimize(v);
    }
    state.SetLabel("verification");
}
BENCHMARK(Chaines)->Arg(8);

}  // namespace

BENCHMARK_MAIN();
