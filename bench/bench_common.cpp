// Speed of the helpers that run inside the engine's and the store's loops.
#include <benchmark/benchmark.h>

#include "common/List1.h"
#include "common/NumText.h"
#include "common/modNale.h"
#include "common/zQJComProc.h"

namespace {

void BM_QuickSortDbl(benchmark::State& state)
{
    const auto n = static_cast<int32_t>(state.range(0));
    List1<double> data(n);
    for (int32_t i = 1; i <= n; ++i) data[i] = static_cast<double>((i * 7919) % 10007);
    for (auto _ : state) {
        List1<double> a = data;
        modNale::QuickSortDbl(a);
        benchmark::DoNotOptimize(a[1]);
    }
}
BENCHMARK(BM_QuickSortDbl)->Arg(100)->Arg(10000);

void BM_NumTextRoundTrip(benchmark::State& state)
{
    double v = 0.1;
    for (auto _ : state) {
        v = NumText::Normalize15(v + 0.2);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_NumTextRoundTrip);

void BM_NumSortKey(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(zQJComProc::GetNumSortKey("2G10-3a", 8, 0, ""));
}
BENCHMARK(BM_NumSortKey);

} // namespace
