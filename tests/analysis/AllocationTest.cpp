// The searches run once per candidate of the solution search; they work on
// the fixed layer arrays and the fields of the state and allocate nothing.
#include "AnalysisRun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

// Out of line, so that the compiler does not pair a new-expression with free.
[[gnu::noinline]] void release(void* p) noexcept {
    std::free(p);
}
} // namespace

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}

namespace {
struct AllocationCase {
    const char* name;
    SectionInputs section;
};

class NoAllocation : public testing::TestWithParam<AllocationCase> {};

TEST_P(NoAllocation, InTheZoneAndSteelRatioProcedures) {
    AnalysisRun a;
    a.prepare(GetParam().section);
    allocations = 0;
    counting = true;
    a.analyse();
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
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
    allocations = 0;
    counting = true;
    auto* p = new double(1);
    counting = false;
    delete p;
    EXPECT_EQ(allocations.load(), 1);
}
} // namespace
