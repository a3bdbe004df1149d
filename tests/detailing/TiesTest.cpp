#include "detailing/Ties.h"
#include "DetailingFixture.h"
#include "detailing/BarSpacing.h"
#include "detailing/SteelWeight.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<int> tied(const TieFlags& f, int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i)
        if (f[i] == Flag::Yes) v.push_back(i);
    return v;
}

// Spacings for a stirrup of 5 mm (reach 20 φt = 10 cm).
constexpr double kFar = 10.5; // s > 10: every inner bar
constexpr double kOne = 6;    // s <= 10 < 2s: table B6
constexpr double kTwo = 5;    // 2s <= 10: table B10
} // namespace

TEST(MarkTies, WorkedPatternsOfBothTables) {
    struct Case {
        int n;
        double spacing;
        std::vector<int> tied;
    } cases[] = {
        {7, kTwo, {4}},
        {8, kTwo, {4}},
        {12, kTwo, {4, 8}},
        {13, kTwo, {5, 9}},
        {16, kTwo, {6, 11}},
        {22, kTwo, {6, 9, 13, 17}},
        {23, kTwo, {6, 10, 14, 18}}, // row 3 of B10: the middle bar 12 is marked "no tie"
        {5, kOne, {3}},
        {8, kOne, {4, 5}},
        {9, kOne, {4, 6}},
        {10, kOne, {4, 7}},
        {6, kOne, {3}},
        {7, kOne, {4}},
        {11, kOne, {4, 6, 8}},
        {17, kTwo, {6, 9, 12}},
        {20, kTwo, {6, 10, 15}},
        {4, kFar, {2, 3}},
        {2, kFar, {}},
        {6, kTwo, {}},
        {4, kOne, {}},
        {4, 10, {}}, // exactly 20 φt is not above the reach
        {5, 10, {3}},
    };
    for (const auto& c : cases) {
        TieFlags f{};
        int16_t middle = 0;
        const double count = markTies(f, c.n, c.spacing, 0.5, middle);
        EXPECT_EQ(tied(f, c.n), c.tied) << "n = " << c.n << ", s = " << c.spacing;
        EXPECT_EQ(count, static_cast<double>(c.tied.size()));
        EXPECT_EQ(middle, static_cast<int16_t>((c.n + 1) / 2));
    }
}

TEST(MarkTies, SpacingExactlyAtTheReachInBinaryGetsNoTie) {
    // (16.1 - 2 x 3.05) / 1 is 10.000000000000002 in binary: still exactly
    // 20 stirrup diameters of 5 mm, which needs no tie.
    TieFlags f{};
    int16_t middle = 0;
    const double spacing = axisSpacing(16.1, 3.05, 2);
    ASSERT_GT(spacing, 10.0);
    EXPECT_EQ(markTies(f, 4, spacing, 0.5, middle), 0);
}

TEST(MarkTies, MiddleBarMarksOfTableB10) {
    // r = 2..6 mark the middle bar No, r = 3 and 4 of B6 leave it alone.
    TieFlags f{};
    int16_t m = 0;
    f[6] = Flag::Yes;
    markTies(f, 12, kTwo, 0.5, m);
    EXPECT_EQ(f[6], Flag::No);
    TieFlags g{};
    markTies(g, 9, kOne, 0.5, m);
    EXPECT_EQ(g[5], Flag::Unset);
}

TEST(MarkTies, OnlyPositionsOneToNAreRewritten) {
    TieFlags f{};
    int16_t m = 0;
    f[5] = Flag::Yes;
    markTies(f, 4, kFar, 0.5, m);
    EXPECT_EQ(f[5], Flag::Yes);
    EXPECT_EQ(f[1], Flag::Unset);
    EXPECT_EQ(f[4], Flag::Unset);
}

TEST(SupplementaryTies, BothDirectionsFromTheSection) {
    Bench b; // 20 x 50, 2 x 4 bars, d' 4.125, 5 mm stirrups
    tieBaseFaceBars(b.ready());
    tieHeightFaceBars(b.ready());
    EXPECT_EQ(b.s.det.ColumnTieCount, 0);
    EXPECT_EQ(b.s.det.RowTieCount, 2.0f);
    EXPECT_EQ(b.s.det.RowTieFlag[2], Flag::Yes);
    EXPECT_EQ(b.s.det.RowTieFlag[3], Flag::Yes);
    EXPECT_DOUBLE_EQ(b.s.det.AxisSpacingHeight, (50 - 8.25) / 3);
    EXPECT_EQ(b.s.det.MiddleRow, 2);
    EXPECT_EQ(b.s.det.MiddleColumn, 1);
}

TEST(SteelWeight, BarsStirrupsAndTies) {
    Bench b;
    auto& d = b.s.det;
    d.StirrupWidth = 14;
    d.StirrupHeight = 44;
    d.StirrupLength = 130;
    d.StirrupCount = 21;
    d.TieHookLength = 10;
    tieBaseFaceBars(b.ready());
    tieHeightFaceBars(b.ready());
    steelWeight(b.ready());
    EXPECT_DOUBLE_EQ(d.RowTieLength, 2 * (14 + 10 + 1));
    EXPECT_DOUBLE_EQ(d.ColumnTieLength, 0);
    EXPECT_DOUBLE_EQ(d.StirrupSetLength, 180);
    EXPECT_NEAR(d.SteelWeight, 24 + 21 * 1.8 * 0.16, 1e-12);

    // 25 mm bars add Int(2.5 + 0.5) = 3 cm to each tie.
    b.setBar(9);
    steelWeight(b.ready());
    EXPECT_DOUBLE_EQ(d.RowTieLength, 2 * (14 + 10 + 3));
    EXPECT_NEAR(d.SteelWeight, 8 * 4.0 * 3 + 21 * 1.84 * 0.16, 1e-12);

    // Without ties the set is the stirrup alone.
    b.s.in.BarsOnHeight = 2;
    b.s.lay.TotalBars = 4;
    tieHeightFaceBars(b.ready());
    steelWeight(b.ready());
    EXPECT_EQ(d.RowTieCount, 0.0f);
    EXPECT_DOUBLE_EQ(d.StirrupSetLength, 130);
    EXPECT_NEAR(d.SteelWeight, 4 * 4.0 * 3 + 21 * 1.3 * 0.16, 1e-12);
}
