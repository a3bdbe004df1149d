// Time of one whole calculation run (its capacity check included), the heap
// allocations of the section analysis inside it, and the capacity check with
// its curves and diagram model alone.
#include "analysis/BarLayers.h"
#include "analysis/ConcreteOnlyMoment.h"
#include "analysis/ConcreteResultant.h"
#include "analysis/SectionAnalysis.h"
#include "analysis/SteelLaw.h"
#include "analysis/SteelRatio.h"
#include "analysis/SteelResultant.h"
#include "analysis/StrainState.h"
#include "analysis/ZoneConstants.h"
#include "analysis/ZoneSearches.h"
#include "analysis/Zones.h"
#include "model/Dialogs.h"
#include "model/TextMeasure.h"
#include "run/CalculationRun.h"
#include "run/CapacityCheck.h"
#include "run/InteractionDiagram.h"
#include "support/AllocationCounter.h"
#include "support/TestDialogs.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
FormState initialForm() {
    FormState f; // initial control states, "d' automático f(cobrimento)" ticked
    return f;
}

// 100 x 100 cm, 20 bars on every face, loads that need steel (zone C; the
// spacing rule then shows its two messages, answered at once).
FormState largeForm() {
    FormState f;
    f.base.text = "100";
    f.height.text = "100";
    f.barsAlongBase.text = "20";
    f.barsAlongHeight.text = "20";
    f.nd.text = "6000";   // KN
    f.md.text = "300000"; // KN.cm
    return f;
}

// The initial inputs with "Verificar efeitos de 2ª ordem" ticked: the
// advisory runs after the passes (λ = 20,78, no question: Md passes).
FormState secondOrderForm() {
    FormState f;
    f.secondOrder.verify.value = 1;
    return f;
}

struct Bench {
    std::unique_ptr<DesignState> s = std::make_unique<DesignState>();
    std::unique_ptr<FormState> form = std::make_unique<FormState>();
    TestDialogs ui;
    FixedTextMeasure text;
    RunContext r{*s, *form, ui, text, kPoint};
};

void reportResult(benchmark::State& state, const Bench& b) {
    state.counters["As_cm2"] = b.s->res.AsTheoretical;
    state.counters["BetaX"] = b.s->an.BetaX;
    state.counters["passes"] = b.s->run.passes;
    state.counters["messages_per_run"] = double(b.ui.messages.size());
}

void wholeRun(benchmark::State& state, FormState (*inputs)()) {
    Bench b;
    const FormState fresh = inputs();
    for (auto _ : state) {
        state.PauseTiming();
        *b.form = fresh;
        b.ui.messages.clear();
        state.ResumeTiming();
        runCalculation(b.r);
        benchmark::DoNotOptimize(b.s->res.Rho);
    }
    reportResult(state, b);
}

void BM_CalculationRun_Initial(benchmark::State& state) {
    wholeRun(state, initialForm);
}

void BM_CalculationRun_Initial_SecondOrder(benchmark::State& state) {
    wholeRun(state, secondOrderForm);
}

void BM_CalculationRun_100x100_20PerFace(benchmark::State& state) {
    wholeRun(state, largeForm);
}

// The analysis steps of the last pass alone (zone constants, zone, steel
// ratio), with the heap allocations they make per run.
void analysisOnly(benchmark::State& state, FormState (*inputs)()) {
    Bench b;
    *b.form = inputs();
    runCalculation(b.r);
    long allocs = 0;
    for (auto _ : state) {
        startCountingAllocations();
        midDepthResultants(*b.s);
        characteristicDepthStates(*b.s);
        zoneBoundaryMoments(*b.s);
        concreteOnlyMoment(*b.s);
        classifyZone(*b.s);
        steelRatio(*b.s);
        allocs += stopCountingAllocations();
        benchmark::DoNotOptimize(b.s->res.Rho);
    }
    state.counters["heap_allocs_per_run"] =
        benchmark::Counter(double(allocs), benchmark::Counter::kAvgIterations);
    state.counters["Rho"] = b.s->res.Rho;
}

void BM_Analysis_Initial(benchmark::State& state) {
    analysisOnly(state, initialForm);
}

void BM_Analysis_100x100_20PerFace(benchmark::State& state) {
    analysisOnly(state, largeForm);
}

// The capacity check that ends every normal-mode run, alone on the state of
// a finished run, and what the diagram and the report compute on demand: the
// two curves (the JSON's) and the diagram model.
void capacityCheck(benchmark::State& state, FormState (*inputs)()) {
    Bench b;
    *b.form = inputs();
    runCalculation(b.r);
    for (auto _ : state) {
        runCapacityCheck(b.r);
        benchmark::DoNotOptimize(b.s->check.eta);
    }
    state.counters["eta"] = b.s->check.eta;
}

void curvesOnDemand(benchmark::State& state, FormState (*inputs)()) {
    Bench b;
    *b.form = inputs();
    runCalculation(b.r);
    std::size_t points = 0;
    for (auto _ : state) {
        points = interactionCurvePoints(capacitySectionOf(*b.s)).size() +
                 interactionCurvePoints(theoreticalSectionOf(*b.s)).size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = double(points);
}

void diagramModel(benchmark::State& state, FormState (*inputs)()) {
    Bench b;
    *b.form = inputs();
    runCalculation(b.r);
    for (auto _ : state) {
        InteractionDiagram d = interactionDiagramOf(*b.s, kComma);
        benchmark::DoNotOptimize(d.curves.data());
    }
}

void BM_CapacityCheck_Initial(benchmark::State& state) {
    capacityCheck(state, initialForm);
}
void BM_CapacityCheck_100x100_20PerFace(benchmark::State& state) {
    capacityCheck(state, largeForm);
}
void BM_CheckCurves_Initial(benchmark::State& state) {
    curvesOnDemand(state, initialForm);
}
void BM_CheckCurves_100x100_20PerFace(benchmark::State& state) {
    curvesOnDemand(state, largeForm);
}
void BM_DiagramModel_Initial(benchmark::State& state) {
    diagramModel(state, initialForm);
}
} // namespace

BENCHMARK(BM_CalculationRun_Initial)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_CalculationRun_Initial_SecondOrder)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_CalculationRun_100x100_20PerFace)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_Analysis_Initial)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_Analysis_100x100_20PerFace)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_CapacityCheck_Initial)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CapacityCheck_100x100_20PerFace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckCurves_Initial)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckCurves_100x100_20PerFace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiagramModel_Initial)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
