#include "SearchSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
Solution sol(double w, double nx, int16_t ny, double k, double d = 1.25) {
    return Solution{w, nx, ny, k, d};
}

void sortThese(ColumnRun& x, std::vector<Solution> v) {
    x.s.srch.Solutions = v;
    x.s.srch.SolutionCount = int(v.size());
    sortSolutionsByWeight(x.r);
}
} // namespace

TEST(SolutionSort, AscendingByWeightEqualWeightsInDiscoveryOrder) {
    ColumnRun x;
    sortThese(x, {sol(3, 2, 2, 1), sol(1, 3, 2, 1), sol(3, 2, 2, 2), sol(1, 4, 2, 1),
                  sol(2, 2, 3, 1), sol(1, 2, 3, 4)});
    const auto& v = x.s.srch.SortedSolutions;
    ASSERT_EQ(v.size(), 6u);
    const std::vector<std::pair<double, double>> expected = {{1, 3}, {1, 4}, {1, 2},
                                                             {2, 2}, {3, 2}, {3, 2}};
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].Weight, expected[i].first) << i;
        EXPECT_EQ(v[i].BarsOnBase, expected[i].second) << i;
    }
    EXPECT_EQ(v[4].StirrupCatalogIndex, 1);
    EXPECT_EQ(v[5].StirrupCatalogIndex, 2);
}

// A weight that is not a number has no order; the records then land where
// the insertion sort puts them, nothing is lost and nothing is duplicated.
TEST(SolutionSort, NotANumberWeightKeepsEveryRecord) {
    ColumnRun x;
    const double nan = std::nan("");
    sortThese(x, {sol(2, 2, 2, 1), sol(nan, 3, 2, 1), sol(1, 4, 2, 1)});
    const auto& v = x.s.srch.SortedSolutions;
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].BarsOnBase, 4);
    EXPECT_EQ(v[1].BarsOnBase, 2);
    EXPECT_EQ(v[2].BarsOnBase, 3);
}

TEST(AlternativesTable, RowsAsShownWithTheLocaleSeparator) {
    ColumnRun x;
    const double diameters_cm[] = {1.0, 1.25, 1.6, 2.0, 2.25, 2.5, 3.2, 4.0};
    std::vector<Solution> v;
    for (int i = 0; i < 8; ++i)
        v.push_back(sol(10.005 + i, 2 + i, int16_t(3 + i), 1 + i % 4, diameters_cm[i]));
    sortThese(x, v);
    fillAlternativesTable(x.r);
    const auto& rows = x.f.alternatives.rows;
    const char* bars[] = {"10", "12,5", "16", "20", "22,5", "25", "32", "40"};
    const char* stirrups[] = {"5", "6.3", "8", "10"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(rows[i].radioVisible) << i;
        EXPECT_EQ(rows[i].nX, std::to_string(2 + i));
        EXPECT_EQ(rows[i].nY, std::to_string(3 + i));
        EXPECT_EQ(rows[i].stirrup, stirrups[i % 4]);
        EXPECT_EQ(rows[i].bar, bars[i]);
    }
    EXPECT_EQ(rows[0].weight, "10,01");
    EXPECT_EQ(rows[7].weight, "17,01");
    for (int i = 8; i < kAlternativeRows; ++i) {
        EXPECT_FALSE(rows[i].radioVisible) << i;
        EXPECT_EQ(rows[i].weight, "") << i;
    }
}

TEST(AlternativesTable, KeepsTheFortyLightest) {
    ColumnRun x;
    std::vector<Solution> v;
    for (int i = 0; i < 57; ++i) v.push_back(sol(100 - i, 2, 2, 1));
    sortThese(x, v);
    fillAlternativesTable(x.r);
    EXPECT_EQ(x.s.srch.SolutionCount, 40);
    EXPECT_EQ(x.f.alternatives.rows[0].weight, "44,00");
    EXPECT_EQ(x.f.alternatives.rows[39].weight, "83,00");
    EXPECT_TRUE(x.f.alternatives.rows[39].radioVisible);
}
