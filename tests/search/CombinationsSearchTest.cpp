// The search with several load combinations admits only an arrangement that
// holds every point of every row, and applies the lightest of them.
#include "SearchSupport.h"

#include "run/CapacityCheck.h"
#include "run/DesignPoints.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Adding a row that bends the column in the direction of the Base changes the
// lightest arrangement; the search applies one that holds every point of both
// rows, and no candidate calculated on its own is admissible and lighter.
TEST(CombinationsRun, SearchFindsTheLightestThatHoldsEveryRow) {
    ColumnRun alone;
    search(alone);
    ASSERT_EQ(alone.f.status.text, "Ok");

    const auto column = [](FormState& f) {
        f.combinations.more = {{"Vento", "300", "2000", "6000"}};
    };
    ColumnRun x;
    column(x.f);
    search(x);
    ASSERT_EQ(x.f.status.text, "Ok");
    EXPECT_TRUE(x.s.verdict.resists);
    EXPECT_GT(x.s.det.SteelWeight, alone.s.det.SteelWeight);
    EXPECT_NE(x.f.barsAlongBase.text + " x " + x.f.barsAlongHeight.text,
              alone.f.barsAlongBase.text + " x " + alone.f.barsAlongHeight.text);
    const VerdictState& v = x.s.verdict;
    EXPECT_EQ(combinationNameOf(x.s.in, v.points[std::size_t(v.governing)].combination), "Vento");
    // The alternatives table names the governing η and combination of each row.
    EXPECT_EQ(x.f.alternatives.rows[0].combination, "Vento");
    EXPECT_EQ(x.f.alternatives.rows[0].eta,
              utilizationText(v.points[std::size_t(v.governing)].eta, kComma));
    EXPECT_EQ(alone.f.alternatives.rows[0].combination, "C1");

    // The lightest of one row does not hold the second.
    ColumnRun first;
    first.f = alone.f;
    column(first.f);
    calculate(first.r);
    EXPECT_GT(first.s.det.SteelWeight, alone.s.det.SteelWeight + 1e-9)
        << "the same bars need more steel for the second row";

    const double weight = x.s.det.SteelWeight;
    int admissible = 0;
    for (int nY = 2; nY <= 8; ++nY)
        for (int nX = 2; nX <= 3; ++nX)
            for (const char* stirrup : {"5 mm", "6.3 mm (1/4'')"}) {
                ColumnRun one;
                column(one.f);
                one.f.barsAlongBase.text = std::to_string(nX);
                one.f.barsAlongHeight.text = std::to_string(nY);
                one.f.setStirrupPreset(true);
                one.f.presetStirrupDiameter = stirrup;
                calculate(one.r);
                if (one.f.status.text != "Ok") continue;
                ++admissible;
                EXPECT_TRUE(one.s.verdict.resists);
                EXPECT_GE(one.s.det.SteelWeight, weight - 1e-9)
                    << nX << " x " << nY << " " << stirrup;
            }
    EXPECT_GT(admissible, 0);
}

} // namespace
