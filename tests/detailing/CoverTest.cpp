/*
 * Pins how the concrete cover is settled: a nominal cover from the exposure class and tolerance,
 * raised for a coarse aggregate, then d' deepened until the effective cover and the bar's own
 * cover are met. A test sets the form and state of a Bench, runs a step, and reads the results in
 * s.det and s.in, the questions in ui and the broken flag in told or silent. A first pass takes
 * the nominal cover from the class again, while a repeated one keeps it, so a test that plants a
 * nominal cover for the whole check sets PassKind::Repeat. Lengths are in centimetres.
 */
#include "DetailingFixture.h"
#include "detailing/CoverCheck.h"
#include "detailing/CoverFixes.h"
#include "detailing/HookLengths.h"
#include "detailing/NominalCover.h"
#include "detailing/SilentTwins.h"

#include <gtest/gtest.h>

namespace {
// The cover check as a pass of the calculation makes it: the fixes asked, or
// applied at once with d' automatic; true when a fix moved d'.
bool calculationCover(Bench& b) {
    // ready() comes first because the tests make their choices on the form, and the next line
    // reads AutomaticDPrime from the state. Values a test wrote straight into s.in, such as
    // DPrime, are still there afterwards.
    DesignState& s = b.ready();
    const CoverFixing fixing = s.in.choices.AutomaticDPrime ? CoverFixing::Apply : CoverFixing::Ask;
    return checkCover(s, fixing, NominalCoverStep::Settle, b.pass, b.questions, b.told);
}
// As a candidate of the search makes it: every fix applied, nobody told.
bool searchCover(Bench& b) {
    // Apply is fixed here whatever AutomaticDPrime says, and a broken rule is recorded in b.silent
    // instead of b.told.
    return checkCover(b.ready(), CoverFixing::Apply, NominalCoverStep::Settle, b.pass, b.questions,
                      b.silent);
}
// Runs the nominal cover step alone, so neither d' nor the effective cover takes part in what
// these tests see.
void nominalCoverOf(Bench& b) {
    nominalCover(b.ready().det, b.s.in, b.questions, b.told);
}
} // namespace

TEST(UpToHalf, RoundsUpToMultiplesOfHalfACentimetre) {
    // 3.2 / 1.2 is 2.67, the quotient of the aggregate rule, and goes up to 3.0; 2.0 and 2.5 are
    // already multiples and stay.
    const std::pair<double, double> cases[] = {{2.0, 2.0},  {2.3, 2.5},  {2.5, 2.5},
                                               {2.51, 3.0}, {0.63, 1.0}, {3.2 / 1.2, 3.0}};
    for (const auto& [x, up] : cases) EXPECT_DOUBLE_EQ(upToHalf(x), up) << x;
}

// The tolerance is part of the nominal cover: class II gives 2.5 with 0.5 and 3.0 with 1, so the 5
// mm choice lowers each class by half a centimetre.
TEST(NominalCover, NominalCoverByClassAndTolerance) {
    struct Case {
        const char* klass;
        bool rigid;
        double nominal;
    } cases[] = {
        {"I", true, 2.0},   {"I", false, 2.5},   {"II", true, 2.5}, {"II", false, 3.0},
        {"III", true, 3.5}, {"III", false, 4.0}, {"IV", true, 4.5}, {"IV", false, 5.0},
    };
    for (const auto& c : cases) {
        Bench b;
        b.f.exposureClass = c.klass;
        if (c.rigid) b.f.setCoverTolerance5mm(true);
        nominalCoverOf(b);
        EXPECT_DOUBLE_EQ(b.s.det.NominalCover, c.nominal) << c.klass;
        EXPECT_DOUBLE_EQ(b.s.det.CoverTolerance, c.rigid ? 0.5 : 1);
    }
    Bench b;
    b.s.det.NominalCover = 7;
    b.f.exposureClass = "V";
    nominalCoverOf(b);
    EXPECT_DOUBLE_EQ(b.s.det.NominalCover, 7);
}

// A nominal cover of 2.5 allows an aggregate of 1.2 x 2.5 = 3.0, so 3.2 raises the question. No
// answer is scripted, and the Bench then takes the fix: 3.2 / 1.2 = 2.67, up to 3.0, with no rule
// left broken.
TEST(NominalCover, AggregateQuestionAndItsFix) {
    Bench b;
    b.setComma();
    b.f.setAutomaticDPrime(0);
    b.f.setCoverTolerance5mm(true); // nominal 2.5
    b.s.in.MaxAggregate = 3.2;
    nominalCoverOf(b);
    // ASSERT rather than EXPECT, because the next line indexes the first call and an empty list
    // must stop the test here.
    ASSERT_EQ(b.ui.calls.size(), 1u);
    const auto& q = b.ui.calls[0].cover;
    EXPECT_EQ(q.message, "Cobrimento nominal = 2,5 cm, < 2,67 cm (dimensão máxima do argagado "
                         "graúdo / 1.2)");
    EXPECT_EQ(q.item, "Item 7.4.7.6 do Projeto de revisão da NB1 / 2001");
    EXPECT_EQ(q.fixCaption, "&1 - Calcular cobrimento nominal múltiplo de 0,5");
    EXPECT_DOUBLE_EQ(b.s.det.NominalCover, 3.0);
    EXPECT_FALSE(b.told.broken);
}

// Same input as the test before, but the answer is Ignore: the cover stays at 2.5 and the broken
// flag is the only trace of it.
TEST(NominalCover, AggregateAnsweredIgnoreBreaksTheRule) {
    Bench b;
    b.f.setAutomaticDPrime(0);
    b.f.setCoverTolerance5mm(true);
    b.s.in.MaxAggregate = 3.2;
    b.ui.coverAnswers = {CoverAnswer::Ignore};
    nominalCoverOf(b);
    EXPECT_DOUBLE_EQ(b.s.det.NominalCover, 2.5);
    EXPECT_TRUE(b.told.broken);
}

// 1.2 x 3.0 is 3.5999999999999996: an aggregate of 3.6 is at the limit and
// passes; with d' automatic the fix is silent.
TEST(NominalCover, AggregateAtExactlyTheLimitPasses) {
    // The class gives 3.0 here. 3.6001 just passes the limit and 3.6001 / 1.2 rounds up to 3.5,
    // after one question; 4.0 gives 3.33 and also 3.5, but without a question since check1 makes
    // d' automatic.
    struct Case {
        double aggregate;
        int check1;
        int questions;
        double nominal;
    } cases[] = {
        {3.6, 0, 0, 3.0},
        {3.6001, 0, 1, 3.5},
        {3.0, 1, 0, 3.0},
        {4.0, 1, 0, 3.5},
    };
    for (const auto& c : cases) {
        Bench b;
        b.f.setAutomaticDPrime(c.check1);
        b.s.in.MaxAggregate = c.aggregate;
        nominalCoverOf(b);
        EXPECT_EQ(b.ui.count("Cobrimento"), c.questions) << c.aggregate;
        EXPECT_DOUBLE_EQ(b.s.det.NominalCover, c.nominal) << c.aggregate;
    }
}

// The fix rounds the aggregate over 1.2 up to half centimetres; a quotient
// that is a multiple of 0.5 stays, whatever its binary noise.
TEST(AggregateCoverFix, NominalCoverUpToHalfCentimetres) {
    const std::pair<double, double> cases[] = {{3.2, 3.0}, {3.6, 3.0}, {4.2, 3.5},
                                               {5.4, 4.5}, {4.3, 4.0}, {3.0, 2.5}};
    for (const auto& [aggregate, nominal] : cases) {
        Bench b;
        b.s.in.MaxAggregate = aggregate;
        fixNominalCoverForAggregate(b.s.det, aggregate);
        EXPECT_DOUBLE_EQ(b.s.det.NominalCover, nominal) << aggregate;
    }
    // Through the question: class II, 10 mm tolerance (3.0), aggregate 4.2.
    Bench b;
    b.f.setAutomaticDPrime(0);
    b.s.in.MaxAggregate = 4.2;
    nominalCoverOf(b);
    EXPECT_EQ(b.ui.count("Cobrimento"), 1);
    EXPECT_DOUBLE_EQ(b.s.det.NominalCover, 3.5);
}

TEST(CoverCheck, EffectiveCoverShortQuestionAndFix) {
    Bench b;
    b.setComma();
    b.f.setAutomaticDPrime(0);
    b.s.in.DPrime = 4.0; // 4 - 0.5 - 0.625 = 2.875 < 3
    const bool moved = calculationCover(b);
    ASSERT_EQ(b.ui.calls.size(), 1u);
    const auto& q = b.ui.calls[0].cover;
    EXPECT_EQ(q.message, "Cobrimento efetivo = 2,875 cm menor que o combrimento nominal = 3 cm.");
    EXPECT_EQ(q.item, "Item 7.4.7 ");
    EXPECT_EQ(q.fixCaption, "&1 - Utilizar cobrimento mínimo");
    // The fix builds d' from the centre of the bar outwards: nominal cover 3 + stirrup 0.5 + half
    // the bar 0.625 = 4.125.
    EXPECT_DOUBLE_EQ(b.s.in.DPrime, 4.125);
    EXPECT_EQ(b.f.dPrime.text, "4.12500"); // shown as the fix moves it, a point in any locale
    EXPECT_TRUE(moved);
    EXPECT_DOUBLE_EQ(b.s.det.EffectiveCover, 3);
}

TEST(CoverCheck, CoversEqualAtFourDecimalsPass) {
    Bench b;
    b.f.setAutomaticDPrime(0);
    b.s.in.DPrime = 4.12504; // effective 3.00004: 3.0000 at four decimals
    b.s.det.NominalCover = 3.00001;
    b.pass = PassKind::Repeat; // keep that nominal cover
    calculationCover(b);
    EXPECT_TRUE(b.ui.calls.empty());
    b.s.in.DPrime = 4.12;
    b.pass = PassKind::First;
    calculationCover(b); // nominal again from the class: 3.0 > 2.995
    EXPECT_EQ(b.ui.count("Cobrimento"), 1);
}

TEST(CoverCheck, BarCoverBelowTheDiameterAndItsFix) {
    // 32 mm bars with 5 mm stirrups and a rigid class I: nominal 2.0 is met,
    // but the bar's own cover 2.5 + 0.5 = 3.0 is under 3.2.
    Bench b;
    b.setComma();
    b.f.setAutomaticDPrime(0);
    b.f.exposureClass = "I";
    b.f.setCoverTolerance5mm(true);
    b.setBar(10);
    b.s.in.DPrime = 4.6; // effective 4.6 - 0.5 - 1.6 = 2.5
    const bool moved = calculationCover(b);
    ASSERT_EQ(b.ui.calls.size(), 1u);
    const auto& q = b.ui.calls[0].cover;
    EXPECT_EQ(q.message, "Cobrimento mínimo das barras longitudinais = 3 cm menor que o mínimo = "
                         "3,2 cm (diâmetro da barra logitudinal)");
    EXPECT_EQ(q.item, "Item 7.4.7.5");
    // The bar's own cover includes the stirrup, so the nominal cover only has to reach the bar
    // diameter less the stirrup: 3.2 - 0.5 = 2.7.
    EXPECT_DOUBLE_EQ(b.s.det.NominalCover, 3.2 - 0.5);
    // With a height of 50, a cover of 2.7 on both faces leaves 44.6 for the stirrup; a whole 44
    // makes the cover 3.0.
    EXPECT_DOUBLE_EQ(b.s.det.EffectiveCover, 3.0); // up from 2.7
    EXPECT_DOUBLE_EQ(b.s.in.DPrime, 3.0 + 1.6 + 0.5);
    EXPECT_EQ(b.f.dPrime.text, "5.10000");
    EXPECT_TRUE(moved);
}

// 16 mm bars, 5 mm stirrups, d' 2.4: the bar's cover is 1.1 + 0.5 = 1.6,
// 1.5999999999999999 in binary; at four decimals it meets the diameter.
TEST(CoverCheck, BarCoverExactlyAtTheDiameterPasses) {
    for (const double dPrime : {2.4, 2.39}) {
        SCOPED_TRACE(dPrime);
        Bench b;
        b.f.setAutomaticDPrime(0);
        b.setBar(6);
        b.s.in.DPrime = dPrime;
        b.pass = PassKind::Repeat; // keep the nominal cover of an earlier pass
        // Low enough to keep the nominal cover out of the way: 2.4 - 0.5 - 0.8 = 1.1 and, for
        // 2.39, 1.09 both exceed 1.0. Only the bar's cover can ask, and at 2.39 it does, with 1.59
        // against 1.6.
        b.s.det.NominalCover = 1.0;
        calculationCover(b);
        EXPECT_EQ(b.ui.count("Cobrimento"), dPrime == 2.4 ? 0 : 1);
    }
}

TEST(CoverCheck, IgnoreLeavesTheRuleBrokenAndDPrimeAsItWas) {
    Bench b;
    b.f.setAutomaticDPrime(0);
    b.s.in.DPrime = 4.0;
    // Planted so that a fix would show: it would overwrite the box with five decimals.
    b.f.dPrime.text = "4";
    b.ui.coverAnswers = {CoverAnswer::Ignore};
    EXPECT_FALSE(calculationCover(b));
    EXPECT_TRUE(b.told.broken);
    EXPECT_EQ(b.f.dPrime.text, "4");
}

// The silent round switches automatic d' off on purpose: the search still fixes without asking,
// because the CoverFixing argument decides and not the choice on the form.
TEST(CoverCheck, DPrimeAutomaticFixesWithoutAskingAndTheTwinToo) {
    for (const bool silent : {false, true}) {
        Bench b;
        b.f.setAutomaticDPrime(silent ? 0 : 1);
        b.s.in.DPrime = 4.0;
        EXPECT_TRUE(silent ? searchCover(b) : calculationCover(b));
        EXPECT_TRUE(b.ui.calls.empty());
        EXPECT_DOUBLE_EQ(b.s.in.DPrime, 4.125);
    }
}

TEST(CoverCheck, RepeatedPassKeepsTheNominalCover) {
    Bench b;
    b.s.det.NominalCover = 3.5; // raised by a fix of the pass before
    b.pass = PassKind::Repeat;
    // 4.625 - 0.5 - 0.625 = 3.5 meets the kept cover exactly, so no fix moves d' and the result is
    // false. Taken from the class again, the nominal cover would drop to 3.0.
    b.s.in.DPrime = 4.625;
    EXPECT_FALSE(calculationCover(b));
    EXPECT_DOUBLE_EQ(b.s.det.NominalCover, 3.5);
}

// 45.5 - 2 x 3 = 39.5 is cut down to 39, never up, since a taller stirrup would eat into the
// cover. The half centimetre freed is shared by both faces, (45.5 - 39) / 2 = 3.25, and d' follows
// from that cover, not from the nominal 3.
TEST(NominalCoverFix, StirrupHeightInWholeCentimetres) {
    Bench b;
    b.s.in.Height = 45.5;
    b.s.det.NominalCover = 3;
    EXPECT_TRUE(fixDPrimeForNominalCover(b.s.det, b.s.in));
    EXPECT_DOUBLE_EQ(b.s.det.StirrupHeight, 39);
    EXPECT_DOUBLE_EQ(b.s.det.EffectiveCover, 3.25);
    EXPECT_DOUBLE_EQ(b.s.in.DPrime, 3.25 + 0.625 + 0.5);
}

TEST(FixedDPrimeBox, FiveDecimalsAndAPointInAnyLocale) {
    // 3.0000049 lies below half a unit of the fifth decimal and rounds down, while 12.345678
    // rounds up.
    const std::pair<double, const char*> cases[] = {
        {4.05, "4.05000"}, {4.125, "4.12500"}, {3.0000049, "3.00000"}, {12.345678, "12.34568"}};
    for (const auto& [v, text] : cases) {
        FormState f;
        showFixedDPrime(f, v);
        EXPECT_EQ(f.dPrime.text, text);
    }
}

// The result of applyCoverFix tells whether d' moved, which is what calls for a new pass; raising
// the nominal cover alone returns false.
TEST(CoverDialog, FixButtonRunsTheFixTheQuestionCarries) {
    Bench b;
    b.s.in.MaxAggregate = 3.2;
    // The nominal cover needs no new pass.
    EXPECT_FALSE(applyCoverFix(CoverFix::NominalCoverForAggregate, b.s.det, b.s.in));
    EXPECT_DOUBLE_EQ(b.s.det.NominalCover, 3.0);
    EXPECT_TRUE(applyCoverFix(CoverFix::DPrimeForNominalCover, b.s.det, b.s.in));
    // A fresh Bench, so that the fixes above have not already deepened d' or raised the nominal
    // cover.
    Bench c;
    c.setBar(10); // 32 mm under a 5 mm stirrup: d' must reach 2.7 + 1.6 + 0.5
    EXPECT_TRUE(applyCoverFix(CoverFix::DPrimeForBarCover, c.s.det, c.s.in));
    EXPECT_DOUBLE_EQ(c.s.in.DPrime, 3.0 + 1.6 + 0.5);
    // A d' already deep enough is not moved.
    EXPECT_FALSE(applyCoverFix(CoverFix::DPrimeForBarCover, c.s.det, c.s.in));
}

// Stirrup hooks at 45 degrees stay at 10 for both diameters. At 90 degrees the values follow 20
// diameters with a floor of 14: 0.63 would give 12.6 and gets 14, 0.8 gives 16 and 1.0 gives 20.
// Tie hooks are 10 throughout.
TEST(HookLengths, HookLengths) {
    struct Case {
        int hooks;
        double phit, stirrupHooks, tieHooks;
    } cases[] = {
        {0, 0.5, 10, 10},  {0, 1.0, 10, 10}, {1, 0.5, 14, 10},
        {1, 0.63, 14, 10}, {1, 0.8, 16, 10}, {1, 1.0, 20, 10},
    };
    for (const auto& c : cases) {
        Bench b;
        if (c.hooks == 0)
            b.f.setHook45(true);
        else
            b.f.setHook90(true);
        b.s.det.StirrupDiameter = c.phit;
        hookLengths(b.s.det, b.ready().in.choices.Hooks);
        EXPECT_DOUBLE_EQ(b.s.det.StirrupHookLength, c.stirrupHooks) << c.phit;
        EXPECT_DOUBLE_EQ(b.s.det.TieHookLength, c.tieHooks);
    }
}

TEST(CoverCheck, StirrupOutlineLengthAndCount) {
    Bench b;
    b.s.det.StirrupSpacing = 20;
    calculationCover(b);
    EXPECT_DOUBLE_EQ(b.s.det.StirrupWidth, 14);
    EXPECT_DOUBLE_EQ(b.s.det.StirrupHeight, 44);
    // Twice 14 + 44 is 116; the remaining 14 is the hook length, equal to that of a 5 mm stirrup
    // with 90 degree hooks.
    EXPECT_DOUBLE_EQ(b.s.det.StirrupLength, 130);
    EXPECT_DOUBLE_EQ(b.s.det.StirrupCount, 16);
}

// Both routes leave a count of 0 and mark the rule broken in their own reporter, but only the
// calculation shows a message; the search must not interrupt the user for a candidate.
TEST(CoverCheck, ZeroSpacingIsReportedInsteadOfDivided) {
    for (const bool silent : {false, true}) {
        Bench b;
        b.s.det.StirrupSpacing = 0;
        if (silent)
            searchCover(b);
        else
            calculationCover(b);
        EXPECT_EQ(b.s.det.StirrupCount, 0);
        EXPECT_TRUE((silent ? b.silent : b.told).broken);
        EXPECT_EQ(b.ui.count("Mensagem de erro"), silent ? 0 : 1);
    }
}
