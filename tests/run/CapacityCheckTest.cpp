// The capacity check as part of every calculation: it runs on the adopted
// arrangement after a normal-mode run that chose a bar, against every design
// point; one not held within the method's precision ends the run "erro" with
// a message naming it; nothing is left behind when a run stops before the bar
// choice.
#include "run/CalculationRun.h"
#include "support/Column.h"

#include "files/InputFile.h"
#include "model/Flags.h"
#include "run/CapacityCheck.h"
#include "run/DesignPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A 20 x 50 column of the initial inputs under a large axial force and a
// moment below 0.005 in reduced terms (zone A): designed as uniform
// compression, its bars carried Nd but hardly any moment.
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
    EXPECT_TRUE(x.ui.notices.empty());
    EXPECT_TRUE(x.ui.messages.empty());
}

// The concrete alone carries 2000 kN at fck 40 MPa, so the first bar is the
// thinnest, 10 mm; the minimum steel 0.15 Nd / fyd = 6.9 cm² then asks for
// 12.5 mm bars. The check is of the 12.5 mm bars, with the d' the cover left.
TEST(CapacityCheck, ChecksTheBarOfTheMinimumSteelRechoice) {
    ColumnRun x;
    x.f.secondOrder.minimumMoment.value = 0; // zone O under the typed moment
    x.f.nd.text = "2000";
    x.f.md.text = "1000";
    x.f.fck.text = "40";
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

struct ZoneACase {
    const char* nd_kN;
    const char* etaBefore; // of the uniform-compression area the zone method gave
};

class SmallMomentNearTheAxialLimit : public testing::TestWithParam<ZoneACase> {};

// The uniform-compression shortcut left these points outside their bars.
// With the minimum moment the zone method designs for M1d,min; without it
// the small moment is searched for like any other: either way the adopted
// bars hold every point and the run ends "Ok".
TEST_P(SmallMomentNearTheAxialLimit, EndsResistingWithAndWithoutTheMinimumMoment) {
    for (const int minimum : {1, 0}) {
        SCOPED_TRACE(minimum);
        ColumnRun x;
        smallMomentInZoneA(x.f, GetParam().nd_kN);
        x.f.secondOrder.minimumMoment.value = minimum;
        calculate(x.r);
        ASSERT_EQ(x.s.res.Zone, "A");
        EXPECT_EQ(x.f.status.text, "Ok");
        EXPECT_TRUE(x.ui.messages.empty());
        ASSERT_TRUE(x.s.verdict.checked);
        EXPECT_TRUE(x.s.verdict.resists);
        for (const DesignPoint& p : x.s.verdict.points) EXPECT_LE(p.eta, 1.005);
        EXPECT_EQ(x.ui.notices.size(), std::size_t(minimum));
        EXPECT_EQ(x.s.verdict.minimumGoverns, minimum == 1);
    }
}

INSTANTIATE_TEST_SUITE_P(ZoneA, SmallMomentNearTheAxialLimit,
                         testing::Values(ZoneACase{"1393", "1,03"}, ZoneACase{"1394", "1,10"},
                                         ZoneACase{"1400", "2,28"}));

// The 20 x 60 column whose bars of the bending plane (8 φ 12,5, η 0,81) do
// not hold the minimum moment of the direction of the base, with the largest
// bar of "Outros valores" at 12,5 mm: no bar can give the steel that
// direction needs, and the guard names it in the units of the boxes.
TEST(CapacityCheck, GuardNamesThePointInTheUnitsOfTheBoxes) {
    struct Units {
        const char* force;
        const char* moment;
        const char* nd;
        const char* md;
        const char* message;
    };
    const Units cases[] = {
        {"KN", "KN.cm", "1500", "5000",
         "A seção adotada não resiste na direção da Base: Md = 3150,00 KN.cm, MRd = 1955,74 "
         "KN.cm (η = 1,61)."},
        {"Tf", "Kgf.m", "150", "5000",
         "A seção adotada não resiste na direção da Base: Md = 3150,00 Kgf.m, MRd = 1955,74 "
         "Kgf.m (η = 1,61)."},
    };
    for (const Units& u : cases) {
        SCOPED_TRACE(u.force);
        ColumnRun x;
        x.f.height.text = "60";
        x.f.forceUnit = u.force;
        x.f.momentUnit = u.moment;
        x.f.nd.text = u.nd;
        x.f.md.text = u.md;
        x.f.otherValues.largestBar = "12.5 mm (1/2'')";
        calculate(x.r);
        EXPECT_EQ(x.f.status.text, "erro");
        ASSERT_EQ(x.ui.messages.size(), 1u);
        EXPECT_EQ(x.ui.messages[0].text, u.message);
        EXPECT_EQ(x.ui.messages[0].item, "Item 17.2.2 da NBR 6118:2003");
        EXPECT_EQ(utilizationText(x.s.check.eta, kComma), "0,81");
        ASSERT_EQ(x.s.verdict.governing, 1);
        EXPECT_EQ(x.s.verdict.points[1].direction, DesignDirection::Base);
        EXPECT_FALSE(x.s.verdict.resists);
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

// A run that already ends in "erro" for a rule keeps its check for the
// diagram and the report; its notice is the minimum moment's alone.
TEST(CapacityCheck, ErroRunKeepsItsCheck) {
    ColumnRun x;
    x.f.barsAlongBase.text = "4";
    x.f.nd.text = "1535";
    x.f.md.text = "150";
    calculate(x.r);
    ASSERT_EQ(x.f.status.text, "erro");
    ASSERT_FALSE(x.ui.messages.empty());
    EXPECT_TRUE(x.s.check.done);
    ASSERT_EQ(x.ui.notices.size(), 1u);
    EXPECT_EQ(x.ui.notices[0], "O momento mínimo de 1ª ordem M1d,mín = 4605,00 KN.cm governa o "
                               "dimensionamento (item 11.3.3.4.3 da NBR 6118:2003).");
}

// The axial case, on the state of a finished run whose design point is
// raised past the pure compression of its bars.
TEST(CapacityCheck, AxialForcePastTheLimitIsTheAxialCase) {
    ColumnRun x;
    calculate(x.r);
    for (DesignPoint& p : x.s.verdict.points) p.nd_kgf = 200000; // 2000 kN, NRd,max 1553,33 kN
    checkAdoptedArrangement(x.s);
    runCapacityCheck(x.r);
    const CheckState& c = x.s.check;
    ASSERT_TRUE(c.done);
    EXPECT_TRUE(c.axialCase);
    EXPECT_EQ(c.mrd_kgfcm, 0);
    EXPECT_NEAR(c.eta, 200000 / c.nrdMax_kgf, 1e-12);
    EXPECT_FALSE(x.s.verdict.resists);
    EXPECT_EQ(pointNotHeldText(x.s, x.s.verdict.points[0], kComma),
              "A seção adotada não resiste à força normal: γn·Nd = 2000,00 KN excede NRd,máx = "
              "1553,33 KN (η = 1,29).");
}

TEST(CapacityCheck, GuardTextOfEveryCase) {
    DesignState s;
    s.in.ForceUnit = "KN";
    s.in.ForceUnitFactor = 100;
    s.in.MomentUnit = "KN.m";
    s.in.MomentUnitFactor = 10000;
    struct Case {
        DesignDirection direction;
        bool axial;
        double nd_kgf, md_kgfcm, mrd_kgfcm, eta;
        const char* text;
    };
    const Case cases[] = {
        {DesignDirection::Height, false, 40000, -1500000, 1184500.3, 1.2664,
         "A seção adotada não resiste na direção da Altura: Md = 150,00 KN.m, MRd = 118,45 KN.m "
         "(η = 1,27)."},
        {DesignDirection::Base, false, 40000, 84000, 50000, 1.68,
         "A seção adotada não resiste na direção da Base: Md = 8,40 KN.m, MRd = 5,00 KN.m "
         "(η = 1,68)."},
        {DesignDirection::Height, true, 145822, 0, 0, 145822 / 140213.333,
         "A seção adotada não resiste à força normal: γn·Nd = 1458,22 KN excede NRd,máx = "
         "1402,13 KN (η = 1,04)."},
        {DesignDirection::Base, true, -30000, 20000, 0, 30000 / 27826.087,
         "A seção adotada não resiste à força normal: a tração γn·Nd = -300,00 KN excede "
         "NRd,mín = -278,26 KN (η = 1,08)."},
        {DesignDirection::Height, false, 0, 5000, 0, INFINITY,
         "A seção adotada não resiste na direção da Altura: Md = 0,50 KN.m, MRd = 0,00 KN.m "
         "(η = ∞)."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        DesignPoint p;
        p.direction = k.direction;
        p.axialCase = k.axial;
        p.nd_kgf = k.nd_kgf;
        p.md_kgfcm = k.md_kgfcm;
        p.mrd_kgfcm = k.mrd_kgfcm;
        p.eta = k.eta;
        p.nrdMax_kgf = 140213.333;
        p.nrdMin_kgf = -27826.087;
        EXPECT_EQ(pointNotHeldText(s, p, kComma), k.text);
    }
}

// Held on the two decimals the engineer reads, up to 1,01: the zone method's
// answers sit within about 1 % of the exact area. Never on a binary tail.
TEST(CapacityCheck, HeldWithinThePrecisionOfTheMethod) {
    const struct {
        double eta;
        bool held;
    } cases[] = {
        {0.5, true},    {1.0, true},     {1.00499, true}, {1.01, true},      {1.0149, true},
        {1.015, false}, {1.0151, false}, {2.28, false},   {INFINITY, false}, {-INFINITY, true},
    };
    for (const auto& k : cases) EXPECT_EQ(heldWithinPrecision(k.eta), k.held) << k.eta;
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
        EXPECT_FALSE(x.s.verdict.checked);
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
