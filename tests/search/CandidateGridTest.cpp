#include "SearchSupport.h"

#include <gtest/gtest.h>

TEST(CandidateGrid, HeightOutermostThenBaseThenStirrup) {
    const CandidateGrid g{3, 4, 2};
    ASSERT_EQ(g.count(), 2 * 3 * 2);
    std::vector<std::tuple<int, double, int>> seen;
    for (long long i = 0; i < g.count(); ++i) {
        const Arrangement a = g.at(i);
        seen.emplace_back(a.BarsOnHeight, a.BarsOnBase, a.stirrupIndex);
    }
    const std::vector<std::tuple<int, double, int>> expected = {
        {2, 2, 1}, {2, 2, 2}, {2, 3, 1}, {2, 3, 2}, {2, 4, 1}, {2, 4, 2},
        {3, 2, 1}, {3, 2, 2}, {3, 3, 1}, {3, 3, 2}, {3, 4, 1}, {3, 4, 2},
    };
    EXPECT_EQ(seen, expected);
}

TEST(CandidateGrid, BoundsFromTheDesignState) {
    struct Case {
        double maxHeight;
        int16_t maxBase;
        float maxStirrup;
        long long count;
    } cases[] = {
        {9, 4, 4, 8 * 3 * 4}, // the initial inputs
        {2, 2, 1, 1},         // one candidate
        {2, 2, 0, 0},         // no stirrup allowed: nothing to try
        // The analysis keeps 500 layers; a larger section is cut there
        // instead of writing past its arrays.
        {900, 700, 4, 499LL * 499 * 4},
    };
    for (const auto& c : cases) {
        DesignState s;
        s.in.MaxBarsOnHeight = c.maxHeight;
        s.in.MaxBarsOnBase = c.maxBase;
        s.det.MaxStirrupIndex = c.maxStirrup;
        EXPECT_EQ(CandidateGrid::of(s).count(), c.count) << c.maxHeight;
    }
}
