// A column so long that its steel weight overflows has no admissible
// arrangement: the search stores none, so no "inf" is sorted or offered.
#include "SearchSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

TEST(FiniteWeights, SearchStoresNoOverflowingWeight) {
    ColumnRun x;
    x.f.length.text = "1" + std::string(308, '0'); // 1e308 cm
    search(x);
    EXPECT_EQ(x.s.srch.SolutionCount, 0);
    for (const auto& sol : x.s.srch.Solutions) EXPECT_TRUE(std::isfinite(sol.Weight));
    EXPECT_EQ(x.f.status.text, "erro");
}
