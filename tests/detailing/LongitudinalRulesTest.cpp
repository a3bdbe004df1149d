/*
 * Checks how the longitudinal bars are picked and limited: the load factor of narrow sections, the
 * thinnest bar that suffices, and the least and greatest amount of steel. A test changes the bench
 * state, calls ready() so that the choices match the controls, runs one rule and reads the outcome
 * from that same state. The told channel puts its texts in b.ui and raises run.ErrorFlag, while
 * the silent one leaves b.ui empty and is read through its broken flag. The steel check may
 * replace the bar, so its tests first put a known one in place with setBar.
 */
#include "DetailingFixture.h"
#include "detailing/AdditionalLoadFactor.h"
#include "detailing/BarChoice.h"
#include "detailing/MinMaxSteel.h"
#include "detailing/SilentTwins.h"

#include <gtest/gtest.h>

TEST(AdditionalLoadFactor, GammaNStepsByWholeCentimetres) {
    const std::pair<double, double> cases[] = {
        {25, 1.00},   {19, 1.00}, {18.999, 1.05}, {18.5, 1.05}, {18, 1.05},
        {17.5, 1.10}, {17, 1.10}, {16.2, 1.15},   {15, 1.20},   {14.9, 1.25},
        {14, 1.25},   {13, 1.30}, {12.99, 1.35},  {12, 1.35},
    };
    // The second side stays at 50, under five times the narrowest width used (5 x 12 = 60), so the
    // wall limit does not interfere.
    for (const auto& [b_cm, gamma] : cases) {
        RuleVerdicts v;
        const SectionSides sides = additionalLoadFactor(b_cm, 50, v);
        EXPECT_DOUBLE_EQ(sides.gammaN, gamma) << b_cm;
        EXPECT_DOUBLE_EQ(sides.smaller_cm, b_cm);
        EXPECT_DOUBLE_EQ(sides.larger_cm, 50);
    }
}

// A wall begins strictly above a ratio of 5: 100 / 20 is still a column, 100.5 / 20 is not. The
// swapped pairs show that the order of the arguments does not matter.
TEST(AdditionalLoadFactor, WallColumnLimitsAreStrict) {
    struct Case {
        double base, height;
        bool wall;
    } cases[] = {
        {20, 100, false}, {20, 100.5, true}, {100, 20, false}, {100.5, 20, true}, {20, 20, false},
    };
    for (const auto& c : cases) {
        RuleVerdicts v;
        const SectionSides sides = additionalLoadFactor(c.base, c.height, v);
        EXPECT_EQ(sides.wall, c.wall) << c.base << " x " << c.height;
        // The verdict records the rule as met, so it is the opposite of the wall flag.
        EXPECT_EQ(v[Rule::NotAWall].met, !c.wall);
        EXPECT_DOUBLE_EQ(sides.gammaN, 1.0); // set also for a wall
    }
}

// The 100 in the text is the limit, five times the 20 cm side, not the side itself. The decimal
// comma shows in 100,5 and the whole number is written without decimals.
TEST(AdditionalLoadFactor, WallMessageNamesBothDimensionsWithTheSeparatorInUse) {
    RuleVerdicts v;
    EXPECT_EQ(wallMessage(additionalLoadFactor(20, 100.5, v), kComma),
              "Maior dimensão da seção transversal = 100,5cm, excedeu 5 vezes a "
              "menor dimensão = 100. O pilar deve ser tratado como pilar "
              "parede.");
    EXPECT_EQ(itemLine(ruleItem(Rule::NotAWall)),
              "Item 18.4.1 do Projeto de revisão da NB1 / 2001");
}

// The run tells a wall column and stops, in the search as well.
TEST(AdditionalLoadFactor, WallColumnIsToldAndStopsTheRun) {
    // The same column goes through a calculation (0) and a search (1), and both must end alike.
    for (const int search : {0, 1}) {
        ColumnRun x(Column().base(20).height(100.5));
        readInputs(x.r); // a search reads the inputs before its candidates
        x.f.setSearchModeFlag(search);
        EXPECT_EQ(runCalculation(x.r), RunEnd::Stopped);
        // A wall has its own flag value, distinct from the Flag::Yes of a broken detailing rule.
        EXPECT_EQ(x.s.run.ErrorFlag, Flag::Wall);
        // ASSERT rather than EXPECT, because the next line reads messages[0] and must not run on
        // an empty list.
        ASSERT_EQ(x.ui.messages.size(), 1u) << search;
        EXPECT_EQ(x.ui.messages[0].text,
                  "Maior dimensão da seção transversal = 100,5cm, excedeu 5 vezes a "
                  "menor dimensão = 100. O pilar deve ser tratado como pilar "
                  "parede.");
        EXPECT_DOUBLE_EQ(x.s.der.GammaN, 1.0);
    }
}

// The area needed equals that of the 12.5 mm bar, so a bar that just suffices is taken instead of
// the next one. Eight bars of 1.25 cm² then give the effective 10 cm².
TEST(BarChoice, ThinnestBarAndTheEffectiveArea) {
    Bench b;
    b.s.res.AsPerBarCalc = 1.25; // exactly the 12.5 mm area
    chooseBar(b.ready(), b.told);
    EXPECT_DOUBLE_EQ(b.s.det.BarDiameter, 1.25);
    EXPECT_DOUBLE_EQ(b.s.det.BarMass, 1.0);
    EXPECT_DOUBLE_EQ(b.s.res.AsEffective, 10);
    EXPECT_TRUE(b.ui.calls.empty());
    EXPECT_EQ(b.s.run.ErrorFlag, Flag::No);
}

TEST(BarChoice, NoBarThickEnoughZeroesTheAreas) {
    for (const bool silent : {false, true}) {
        Bench b;
        // Index 6 is the 16 mm bar with 2.0 cm², just short of the 2.01 needed, so the search for
        // a bar runs out at the user's largest.
        b.s.det.MaxBarIndex = 6;
        b.s.res.AsPerBarCalc = 2.01;
        if (silent)
            chooseBar(b.ready(), b.silent);
        else
            chooseBar(b.ready(), b.told);
        // Zero areas mark that no bar was found. The results display relies on this: with a zero
        // BarArea it highlights no diameter.
        EXPECT_EQ(b.s.det.BarArea, 0);
        EXPECT_EQ(b.s.res.AsEffective, 0);
        EXPECT_TRUE((silent ? b.silent : b.told).broken);
        EXPECT_EQ(b.ui.calls.size(), silent ? 0u : 1u);
        if (!silent) {
            EXPECT_EQ(b.ui.calls[0].text, "Diâmetro das barras longitudinais devem ser superiores "
                                          "à maior bitola definida pelo usuário.");
            EXPECT_EQ(b.ui.calls[0].item, "");
        }
    }
}

// The bar is chosen by area first and held to the limit afterwards, so a failure raises the flag
// but does not change the bar. Only a diameter strictly above the limit fails.
TEST(BarChoice, OneEighthOfTheSmallerDimension) {
    struct Case {
        double smaller, asPerBar;
        bool broken;
    } cases[] = {
        {20, 4.0, false}, // 22.5 mm under 2.5 cm
        {16, 3.0, false}, // 20 mm at exactly 16 / 8 passes
        {15, 3.0, true},  // 2.0 > 1.875
    };
    for (const auto& c : cases) {
        Bench b;
        b.s.det.SmallerDimension = c.smaller;
        b.s.res.AsPerBarCalc = c.asPerBar;
        chooseBar(b.ready(), b.told);
        EXPECT_EQ(b.s.run.ErrorFlag == Flag::Yes, c.broken) << c.smaller;
    }
    Bench b;
    b.setComma();
    b.s.det.SmallerDimension = 15;
    b.s.res.AsPerBarCalc = 3.0;
    chooseBar(b.ready(), b.told);
    // One message exactly, and the checks below index it.
    ASSERT_EQ(b.ui.calls.size(), 1u);
    EXPECT_EQ(b.ui.calls[0].text, "Diâmetro da barra longitudinal excede o máximo permitido = 1/8 "
                                  "da menor dimensão. No caso 2cm > 1,875cm");
    EXPECT_EQ(b.ui.calls[0].item, "Item 18.4.2.1 do Projeto de revisão da NB1 / 2001");
    EXPECT_DOUBLE_EQ(b.s.det.BarDiameter, 2); // the run goes on with this bar
}

// The minimum is the larger of 0.4 % of Ac and 0.15 γn Nd / fyd. With Ac = 1000 the first gives 4
// cm², which also governs when Nd is zero or a tension. The bar is replaced when the bars in place
// fall short of that total.
TEST(MinMaxSteel, MinimumSteelChoosesTheBarAgainOnlyWhenShort) {
    struct Case {
        int16_t totalBars;
        double nd, gammaN;
        int firstBar;
        double asMin, barAfter;
    } cases[] = {
        {8, 0, 1, 4, 4.0, 1.0},                                // 8 x 0.8 = 6.4 >= 4
        {4, 0, 1, 4, 4.0, 1.25},                               // 4 x 0.8 = 3.2 < 4: 12.5 mm
        {4, -50000, 1, 4, 4.0, 1.25},                          // tension: 0.4 % of Ac
        {8, 150000, 1, 4, 0.15 * 150000 / (5000 / 1.15), 1.0}, // 5.18 under 6.4
        // The design force carries γn (13.2.3): 0.15 · 1.15 · 120000 / fyd =
        // 4.76 cm², not the 4.14 of Nd alone.
        {8, 120000, 1.15, 4, 0.15 * (1.15 * 120000) / (5000 / 1.15), 1.0},
    };
    for (const auto& c : cases) {
        Bench b;
        b.s.lay.TotalBars = c.totalBars;
        b.s.in.Nd = c.nd;
        b.s.der.GammaN = c.gammaN;
        // Overrides the 12.5 mm bar of the bench with 10 mm, so that a replacement can be seen in
        // the diameter.
        b.setBar(c.firstBar);
        checkMinMaxSteel(b.ready(), b.told);
        EXPECT_DOUBLE_EQ(b.s.det.AsMin, c.asMin);
        // The share of one bar is what the new choice has to cover: 4 cm² over 4 bars asks for 1
        // cm², more than the 0.8 of a 10 mm bar, hence 12.5 mm.
        EXPECT_DOUBLE_EQ(b.s.det.AsMinPerBar, c.asMin / c.totalBars);
        EXPECT_DOUBLE_EQ(b.s.det.BarDiameter, c.barAfter);
        EXPECT_DOUBLE_EQ(b.s.det.AsMax, 40);
        EXPECT_EQ(b.s.run.ErrorFlag, Flag::No);
    }
}

// 45 x 105 with six bars: the minimum 0.4 % is 18.9 cm², exactly six 20 mm
// bars (3.15 cm² each), though 0.004 x 4725 is 18.900000000000002 in binary.
TEST(MinMaxSteel, MinimumExactlyMetIsKept) {
    for (const bool silent : {false, true}) {
        Bench b;
        b.s.in.Base = 45;
        b.s.in.Height = 105;
        b.s.der.Ac = 4725;
        b.s.det.SmallerDimension = 45;
        b.s.lay.TotalBars = 6;
        b.s.in.Nd = 0;
        b.setBar(7);
        if (silent)
            checkMinMaxSteel(b.ready(), b.silent);
        else
            checkMinMaxSteel(b.ready(), b.told);
        // A plain comparison would find 18.9 below 18.900000000000002 and move up to the next bar.
        EXPECT_DOUBLE_EQ(b.s.det.BarDiameter, 2.0) << silent; // not 22.5 mm
        EXPECT_DOUBLE_EQ(b.s.res.AsEffective, 6 * 3.15);
        EXPECT_FALSE((silent ? b.silent : b.told).broken);
    }
}

// Four 10 mm bars give 3.2 cm² where 4 are needed, and index 4 is the largest bar allowed. The
// check then keeps the bar in place and reports the rule as broken, where chooseBar on its own
// zeroes the areas.
TEST(MinMaxSteel, MinimumBeyondTheLargestBarKeepsTheBar) {
    for (const bool silent : {false, true}) {
        Bench b;
        b.s.det.MaxBarIndex = 4;
        b.s.lay.TotalBars = 4; // 1 cm² per bar needed, 10 mm allowed only
        b.setBar(4);
        if (silent)
            checkMinMaxSteel(b.ready(), b.silent);
        else
            checkMinMaxSteel(b.ready(), b.told);
        EXPECT_DOUBLE_EQ(b.s.det.BarDiameter, 1);
        EXPECT_TRUE((silent ? b.silent : b.told).broken);
        EXPECT_DOUBLE_EQ(b.s.res.AsCalc, 4); // overwritten by the minimum
        ASSERT_EQ(b.ui.calls.size(), silent ? 0u : 1u);
        if (!silent) {
            EXPECT_EQ(b.ui.calls[0].text, "Taxa de armadura mínima exige barras aço com bitola "
                                          "maior do que o existente");
        }
    }
}

TEST(MinMaxSteel, MaximumAtExactlyFourPercentPasses) {
    // 20 x 20: Ac 400, AsMax 16; eight 16 mm bars are exactly 16 cm².
    Bench b;
    b.s.in.Height = 20;
    b.s.der.Ac = 400;
    b.setBar(6);
    checkMinMaxSteel(b.ready(), b.told);
    EXPECT_DOUBLE_EQ(b.s.det.AsMax, 16);
    EXPECT_EQ(b.s.run.ErrorFlag, Flag::No);
    EXPECT_TRUE(b.ui.calls.empty());

    // Mathematically exactly 4 % too, though 12 x 0.8 and 0.08 x 240 / 2
    // differ in the last binary digit: 15 x 16 with twelve 10 mm bars.
    Bench twelve;
    twelve.s.in.Base = 15;
    twelve.s.in.Height = 16;
    twelve.s.der.Ac = 240;
    twelve.s.lay.TotalBars = 12;
    twelve.setBar(4);
    checkMinMaxSteel(twelve.ready(), twelve.told);
    EXPECT_DOUBLE_EQ(twelve.s.det.AsMax, 9.6);
    EXPECT_EQ(twelve.s.run.ErrorFlag, Flag::No);
    EXPECT_TRUE(twelve.ui.calls.empty());
    // The silent channel must tolerate the same binary difference. The sides of the bench stay at
    // 20 x 50 here, as the limit follows from Ac: 4 % of 240 is 9.6.
    Bench silentTwelve;
    silentTwelve.s.der.Ac = 240;
    silentTwelve.s.lay.TotalBars = 12;
    silentTwelve.setBar(4);
    checkMinMaxSteel(silentTwelve.ready(), silentTwelve.silent);
    EXPECT_FALSE(silentTwelve.silent.broken);

    // The steel of 25.2 cm² exceeds 16, while 20 mm bars stay within 20 / 8 = 2.5 cm, so a single
    // message is expected.
    Bench over;
    over.setComma();
    over.s.in.Height = 20;
    over.s.der.Ac = 400;
    over.setBar(7); // 8 x 3.15 = 25.2
    checkMinMaxSteel(over.ready(), over.told);
    ASSERT_EQ(over.ui.calls.size(), 1u);
    EXPECT_EQ(over.ui.calls[0].text,
              "A taxa de armadura excede o máximo permitido = 8,0%Ac em reigião de emendas. No "
              "caso temos 25,20cm2 que é maior que 16,00cm2 correspondente a 4%Ac fora da região "
              "de emendas");
    EXPECT_EQ(over.ui.calls[0].item, "Item 17.3.4.3.2 do Projeto de revisão da NB1 / 2001");
}

// The minimum steel may choose a bar that breaks the 1/8 rule that the first
// bar passed: the new bar is checked too.
TEST(MinMaxSteel, NewBarIsCheckedAgainstOneEighth) {
    Bench b;
    b.s.in.Base = 12;
    b.s.in.Height = 12;
    b.s.der.Ac = 144;
    b.s.det.SmallerDimension = 12; // limit 1.5 cm
    b.s.lay.TotalBars = 4;
    b.s.in.Nd = 400000; // AsMin = 13.8 cm²: 3.45 cm² per bar, 22.5 mm
    b.setBar(4);
    checkMinMaxSteel(b.ready(), b.told);
    EXPECT_DOUBLE_EQ(b.s.det.BarDiameter, 2.25);
    // At least one, not exactly one: four 22.5 mm bars give 16 cm², which is also above 4 % of
    // 144, or 5.76.
    ASSERT_GE(b.ui.calls.size(), 1u);
    EXPECT_EQ(b.ui.calls[0].item, "Item 18.4.2.1 do Projeto de revisão da NB1 / 2001");

    // A first bar that already broke the rule is not reported twice.
    Bench twice;
    twice.s.in.Base = 12;
    twice.s.in.Height = 12;
    twice.s.der.Ac = 144;
    twice.s.det.SmallerDimension = 12;
    twice.s.lay.TotalBars = 4;
    twice.s.in.Nd = 400000;
    twice.setBar(6); // 16 mm > 1.5 cm
    checkMinMaxSteel(twice.ready(), twice.told);
    // Other messages may appear here, so the loop rules out just the 1/8 item instead of expecting
    // an empty list.
    for (const auto& c : twice.ui.calls)
        EXPECT_NE(c.item, "Item 18.4.2.1 do Projeto de revisão da NB1 / 2001");
}
