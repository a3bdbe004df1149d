/*
 * Compares the search with a plain reference: three nested loops that run the candidates one after
 * another on a single state and form. Both start from the same typed inputs, and their stored
 * solutions must agree record by record, in the same order. The cases vary the section, the
 * forces, the d' settings and the aggregate.
 */
#include "SearchSupport.h"
#include "model/Dialogs.h"
#include "search/SolutionStore.h"

#include "detailing/AdditionalLoadFactor.h"
#include "detailing/Catalogue.h"
#include "detailing/DetailPasses.h"
#include "run/ReadInputs.h"

#include <gtest/gtest.h>

namespace {
// The enumeration as one loop on one state, each candidate starting from the
// d' the engineer typed: what the search over copies must reproduce.
std::vector<Solution> literalEnumeration(FormState f, CoverAnswer aggregate) {
    // The form is taken by value, so the changes made to it during the enumeration do not reach
    // the caller's copy.
    DesignState s;
    SilentDialogs ui(aggregate);
    FixedTextMeasure m;
    RunContext r{s, f, ui, m, kComma};
    const std::string typedDPrime = f.dPrime.text;
    f.setSearchModeFlag(1);
    readInputs(r);
    loadBarCatalogue(r.s.det);
    // The bounds are read once, before the loops, so nothing a candidate run does to the shared
    // state can change how many candidates are tried.
    const double maxH = s.in.MaxBarsOnHeight;
    const int16_t maxB = s.in.MaxBarsOnBase;
    const double maxK = s.det.MaxStirrupIndex;
    // The state's own fields serve as loop counters, which is how evaluateCandidate learns its
    // arrangement. The nesting fixes the order of the records: height outermost, then base, then
    // stirrup.
    for (s.in.BarsOnHeight = 2; s.in.BarsOnHeight <= maxH; ++s.in.BarsOnHeight)
        for (s.in.BarsOnBase = 2; s.in.BarsOnBase <= maxB; ++s.in.BarsOnBase)
            for (s.srch.SearchStirrupIndex = 1; s.srch.SearchStirrupIndex <= maxK;
                 ++s.srch.SearchStirrupIndex) {
                const int k = int(s.srch.SearchStirrupIndex);
                s.det.StirrupDiameter = s.det.CatalogDiameter[k];
                s.det.StirrupMass = s.det.CatalogMass[k];
                // A candidate run can rewrite the d' box when it fixes the cover. Without this
                // line the next candidate would start from the d' of the one before.
                f.dPrime.text = typedDPrime;
                evaluateCandidate(r);
            }
    return s.srch.Solutions;
}

struct Case {
    const char *base, *height, *nd, *md;
    int check1, check5;
    const char *aggregate, *dPrime;
};
} // namespace

TEST(LiteralEnumeration, SearchOverCopiesFindsTheSameList) {
    const Case cases[] = {
        {"20", "50", "400", "10000", 1, 0, "1", "3"},
        {"20", "50", "400", "10000", 0, 0, "3.8", "3"},
        {"20", "50", "400", "10000", 1, 1, "1", "3"},
        {"40", "60", "3000", "30000", 0, 1, "1", "4"},
        {"40", "60", "3000", "30000", 1, 0, "2.5", "3"},
        {"30", "30", "1500", "8000", 0, 0, "1", "4.5"},
    };
    for (const auto& c : cases) {
        ColumnRun x;
        x.f.base.text = c.base;
        x.f.height.text = c.height;
        x.f.nd.text = c.nd;
        x.f.md.text = c.md;
        x.f.setAutomaticDPrime(c.check1);
        x.f.setSameSteel(c.check5);
        x.f.otherValues.largestAggregate.text = c.aggregate;
        x.f.dPrime.text = std::string(c.dPrime);
        // Copied before the search, which writes the arrangement it applies into the form; the
        // reference has to start from the inputs as typed.
        const FormState typed = x.f;
        search(x);
        const auto expected = literalEnumeration(typed, CoverAnswer::Fix);
        const auto& got = x.s.srch.Solutions;
        // Stops here when the sizes differ, since the loop below indexes both lists with the same
        // i.
        ASSERT_EQ(got.size(), expected.size()) << c.base << " " << c.check1 << c.check5;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(sameSolution(got[i], expected[i])) << c.base << " record " << i;
    }
}
