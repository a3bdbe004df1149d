// Time of the documents of a run: the bar schedule, the drawing for CAD
// with its DXF text, and the model of the calculation report, for the
// initial column and for a large section with many bars and ties.
#include "report/BarSchedule.h"
#include "report/CadDrawing.h"
#include "report/DxfWriter.h"
#include "report/Memorial.h"
#include "run/CalculationRun.h"

#include "support/TestDialogs.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
struct BenchRun {
    DesignState s;
    FormState f;
    TestDialogs ui;
    FixedTextMeasure tm;
    RunLog log;
    RunContext r{s, f, ui, tm, kComma};
};

// 0: the window's initial inputs; 1: 100 x 200 with 20 x 40 bars.
std::unique_ptr<BenchRun> runOf(int which) {
    auto run = std::make_unique<BenchRun>();
    if (which == 1) {
        run->f.base.text = "100";
        run->f.height.text = "200";
        run->f.barsAlongBase.text = "20";
        run->f.barsAlongHeight.text = "40";
        run->f.nd.text = "20000";
        run->f.md.text = "200000";
    }
    calculate(run->r);
    return run;
}

void BM_Schedule(benchmark::State& st) {
    const auto run = runOf(int(st.range(0)));
    for (auto _ : st) benchmark::DoNotOptimize(barSchedule(run->s));
}
BENCHMARK(BM_Schedule)->Arg(0)->Arg(1);

void BM_Dxf(benchmark::State& st) {
    const auto run = runOf(int(st.range(0)));
    size_t bytes = 0;
    for (auto _ : st) {
        const std::string dxf = dxfOf(columnCadDrawing(run->s, kComma));
        bytes = dxf.size();
        benchmark::DoNotOptimize(dxf.data());
    }
    st.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_Dxf)->Arg(0)->Arg(1);

void BM_MemorialModel(benchmark::State& st) {
    const auto run = runOf(int(st.range(0)));
    for (auto _ : st) {
        MemorialInput in(run->s, run->f, run->log);
        benchmark::DoNotOptimize(buildMemorial(in));
    }
}
BENCHMARK(BM_MemorialModel)->Arg(0)->Arg(1);
} // namespace

BENCHMARK_MAIN();
