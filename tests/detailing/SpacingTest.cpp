/*
 * Checks the gaps between neighbouring bars on both faces against a least clear gap and a greatest
 * distance between axes. checkBarSpacing stores the gaps and limits in s.det, records four
 * verdicts in s.verdict and reports through the channel given. The tests cover the choice of
 * limits, a gap on the limit, the order and wording of the messages, and the silent channel.
 */
#include "DetailingFixture.h"
#include "detailing/BarSpacing.h"
#include "detailing/SilentTwins.h"

#include <gtest/gtest.h>

// The clear gap takes four bar diameters or 2.4 times the aggregate, whichever is larger: 10
// against 4.56 for 2.5 cm bars, but 4 against 4.56 for 1.0 cm bars. The axis limit is twice the
// smaller dimension and at most 40, so 19.5 gives 39 and 25 gives 40 instead of 50.
TEST(BarSpacing, ClearAndAxisLimitsWithTheirWords) {
    struct Case {
        double smaller, bar, aggregate;
        double minFree, maxAxis;
    } cases[] = {
        {20, 2.5, 1.9, 10, 40},                // 4 x 2.5 is not below 4.56
        {19.5, 1.0, 1.9, 2 * (1.2 * 1.9), 39}, // 4 < 4.56
        {25, 1.0, 1.0, 4, 40},
    };
    for (const auto& c : cases) {
        Bench b;
        b.s.det.SmallerDimension = c.smaller;
        b.s.det.BarDiameter = c.bar;
        b.s.in.MaxAggregate = c.aggregate;
        checkBarSpacing(b.ready(), b.told);
        EXPECT_DOUBLE_EQ(b.s.det.MinFreeSpacing, c.minFree);
        EXPECT_DOUBLE_EQ(b.s.det.MaxAxisSpacing, c.maxAxis);
        // The verdicts name the limit each check was held to.
        EXPECT_DOUBLE_EQ(b.s.verdict.rules[Rule::ClearSpacingBase].limit, c.minFree);
        EXPECT_DOUBLE_EQ(b.s.verdict.rules[Rule::AxisSpacingHeight].limit, c.maxAxis);
    }
}

TEST(BarSpacing, TwoBarsOnTheBaseSpanTheCornersAndPass) {
    Bench b;
    b.s.in.DPrime = 3;
    b.s.det.BarDiameter = 1;
    b.s.in.MaxAggregate = 1.9;
    checkBarSpacing(b.ready(), b.told);
    // Two bars leave one interval on the base: 20 - 2 x 3 = 14, less the 1 cm bar for the clear
    // 13. Four bars on the height share 44 cm in three.
    EXPECT_DOUBLE_EQ(b.s.det.AxisSpacingBase, 14);
    EXPECT_DOUBLE_EQ(b.s.det.FreeSpacingBase, 13);
    EXPECT_DOUBLE_EQ(b.s.det.AxisSpacingHeight, 44.0 / 3);
    EXPECT_TRUE(b.ui.calls.empty());
    EXPECT_EQ(b.s.run.ErrorFlag, Flag::No);
}

TEST(BarSpacing, ClearGapExactlyAtTheAggregateLimitPasses) {
    // (39 - 2 x 3.8) / 5 - 1.0 is 5.279999999999999 in binary, exactly the
    // 2.4 x 2.2 cm the aggregate needs: a sound column, no message.
    Bench b;
    b.s.in.Base = b.s.in.Height = 39;
    b.s.in.DPrime = 3.8;
    b.s.in.BarsOnBase = 6;
    b.s.in.BarsOnHeight = 6;
    b.s.det.SmallerDimension = 39;
    b.s.det.BarDiameter = 1.0;
    b.s.in.MaxAggregate = 2.2;
    checkBarSpacing(b.ready(), b.told);
    // Makes sure the stored gap really lies below the limit in binary; otherwise the test would
    // pass without trying the tolerance.
    ASSERT_LT(b.s.det.FreeSpacingBase, b.s.det.MinFreeSpacing);
    EXPECT_TRUE(b.ui.calls.empty());
    EXPECT_EQ(b.s.run.ErrorFlag, Flag::No);
}

// All four checks fail: four messages in the order base-clear, height-clear,
// base-axis, height-axis, each of a verdict recorded as not met.
TEST(BarSpacing, FourMessagesInOrder) {
    // Two bars 5 cm from the faces are 90 cm apart, and the 12.5 mm bar of the bench leaves 88.75
    // clear, so both directions break both limits.
    Bench b;
    b.setComma();
    b.s.in.Base = 100;
    b.s.in.Height = 100;
    b.s.det.SmallerDimension = 100;
    b.s.in.DPrime = 5;
    b.s.in.BarsOnBase = 2;
    b.s.in.BarsOnHeight = 2;  // axis 90 > 40
    b.s.in.MaxAggregate = 40; // clear gap needed 96
    checkBarSpacing(b.ready(), b.told);
    const auto m = b.ui.messageTexts();
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0], "Espaçamento livre entre barras horizontais = 88,8cm menor que  2,4 vezes o "
                    "diâmetro máximo do agragado, fora das emendas = 96cm");
    EXPECT_EQ(m[1], "Espaçamento livre entre barras verticais = 88,8cm menor que  2,4 vezes o "
                    "diâmetro máximo do agragado, fora das emendas = 96cm");
    EXPECT_EQ(m[2], "Espaçamento entre eixos das barras horizontais = 90cm maior que máximo "
                    "permitido = 40cm");
    EXPECT_EQ(m[3], "Espaçamento entre eixos das barras verticais = 90cm maior que máximo "
                    "permitido = 40cm");
    for (const auto& c : b.ui.calls)
        EXPECT_EQ(c.item, "Item 18.4.2.2 do Projeto de revisão da NB1 / 2001");
    EXPECT_EQ(b.s.run.ErrorFlag, Flag::Yes);
    for (const Rule r : {Rule::ClearSpacingBase, Rule::ClearSpacingHeight, Rule::AxisSpacingBase,
                         Rule::AxisSpacingHeight}) {
        EXPECT_TRUE(b.s.verdict.rules[r].applied);
        EXPECT_FALSE(b.s.verdict.rules[r].met);
    }
    // The verdict keeps the unrounded 88.75 that the message shows as 88,8.
    EXPECT_DOUBLE_EQ(b.s.verdict.rules[Rule::ClearSpacingBase].value, 88.75);
    EXPECT_DOUBLE_EQ(b.s.verdict.rules[Rule::AxisSpacingBase].value, 90);
}

TEST(BarSpacing, OverlappingBarsRoundDownAndTheTwinOnlyFlags) {
    Bench b;
    b.s.in.Base = 12;
    b.s.in.DPrime = 3;
    b.s.in.BarsOnBase = 4; // axis 2, clear 2 - 2.25 = -0.25
    b.s.det.BarDiameter = 2.25;
    b.s.det.SmallerDimension = 12;
    checkBarSpacing(b.ready(), b.told);
    const auto m = b.ui.messageTexts();
    ASSERT_GE(m.size(), 1u);
    // rfind from position 0 tests for a prefix, so the rest of the sentence is left open. The gap
    // of -0.25 is written as -0.2.
    EXPECT_EQ(m[0].rfind("Espaçamento livre entre barras horizontais = -0.2cm", 0), 0u) << m[0];

    // The same section through the silent channel: the computed gap must be identical, with the
    // broken flag in place of messages.
    Bench t;
    t.s.in.Base = 12;
    t.s.in.DPrime = 3;
    t.s.in.BarsOnBase = 4;
    t.s.det.BarDiameter = 2.25;
    t.s.det.SmallerDimension = 12;
    checkBarSpacing(t.ready(), t.silent);
    EXPECT_TRUE(t.ui.calls.empty());
    EXPECT_TRUE(t.silent.broken);
    EXPECT_DOUBLE_EQ(t.s.det.FreeSpacingBase, b.s.det.FreeSpacingBase);
}
