// Number text as the trace lines and range texts make it: fractions of the
// strength formulas, whole millimetres of the positions.
#include <benchmark/benchmark.h>

#include <string>

#include "common/NumText.h"

namespace {

const double kFractions[] = {292.42272, 180.16956735955657, 0.666666666666667, 44.703952662721896, -0.125,
                             1.2000000000000002, 269.03506880000003, 1e-7};
const double kWhole[] = {1500, 175, 3000, 6849, 9800, 200, 12999, 28};

template <std::size_t N>
void FromDouble(benchmark::State& st, const double (&values)[N])
{
    std::size_t i = 0;
    for (auto _ : st) {
        std::string t = NumText::FromDouble(values[i]);
        benchmark::DoNotOptimize(t.data());
        i = (i + 1) % N;
    }
}

void BM_FromDoubleFraction(benchmark::State& st) { FromDouble(st, kFractions); }
BENCHMARK(BM_FromDoubleFraction);

void BM_FromDoubleWhole(benchmark::State& st) { FromDouble(st, kWhole); }
BENCHMARK(BM_FromDoubleWhole);

} // namespace
