// The capacity check as part of every calculation: it runs on the adopted
// arrangement after a normal-mode run that chose a bar, never changes what
// the run decided, tells an "Ok" run whose bars do not resist in its own
// notice, and leaves nothing behind when a run stops before the bar choice.
#include "run/CalculationRun.h"
#include "support/Column.h"

#include "run/CapacityCheck.h"
#include "state/Flags.h"
#include "state/InputFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A 20 x 50 column of the initial inputs under a large axial force and a
// moment below 0.005 in reduced terms: the zone method designs it as uniform
// compression, so the adopted bars carry Nd but hardly any moment.
void smallMomentInZoneA(FormState& f, const char* nd_kN) {
    f.nd.text = nd_kN;
    f.md.text = "275";
}

std::string boxes(const FormState& f) {
    std::string all = inputFileLines(f);
    for (const TextBox* b : {&f.resultSteelMinimum, &f.resultSteelTheoretical,
                             &f.resultSteelEffective, &f.resultSteelMinimumPerBar,
                             &f.resultSteelTheoreticalPerBar, &f.resultSteelEffectivePerBar,
                             &f.resultSteelWeight, &f.resultNominalCover, &f.resultEffectiveCover,
                             &f.resultZone, &f.resultBetaX, &f.resultNeutralAxisDepth, &f.status})
        all += "|" + b->text;
    return all + "|" + std::to_string(f.statusBackColour);
}

TEST(CapacityCheck, InitialColumnResistsItsDesignForces) {
    ColumnRun x;
    calculate(x.r);
    ASSERT_EQ(x.f.status.text, "Ok");
    ASSERT_EQ(x.s.lay.TotalBars, 8);
    ASSERT_DOUBLE_EQ(x.s.det.BarDiameter, 1.25);
    ASSERT_DOUBLE_EQ(x.s.in.DPrime, 4.125); // after the cover fixes
    const CheckState& c = x.s.check;
    ASSERT_TRUE(c.done);
    // Eight 12.5 mm bars (10 cm²) where the zone method asked for 6.57 cm²:
    // MRd = 11845 kN·cm at 400 kN against Md = 10000 kN·cm.
    EXPECT_NEAR(c.eta, 0.8442, 0.00005);
    EXPECT_EQ(utilizationText(c.eta, kComma), "0,84");
    EXPECT_NEAR(c.mrd_kgfcm, 1184500, 1);
    EXPECT_FALSE(c.axialCase);
    EXPECT_NEAR(c.etaN, 40000 / c.nrdMax_kgf, 1e-12);
    // Ac sigma_cd + As Es 2 per mille (CA-50A has not yielded at 2 per mille).
    EXPECT_NEAR(c.nrdMax_kgf, 1000 * 0.85 * 200 / 1.5 + 10 * 2100000 * 0.002, 1e-6);
    EXPECT_NEAR(c.nrdMin_kgf, -10 * 5000 / 1.15, 1e-6);
    EXPECT_EQ(c.forceUnit, "KN");
    EXPECT_EQ(c.momentUnit, "KN.cm");
    EXPECT_TRUE(c.notice.empty());
    EXPECT_TRUE(x.ui.notices.empty());
    EXPECT_TRUE(x.ui.messages.empty());
}

// The concrete alone carries 2000 kN at fck 40 MPa, so the first bar is the
// thinnest, 10 mm; the minimum steel 0.15 Nd / fyd = 6.9 cm² then asks for
// 12.5 mm bars. The check is of the 12.5 mm bars, with the d' the cover left.
TEST(CapacityCheck, ChecksTheBarOfTheMinimumSteelRechoice) {
    ColumnRun x(Column().nd(2000).md(1000).fck(40));
    calculate(x.r);
    ASSERT_EQ(x.f.status.text, "Ok");
    ASSERT_EQ(x.s.res.Zone, "O");
    ASSERT_EQ(x.s.res.AsCalc, x.s.det.AsMin);
    ASSERT_DOUBLE_EQ(x.s.det.BarDiameter, 1.25);
    const capacity::CapacitySection section = capacitySectionOf(x.s);
    EXPECT_EQ(section.barArea_cm2, 1.25);
    EXPECT_EQ(section.dPrime_cm, x.s.in.DPrime);
    EXPECT_NEAR(x.s.check.nrdMax_kgf, 1000 * 0.85 * 400 / 1.5 + 8 * 1.25 * 2100000 * 0.002, 1e-6);
    EXPECT_NEAR(x.s.check.eta, 100000 / capacity::mrdAtAxialForce(section, 200000), 1e-12);
}

struct FailingCase {
    const char* nd_kN;
    const char* eta;
};

class OkRunThatDoesNotResist : public testing::TestWithParam<FailingCase> {};

// The run ends "Ok" and the check disagrees: the notice says so in its own
// call, the run's messages stay empty and the status stays.
TEST_P(OkRunThatDoesNotResist, StaysOkAndGetsTheNotice) {
    ColumnRun x;
    smallMomentInZoneA(x.f, GetParam().nd_kN);
    calculate(x.r);
    ASSERT_EQ(x.s.res.Zone, "A");
    EXPECT_EQ(x.f.status.text, "Ok");
    EXPECT_EQ(x.f.statusBackColour, kWhite);
    EXPECT_TRUE(x.ui.messages.empty());
    const CheckState& c = x.s.check;
    ASSERT_TRUE(c.done);
    EXPECT_FALSE(c.axialCase);
    EXPECT_EQ(utilizationText(c.eta, kComma), GetParam().eta);
    ASSERT_EQ(x.ui.notices.size(), 1u);
    EXPECT_EQ(x.ui.notices[0], c.notice);
    EXPECT_NE(c.notice.find("(η = " + std::string(GetParam().eta) + ")."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(ZoneA, OkRunThatDoesNotResist,
                         testing::Values(FailingCase{"1393", "1,03"}, FailingCase{"1394", "1,10"},
                                         FailingCase{"1400", "2,28"}));

TEST(CapacityCheck, NoticeGivesTheNumbersInTheUnitsOfTheBoxes) {
    struct Units {
        const char* force;
        const char* moment;
        const char* nd;
        const char* md;
        const char* notice;
    };
    // One column, 1393 kN and 275 kN·cm, typed in three pairs of units.
    const Units cases[] = {
        {"KN", "KN.cm", "1393", "275",
         "Verificação independente: a seção adotada resiste a MRd = 267,95 KN.cm para "
         "γn·Nd = 1393,00 KN, menor que γn·Md = 275,00 KN.cm (η = 1,03)."},
        {"Kgf", "Kgf.m", "139300", "275",
         "Verificação independente: a seção adotada resiste a MRd = 267,95 Kgf.m para "
         "γn·Nd = 139300,00 Kgf, menor que γn·Md = 275,00 Kgf.m (η = 1,03)."},
        {"Tf", "N.mm", "139.3", "2750000",
         "Verificação independente: a seção adotada resiste a MRd = 2679546,52 N.mm para "
         "γn·Nd = 139,30 Tf, menor que γn·Md = 2750000,00 N.mm (η = 1,03)."},
    };
    for (const Units& u : cases) {
        SCOPED_TRACE(u.force);
        ColumnRun x;
        x.f.forceUnit = u.force;
        x.f.momentUnit = u.moment;
        x.f.nd.text = u.nd;
        x.f.md.text = u.md;
        calculate(x.r);
        ASSERT_EQ(x.f.status.text, "Ok");
        ASSERT_EQ(x.ui.notices.size(), 1u);
        EXPECT_EQ(x.ui.notices[0], u.notice);
    }
}

// Running the check once more on a finished run writes no box, no status and
// no steel: only the check's own summary.
TEST(CapacityCheck, LeavesEveryBoxAndTheSteelAsTheRunLeftThem) {
    for (const char* nd : {"400", "1400"}) {
        SCOPED_TRACE(nd);
        ColumnRun x;
        smallMomentInZoneA(x.f, nd);
        calculate(x.r);
        const std::string before = boxes(x.f);
        const double bar = x.s.det.BarArea, as = x.s.res.AsEffective, dPrime = x.s.in.DPrime;
        const Flag error = x.s.run.ErrorFlag;
        runCapacityCheck(x.r);
        EXPECT_EQ(boxes(x.f), before);
        EXPECT_EQ(x.s.det.BarArea, bar);
        EXPECT_EQ(x.s.res.AsEffective, as);
        EXPECT_EQ(x.s.in.DPrime, dPrime);
        EXPECT_EQ(x.s.run.ErrorFlag, error);
    }
}

// A run that already ends in "erro" keeps its check for the diagram and the
// report, but gets no notice on top of its messages.
TEST(CapacityCheck, ErroRunKeepsItsCheckWithoutANotice) {
    ColumnRun x;
    x.f.barsAlongBase.text = "4";
    x.f.nd.text = "1535";
    x.f.md.text = "150";
    calculate(x.r);
    ASSERT_EQ(x.f.status.text, "erro");
    ASSERT_FALSE(x.ui.messages.empty());
    EXPECT_TRUE(x.s.check.done);
    EXPECT_TRUE(exceedsCapacity(x.s.check.eta));
    EXPECT_TRUE(x.s.check.notice.empty());
    EXPECT_TRUE(x.ui.notices.empty());
}

// The axial case, on the state of a finished run whose axial force is
// raised past the pure compression of its bars.
TEST(CapacityCheck, AxialForcePastTheLimitIsTheAxialCase) {
    ColumnRun x;
    calculate(x.r);
    x.s.in.Nd = 200000; // 2000 kN against NRd,max = 1553.33 kN
    runCapacityCheck(x.r);
    const CheckState& c = x.s.check;
    ASSERT_TRUE(c.done);
    EXPECT_TRUE(c.axialCase);
    EXPECT_EQ(c.mrd_kgfcm, 0);
    EXPECT_NEAR(c.eta, 200000 / c.nrdMax_kgf, 1e-12);
    ASSERT_EQ(x.ui.notices.size(), 1u);
    EXPECT_EQ(x.ui.notices[0],
              "Verificação independente: a seção adotada não resiste à força normal: "
              "γn·Nd = 2000,00 KN excede NRd,máx = 1553,33 KN (η = 1,29).");
}

TEST(CapacityCheck, NoticeTextOfEveryCase) {
    CheckState c;
    c.forceUnit = "KN";
    c.momentUnit = "KN.m";
    c.nrdMax_kgf = 140213.333;
    c.nrdMin_kgf = -27826.087;
    struct Case {
        bool axial;
        double nd_kgf, md_kgfcm, mrd_kgfcm, eta;
        const char* text;
    };
    const Case cases[] = {
        {false, 40000, 1500000, 1184500.3, 1.2664,
         "Verificação independente: a seção adotada resiste a MRd = 118,45 KN.m para "
         "γn·Nd = 400,00 KN, menor que γn·Md = 150,00 KN.m (η = 1,27)."},
        {true, 145822, 0, 0, 145822 / 140213.333,
         "Verificação independente: a seção adotada não resiste à força normal: "
         "γn·Nd = 1458,22 KN excede NRd,máx = 1402,13 KN (η = 1,04)."},
        {true, -30000, 20000, 0, 30000 / 27826.087,
         "Verificação independente: a seção adotada não resiste à força normal: a tração "
         "γn·Nd = -300,00 KN excede NRd,mín = -278,26 KN (η = 1,08)."},
        {false, 0, 5000, 0, INFINITY,
         "Verificação independente: a seção adotada resiste a MRd = 0,00 KN.m para "
         "γn·Nd = 0,00 KN, menor que γn·Md = 0,50 KN.m (η = ∞)."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        c.axialCase = k.axial;
        c.mrd_kgfcm = k.mrd_kgfcm;
        c.eta = k.eta;
        EXPECT_EQ(capacityNoticeText(c, {k.nd_kgf, k.md_kgfcm}, kComma), k.text);
    }
    c.eta = 1.0263;
    c.axialCase = false;
    EXPECT_NE(capacityNoticeText(c, {1, 1}, kPoint).find("(η = 1.03)."), std::string::npos);
}

// Above 1.00 on the two decimals the engineer reads, never on a binary tail.
TEST(CapacityCheck, ExceedsOnlyWhatShowsAboveOne) {
    const struct {
        double eta;
        bool exceeds;
    } cases[] = {
        {0.5, false},  {1.0, false},       {1.00499, false}, {1.004999999999, false},
        {1.005, true}, {1.0051, true},     {2.28, true},     {INFINITY, true},
        {NAN, false},  {-INFINITY, false},
    };
    for (const auto& k : cases) EXPECT_EQ(exceedsCapacity(k.eta), k.exceeds) << k.eta;
}

// A run that stops before the bar choice leaves no check, not even the one
// of the run before it.
TEST(CapacityCheck, RunStoppedBeforeTheBarChoiceHasNoCheck) {
    struct Stop {
        const char* name;
        void (*edit)(FormState&);
    };
    const Stop cases[] = {
        {"input error", [](FormState& f) { f.fck.text = ""; }},
        {"d' outside the section",
         [](FormState& f) {
             f.setAutomaticDPrime(0);
             f.dPrime.text = "10";
         }},
        {"no bar thick enough", [](FormState& f) { f.otherValues.largestBar = "10 mm (3/8'')"; }},
        {"wall column", [](FormState& f) { f.height.text = "120"; }},
    };
    for (const Stop& k : cases) {
        SCOPED_TRACE(k.name);
        ColumnRun x;
        calculate(x.r);
        ASSERT_TRUE(x.s.check.done);
        k.edit(x.f);
        x.ui.messages.clear();
        calculate(x.r);
        EXPECT_EQ(x.f.status.text, "erro");
        EXPECT_FALSE(x.s.check.done);
        EXPECT_EQ(x.s.check.eta, 0);
        EXPECT_TRUE(x.ui.notices.empty());
    }
}

// A candidate of the search (a search-mode run) never runs the check.
TEST(CapacityCheck, SearchModeRunHasNoCheck) {
    ColumnRun x;
    calculate(x.r);
    ASSERT_TRUE(x.s.check.done);
    x.f.setSearchModeFlag(1);
    runCalculation(x.r);
    EXPECT_FALSE(x.s.check.done);
    EXPECT_TRUE(x.ui.notices.empty());
}

// Two layers that nearly coincide at mid-height (d' just below h/2) still
// give a closed, finite curve and a finite utilization.
TEST(CapacityCheck, NearlyCoincidentLayersStillGiveAValidCurve) {
    ColumnRun x(Column().base(50).height(20).dPrime(9.99).nd(300).md(1000));
    calculate(x.r);
    ASSERT_DOUBLE_EQ(x.s.in.DPrime, 9.99);
    ASSERT_TRUE(x.s.check.done);
    EXPECT_TRUE(std::isfinite(x.s.check.eta));
    EXPECT_TRUE(std::isfinite(x.s.check.mrd_kgfcm));
    for (const auto& section : {capacitySectionOf(x.s), theoreticalSectionOf(x.s)}) {
        const auto curve = interactionCurvePoints(section);
        ASSERT_GE(curve.size(), 4u);
        EXPECT_EQ(curve.front().n_kgf, curve.back().n_kgf);
        EXPECT_EQ(curve.front().m_kgfcm, curve.back().m_kgfcm);
        for (const auto& p : curve) {
            EXPECT_TRUE(std::isfinite(p.n_kgf));
            EXPECT_TRUE(std::isfinite(p.m_kgfcm));
        }
    }
}

} // namespace
