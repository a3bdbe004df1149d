// The searches run once per candidate of the solution search; they work on
// the fixed layer arrays and the fields of the state and allocate nothing.
#include "AnalysisRun.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {
struct AllocationCase {
    const char* name;
    SectionInputs section;
};

class NoAllocation : public testing::TestWithParam<AllocationCase> {};

TEST_P(NoAllocation, InTheZoneAndSteelRatioProcedures) {
    AnalysisRun a;
    a.prepare(GetParam().section);
    startCountingAllocations();
    a.analyse();
    EXPECT_EQ(stopCountingAllocations(), 0);
    EXPECT_FALSE(a.s.anOutcome.Failed);
}

SectionInputs large(double nu, double mu) {
    SectionInputs in = referenceSection();
    in.Base = 100;
    in.Height = 100;
    in.DPrime = 5;
    in.BarsOnBase = 20;
    in.BarsOnHeight = 20;
    return withNuMu(in, nu, mu);
}

INSTANTIATE_TEST_SUITE_P(
    EveryZone, NoAllocation,
    testing::Values(AllocationCase{"initial", SectionInputs{}},
                    AllocationCase{"zone_A", withNuMu(referenceSection(), 1.3, 0.1)},
                    AllocationCase{"zone_E", withNuMu(referenceSection(), -0.15, 0.03)},
                    AllocationCase{"zone_C_fallback", withNuMu(referenceSection(), 0.9, 0.3)},
                    AllocationCase{"zone_O", withNuMu(referenceSection(), 0.5, 0.01)},
                    AllocationCase{"large_C", large(0.6, 0.3)},
                    AllocationCase{"large_A", large(1.2, 0.05)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NoAllocation, CounterSeesAnAllocation) {
    startCountingAllocations();
    // Through a volatile pointer, so the pair of new and delete is not elided.
    double* volatile p = new double(1);
    const long n = stopCountingAllocations();
    delete p;
    EXPECT_EQ(n, 1);
}
} // namespace
