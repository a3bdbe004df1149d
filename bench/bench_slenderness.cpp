// Time of one slenderness check with its notices, on a column that needs
// second-order effects in both directions (the run adds it once per pass).
#include "slenderness/Slenderness.h"

#include <benchmark/benchmark.h>

namespace {

SlendernessInput slenderColumn() {
    SlendernessInput in;
    in.enabled = true;
    in.base_cm = 30;
    in.height_cm = 12;
    in.le_cm = 290;
    in.le_base_cm = 308;
    in.fck_kgfcm2 = 200;
    in.gamma_c = 1.4;
    in.ac_cm2 = 360;
    in.nd_kgf = 37800;
    in.md_kgfcm = 0;
    return in;
}

void BM_CheckSlenderness(benchmark::State& state) {
    const SlendernessInput in = slenderColumn();
    for (auto _ : state) {
        SlendernessResult r = checkSlenderness(in, kComma);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_CheckSlenderness);

void BM_StiffnessRoot(benchmark::State& state) {
    double le_cm = 290;
    for (auto _ : state) {
        benchmark::DoNotOptimize(le_cm);
        benchmark::DoNotOptimize(totalMomentByStiffness_kgfcm(1, 70308, 37800, le_cm, 12));
    }
}
BENCHMARK(BM_StiffnessRoot);

} // namespace

BENCHMARK_MAIN();
