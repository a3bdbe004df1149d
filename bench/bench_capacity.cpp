// Time of one interaction curve and of one moment capacity MRd of the
// capacity check, with the number of curve points and the heap allocations
// (none) of a curve; in oblique bending, one Mx-My curve (from 72 directions)
// and one utilization by the ray method.
#include "capacity/Capacity.h"
#include "capacity/Oblique.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {
using namespace capacity;

// The initial column of the window: 20 x 50, d' 4.125, 2 x 4 bars of
// 12.5 mm, fck 20 MPa with gamma_c 1.5.
CapacitySection initialColumn(SteelLaw law) {
    CapacitySection s;
    s.b_cm = 20;
    s.h_cm = 50;
    s.dPrime_cm = 4.125;
    s.layers = 4;
    s.barsOnBase = 2;
    s.barArea_cm2 = 1.25;
    s.sigmaCd_kgfcm2 = 0.85 * 200 / 1.5;
    s.fyd_kgfcm2 = 5000 / 1.15;
    s.es_kgfcm2 = 2100000;
    s.law = law;
    return s;
}

// 100 x 100 with 20 bars on every face (20 layers).
CapacitySection largeColumn(SteelLaw law) {
    CapacitySection s = initialColumn(law);
    s.b_cm = 100;
    s.h_cm = 100;
    s.dPrime_cm = 5;
    s.layers = 20;
    s.barsOnBase = 20;
    s.barArea_cm2 = 3.15;
    return s;
}

void curve(benchmark::State& state, CapacitySection (*make)(SteelLaw), SteelLaw law) {
    const CapacitySection s = make(law);
    std::array<CurvePoint, kMaxCurvePoints> buffer;
    CurveResult r;
    for (auto _ : state) {
        r = interactionCurve(s, buffer);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::DoNotOptimize(r);
    }
    startCountingAllocations();
    interactionCurve(s, buffer);
    state.counters["allocations"] = double(stopCountingAllocations());
    state.counters["points"] = r.count;
    state.counters["within_tolerance"] = r.withinTolerance;
}

void mrd(benchmark::State& state, CapacitySection (*make)(SteelLaw), SteelLaw law) {
    const CapacitySection s = make(law);
    const AxialLimits lim = axialLimits(s);
    // A spread of axial forces over the whole range, one per iteration.
    double m = 0;
    int i = 0;
    for (auto _ : state) {
        const double n = lim.nrdMin_kgf + (lim.nrdMax_kgf - lim.nrdMin_kgf) * ((i++ % 97) + 1) / 98;
        m = mrdAtAxialForce(s, n);
        benchmark::DoNotOptimize(m);
    }
}

void momentCurveAt(benchmark::State& state, CapacitySection (*make)(SteelLaw), SteelLaw law) {
    const CapacitySection s = make(law);
    const double n = 0.35 * axialLimits(s).nrdMax_kgf;
    std::array<MomentPoint, kMaxMomentCurvePoints> buffer;
    CurveResult r;
    for (auto _ : state) {
        r = momentCurve(s, n, buffer);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::DoNotOptimize(r);
    }
    startCountingAllocations();
    momentCurve(s, n, buffer);
    state.counters["allocations"] = double(stopCountingAllocations());
    state.counters["points"] = r.count;
    state.counters["within_tolerance"] = r.withinTolerance;
}

void obliqueEta(benchmark::State& state, CapacitySection (*make)(SteelLaw), SteelLaw law) {
    const CapacitySection s = make(law);
    const AxialLimits lim = axialLimits(s);
    // A spread of axial forces and of ray directions, one per iteration.
    double eta = 0;
    int i = 0;
    for (auto _ : state) {
        const double n = lim.nrdMin_kgf + (lim.nrdMax_kgf - lim.nrdMin_kgf) * ((i % 97) + 1) / 98;
        const double a = 0.01 + 1.55 * ((i * 37) % 89) / 89.0;
        ++i;
        eta = biaxialUtilization(s, n, 1e5 * std::sin(a), 1e5 * std::cos(a)).eta;
        benchmark::DoNotOptimize(eta);
    }
}

BENCHMARK_CAPTURE(curve, initial_CA50A, initialColumn, SteelLaw::A)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(curve, initial_CA50B, initialColumn, SteelLaw::B)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(curve, large_CA50A, largeColumn, SteelLaw::A)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(mrd, initial_CA50A, initialColumn, SteelLaw::A)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(mrd, initial_CA50B, initialColumn, SteelLaw::B)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(mrd, large_CA50A, largeColumn, SteelLaw::A)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(momentCurveAt, initial_CA50A, initialColumn, SteelLaw::A)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(momentCurveAt, initial_CA50B, initialColumn, SteelLaw::B)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(momentCurveAt, large_CA50A, largeColumn, SteelLaw::A)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(obliqueEta, initial_CA50A, initialColumn, SteelLaw::A)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(obliqueEta, initial_CA50B, initialColumn, SteelLaw::B)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(obliqueEta, large_CA50A, largeColumn, SteelLaw::A)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
