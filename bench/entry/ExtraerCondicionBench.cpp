// The start-up filter's reduction over filters of growing length: words
// without a condition, then the quoted condition last.
#include <benchmark/benchmark.h>

#include <string>

#include "entry/ExtraerCondicion.h"

namespace {

std::string FiltroLargo(std::size_t caracteres) {
    std::string filtro;
    filtro.reserve(caracteres + 16);
    while (filtro.size() < caracteres) filtro += "xy ";
    return filtro + "\"AND A = 1\"";
}

void BM_ExtraerCondicion(benchmark::State& state) {
    const std::string filtro = FiltroLargo(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string copia = filtro;
        ExtraerCondicion(copia);
        benchmark::DoNotOptimize(copia);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ExtraerCondicion)->RangeMultiplier(4)->Range(25000, 400000)->Complexity(benchmark::oN);

}  // namespace
