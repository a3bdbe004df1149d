#include "SearchSupport.h"
#include "model/Dialogs.h"
#include "search/SolutionStore.h"

#include "detailing/AdditionalLoadFactor.h"
#include "detailing/Catalogue.h"
#include "detailing/DetailPasses.h"
#include "run/ReadInputs.h"

#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <ostream>

namespace {
struct Case {
    const char *base, *height, *nd, *md;
    int check1, check5;
    const char *aggregate, *dPrime;
};

// Automatic and typed d' (a cover fix then moves d' for the next pass), the
// same steel for the stirrups, an aggregate that
// moves the nominal cover, and sections with many layers and bars.
const Case kCases[] = {
    {"20", "50", "400", "10000", 1, 0, "1", "3"},    {"20", "50", "400", "10000", 0, 0, "3.8", "3"},
    {"20", "50", "400", "10000", 1, 1, "1", "3"},    {"40", "60", "3000", "30000", 0, 1, "1", "4"},
    {"40", "60", "3000", "30000", 1, 0, "2.5", "3"}, {"30", "30", "1500", "8000", 0, 0, "1", "4.5"},
    {"60", "80", "6000", "60000", 0, 0, "1", "2"},
};

struct Snapshot {
    DesignState s;
    FormState f;
};

// The state as the search takes it, after a calculation of the window's own
// arrangement has left its results, layers, tie marks and drawing behind.
Snapshot snapshotOf(const Case& c) {
    Snapshot x;
    FormState& f = x.f;
    f.base.text = c.base;
    f.height.text = c.height;
    f.nd.text = c.nd;
    f.md.text = c.md;
    f.setAutomaticDPrime(c.check1);
    f.setSameSteel(c.check5);
    f.otherValues.largestAggregate.text = c.aggregate;
    f.dPrime.text = c.dPrime;
    SilentDialogs ui(CoverAnswer::Fix);
    FixedTextMeasure m;
    RunContext r{x.s, f, ui, m, kComma};
    calculate(r);
    f.setSearchModeFlag(1);
    readInputs(r);
    loadBarCatalogue(r.s.det);
    return x;
}

// What a candidate run computes and decides: a value read stale from an
// earlier candidate shows in one of these.
struct Outcome {
    size_t stored;
    Flag error;
    int passes;
    double dPrime_cm, as_cm2, betaX, bar_cm, stirrupSpacing_cm, columnTies, rowTies, weight_kg;
    std::string dPrimeBox, status;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Outcome& x) {
    return o << "stored " << x.stored << " error " << int(x.error) << " passes " << x.passes
             << " d' " << x.dPrime_cm << " As " << x.as_cm2 << " BetaX " << x.betaX << " bar "
             << x.bar_cm << " s " << x.stirrupSpacing_cm << " ties " << x.columnTies << "/"
             << x.rowTies << " weight " << x.weight_kg << " d' box " << x.dPrimeBox << " status "
             << x.status;
}

Outcome runOn(DesignState& s, FormState& f) {
    SilentDialogs ui(CoverAnswer::Fix);
    FixedTextMeasure m;
    RunContext r{s, f, ui, m, kComma};
    evaluateCandidate(r);
    const auto& d = s.det;
    return {s.srch.Solutions.size(),
            s.run.ErrorFlag,
            s.run.passes,
            s.in.DPrime,
            s.res.AsTheoretical,
            s.an.BetaX,
            d.BarDiameter,
            d.StirrupSpacing,
            d.ColumnTieCount,
            d.RowTieCount,
            d.SteelWeight,
            f.dPrime.text,
            f.status.text};
}
} // namespace

// One state reused for candidate after candidate runs each as a fresh copy
// of the snapshot would, in orders where a candidate follows others with
// more layers, more bars on the base faces or a thicker stirrup than its own.
TEST(CandidateReset, ReusedStateRunsAsAFreshCopy) {
    for (const auto& c : kCases) {
        const Snapshot x = snapshotOf(c);
        const CandidateGrid grid = CandidateGrid::of(x.s);
        const long long n = grid.count();
        ASSERT_GT(n, 0) << c.base;
        long long stride = 7;
        while (std::gcd(stride, n) != 1) stride += 2;
        const std::function<long long(long long)> orders[] = {
            [n](long long k) { return n - 1 - k; },
            [n, stride](long long k) { return k * stride % n; },
        };
        for (size_t o = 0; o < std::size(orders); ++o) {
            DesignState s = x.s;
            FormState f = x.f;
            long long admissible = 0;
            for (long long k = 0; k < n; ++k) {
                const Arrangement a = grid.at(orders[o](k));
                resetForCandidate(s, x.s, a);
                DesignState fresh = x.s;
                FormState freshForm = x.f;
                setCandidate(fresh, a);
                const Outcome reused = runOn(s, f);
                ASSERT_EQ(reused, runOn(fresh, freshForm))
                    << c.base << " x " << c.height << " check1 " << c.check1 << " order " << o
                    << " nY " << a.BarsOnHeight << " nX " << a.BarsOnBase << " stirrup "
                    << a.stirrupIndex;
                admissible += static_cast<long long>(reused.stored);
            }
            EXPECT_GT(admissible, 0) << c.base << " x " << c.height;
        }
    }
}
