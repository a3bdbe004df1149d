#include "SearchSupport.h"
#include "search/SolutionStore.h"

#include <gtest/gtest.h>

namespace {
std::optional<double> constant(const Arrangement&) {
    return 5.0;
}
} // namespace

TEST(ArrangementSearch, OneCandidateOnly) {
    ColumnRun x(Column().base(12).height(12));
    x.f.otherValues.largestStirrup = "5 mm";
    x.f.presetStirrupDiameter = "8 mm (5/16'')";
    std::vector<Arrangement> tried;
    const auto summary = search(
        x,
        [&](::RunContext& r) {
            tried.push_back(arrangementOf(r));
            storeWith([](const Arrangement&) { return 7.0; })(r);
        },
        1);
    EXPECT_EQ(summary.candidates, 1);
    ASSERT_EQ(tried.size(), 1u);
    EXPECT_EQ(tried[0].BarsOnHeight, 2);
    EXPECT_EQ(tried[0].BarsOnBase, 2);
    EXPECT_EQ(tried[0].stirrupIndex, 1);

    const auto& row = x.f.alternatives.rows[0];
    EXPECT_EQ(row.weight, "7,00");
    EXPECT_EQ(row.nX, "2");
    EXPECT_EQ(row.nY, "2");
    EXPECT_EQ(row.stirrup, "5");
    EXPECT_EQ(row.bar, "12,5");
    EXPECT_TRUE(row.radioVisible);
    for (int i = 1; i < kAlternativeRows; ++i) EXPECT_FALSE(x.f.alternatives.rows[i].radioVisible);
    EXPECT_EQ(x.s.srch.SolutionCount, 1);
    EXPECT_EQ(x.s.srch.CurrentSolution, 1);
    EXPECT_EQ(x.f.barsAlongBase.text, "2");
    EXPECT_EQ(x.f.barsAlongHeight.text, "2");
    EXPECT_EQ(x.f.presetStirrupDiameter, "5 mm");
    EXPECT_TRUE(x.f.stirrupPreset.value);
    EXPECT_FALSE(x.f.stirrupCheapest.value);
    EXPECT_EQ(x.f.searchModeFlag.value, 0);
    EXPECT_TRUE(x.f.nextSolutionVisible && x.f.previousSolutionVisible &&
                x.f.otherSolutionsVisible);
    EXPECT_TRUE(x.f.currentSolution.visible);
    EXPECT_EQ(x.f.alternatives.selected, 1);
}

TEST(ArrangementSearch, EqualWeightsKeepDiscoveryOrder) {
    ColumnRun x;
    search(x, storeWith(constant));
    const auto& rows = x.f.alternatives.rows;
    // Fewer bars on the height faces first, then on the base faces, then the
    // smaller stirrup.
    const char* expected[][3] = {
        {"2", "2", "5"}, {"2", "2", "6.3"}, {"2", "2", "8"}, {"2", "2", "10"}, {"3", "2", "5"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i].nX, expected[i][0]) << i;
        EXPECT_EQ(rows[i].nY, expected[i][1]) << i;
        EXPECT_EQ(rows[i].stirrup, expected[i][2]) << i;
    }

    // Two lightest of equal weight: the one found first is row 1.
    ColumnRun y;
    search(y, storeWith([](const Arrangement& a) -> std::optional<double> {
               if (a.stirrupIndex != 1) return std::nullopt;
               if (a.BarsOnHeight == 3 && a.BarsOnBase == 2) return 1.0;
               if (a.BarsOnHeight == 2 && a.BarsOnBase == 3) return 1.0;
               return 2.0;
           }));
    EXPECT_EQ(y.f.alternatives.rows[0].nX, "3");
    EXPECT_EQ(y.f.alternatives.rows[0].nY, "2");
    EXPECT_EQ(y.f.alternatives.rows[1].nX, "2");
    EXPECT_EQ(y.f.alternatives.rows[1].nY, "3");
    EXPECT_EQ(y.f.barsAlongBase.text, "3");
    EXPECT_EQ(y.f.barsAlongHeight.text, "2");
}

TEST(ArrangementSearch, MoreThanFortyAdmissibleShowsTheFortyLightest) {
    ColumnRun x;
    // The initial inputs give 96 candidates; the heavier the earlier found.
    const auto summary =
        search(x, storeWith([](const Arrangement& a) {
                   return 1000.0 - 100 * a.BarsOnHeight - 10 * a.BarsOnBase - a.stirrupIndex;
               }));
    EXPECT_EQ(summary.candidates, 96);
    EXPECT_EQ(x.s.srch.Solutions.size(), 96u);
    EXPECT_EQ(x.s.srch.SolutionCount, 40);
    const auto& rows = x.f.alternatives.rows;
    for (int i = 0; i < kAlternativeRows; ++i) EXPECT_TRUE(rows[i].radioVisible) << i;
    EXPECT_EQ(rows[0].weight, "56,00"); // 9 on the height, 4 on the base, 10 mm
    EXPECT_EQ(rows[0].nX, "4");
    EXPECT_EQ(rows[0].nY, "9");
    EXPECT_EQ(rows[0].stirrup, "10");
    EXPECT_EQ(x.f.presetStirrupDiameter, "10 mm (3/8'')");
    for (int i = 1; i < kAlternativeRows; ++i)
        EXPECT_LT(x.s.srch.SortedSolutions[i - 1].Weight, x.s.srch.SortedSolutions[i].Weight);
}

// The grid of bar counts follows from the d' of the box; out of range it
// would enumerate up to a million candidates of nothing.
TEST(ArrangementSearch, DPrimeOutOfRangeEndsBeforeTheEnumeration) {
    for (const char* dPrime : {"0", "-32768", "10"}) {
        SCOPED_TRACE(dPrime);
        ColumnRun x;
        x.f.setAutomaticDPrime(0);
        x.f.dPrime.text = dPrime;
        const auto summary = search(x);
        EXPECT_EQ(summary.candidates, 0);
        ASSERT_EQ(x.ui.messages.size(), 1u);
        EXPECT_EQ(x.ui.messages[0].text.rfind("d' = ", 0), 0u) << x.ui.messages[0].text;
        EXPECT_EQ(x.f.status.text, "erro");
        EXPECT_EQ(x.s.srch.SolutionCount, 0);
    }
}

TEST(ArrangementSearch, NoAdmissibleArrangement) {
    // A moment no bar of the catalogue can carry in a 20 x 50 section.
    ColumnRun x(Column().md(500000));
    x.f.resultSteelTheoretical.text = "6,57";
    x.f.status.text = "Ok";
    const auto summary = search(x);
    EXPECT_GT(summary.candidates, 0);
    ASSERT_EQ(x.ui.messages.size(), 1u);
    EXPECT_EQ(x.ui.messages[0].text, kNoArrangement);
    EXPECT_EQ(x.ui.messages[0].item, "");
    EXPECT_EQ(x.f.status.text, "erro");
    EXPECT_EQ(x.f.statusBackColour, kRed);
    EXPECT_EQ(x.f.resultSteelTheoretical.text, "");
    EXPECT_TRUE(x.s.drw.sketch.lines.empty());
    EXPECT_EQ(x.f.searchModeFlag.value, 0);
    EXPECT_EQ(x.s.srch.SolutionCount, 0);
    EXPECT_FALSE(x.f.nextSolutionVisible || x.f.previousSolutionVisible ||
                 x.f.otherSolutionsVisible);
    EXPECT_FALSE(x.f.currentSolution.visible);
    EXPECT_FALSE(x.f.alternatives.rows[0].radioVisible);
    // The design fields hold the last arrangement tried; the boxes keep the
    // engineer's values.
    EXPECT_EQ(x.s.in.BarsOnHeight, x.s.in.MaxBarsOnHeight);
    EXPECT_EQ(x.s.in.BarsOnBase, x.s.in.MaxBarsOnBase);
    EXPECT_EQ(x.f.barsAlongBase.text, "2");
    EXPECT_EQ(x.f.dPrime.text, "3");
}

TEST(ArrangementSearch, InputErrorEndsBeforeTheEnumeration) {
    ColumnRun x(Column().fck(0));
    int runs = 0;
    const auto summary = search(x, [&](::RunContext&) { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(summary.candidates, 0);
    ASSERT_EQ(x.ui.messages.size(), 1u);
    EXPECT_EQ(x.ui.messages[0].text, "Fck deve ser diferente de zero");
    EXPECT_EQ(x.f.status.text, "erro");
    EXPECT_EQ(x.f.searchModeFlag.value, 0);
}

// The counts of the boxes play no part: the enumeration sets them.
TEST(ArrangementSearch, BarCountsOfTheBoxesDoNotStopTheSearch) {
    ColumnRun x;
    x.f.barsAlongBase.text = "1";
    search(x, storeWith(constant));
    for (const auto& m : x.ui.messages)
        EXPECT_EQ(m.text.find("número de barras"), std::string::npos);
    EXPECT_EQ(x.s.srch.SolutionCount, 40);
    EXPECT_EQ(x.f.barsAlongBase.text, "2");
}

// A Base typed as 2 cm or less gives no room at all by the capacity rule, a
// Base just above it room for fewer than are found; the lists grow as
// arrangements are found.
TEST(ArrangementSearch, ListsGrowBeyondTheirCapacity) {
    struct Case {
        const char *base, *height;
        size_t found;
    } cases[] = {
        {"1", "50", 1 * 8 * 4},    // capacity below 1
        {"2", "50", 1 * 8 * 4},    // capacity 0
        {"2.1", "60", 1 * 10 * 4}, // capacity 21
    };
    for (const auto& c : cases) {
        ColumnRun x;
        x.f.base.text = c.base;
        x.f.height.text = c.height;
        search(x, storeWith(constant));
        EXPECT_EQ(x.f.base.text, "12") << c.base;
        EXPECT_EQ(x.s.srch.Solutions.size(), c.found) << c.base;
        EXPECT_EQ(x.s.srch.SolutionCount, int(c.found)) << c.base;
        EXPECT_TRUE(x.f.nextSolutionVisible) << c.base;
    }
}

// The search runs the calculation once more for the lightest, as a normal
// run: its weight is the one the table lists.
TEST(ArrangementSearch, InitialInputsApplyTheLightest) {
    ColumnRun x;
    const auto summary = search(x);
    EXPECT_EQ(summary.candidates, 96);
    ASSERT_GT(x.s.srch.SolutionCount, 0);
    EXPECT_EQ(x.f.status.text, "Ok");
    EXPECT_EQ(x.f.currentSolution.text, "1");
    EXPECT_TRUE(x.f.currentSolution.visible);
    EXPECT_EQ(x.f.alternatives.rows[0].weight, x.f.resultSteelWeight.text);
    EXPECT_EQ(x.f.barsAlongBase.text, x.f.alternatives.rows[0].nX);
    EXPECT_EQ(x.f.barsAlongHeight.text, x.f.alternatives.rows[0].nY);
    EXPECT_TRUE(x.ui.messages.empty());
    EXPECT_FALSE(x.f.columnPictureVisible);
}

// Each candidate gets silent dialogs of its own: nothing reaches the
// engineer from inside the enumeration.
TEST(ArrangementSearch, NoDialogFromInsideTheEnumeration) {
    ColumnRun x;
    x.f.setAutomaticDPrime(0);
    x.f.otherValues.largestAggregate.text = "3.8";
    bool reached = false;
    search(
        x,
        [&](::RunContext& r) {
            if (&r.ui == &x.ui) reached = true;
            evaluateCandidate(r);
        },
        1);
    EXPECT_FALSE(reached);
}

// The second-order question is never asked for a candidate: it comes once,
// after the lightest arrangement is applied by a normal run.
TEST(Command8, SecondOrderQuestionOnlyAfterTheLightestIsApplied) {
    ColumnRun x;
    x.f.md.text = "0"; // the minimum moment is asked for, not designed for
    x.f.secondOrder.minimumMoment.value = 0;
    x.f.secondOrder.verify.value = 1;
    const auto summary = search(x);
    EXPECT_EQ(summary.candidates, 96);
    EXPECT_EQ(x.ui.requiredMomentInSearchMode, std::vector<bool>{false});
    EXPECT_TRUE(x.s.secondOrder.result.enabled);
    EXPECT_EQ(x.f.md.text, "0");
}
