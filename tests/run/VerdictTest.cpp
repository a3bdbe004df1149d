// The verdict of a calculation: every design point held by the adopted bars
// or the run ends "erro" naming it, the second-order moments sized for
// whatever the answer, the rules of the standard mended (γn in the minimum
// steel), the ressalva of Table 7.1 kept without a dialog, and the minimum
// moment that can be cleared.
#include "run/CalculationRun.h"
#include "support/Column.h"

#include "run/CapacityCheck.h"
#include "run/DesignPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

std::string text(double v) {
    return formatGeneral(std::round(v * 100) / 100, kPoint);
}

bool guardMessage(const ColumnRun& x) {
    for (const auto& m : x.ui.messages)
        if (m.text.rfind("A seção adotada não resiste", 0) == 0) return true;
    return false;
}

// Columns near the axial limit of their concrete with tiny moments, the
// minimum moment applied or not: every run that adopts bars holds every
// point, or ends "erro" naming the one it does not hold.
TEST(Verdict, RandomColumnsNearTheAxialLimitWithTinyMomentsResist) {
    std::mt19937 g(19);
    const auto pick = [&g](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(g);
    };
    const auto real = [&g](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(g);
    };
    const char* steels[] = {"Aço CA-25A", "Aço CA-50A", "Aço CA-50B", "Aço CA-60A"};
    int ok = 0, held = 0;
    for (int i = 0; i < 300; ++i) {
        ColumnRun x;
        const double b = pick(15, 40), h = pick(20, 80), fck = pick(20, 40);
        x.f.base.text = text(b);
        x.f.height.text = text(h);
        x.f.barsAlongBase.text = text(pick(2, 4));
        x.f.barsAlongHeight.text = text(pick(2, 6));
        x.f.fck.text = text(fck);
        x.f.steelClass = steels[pick(0, 3)];
        // γn·Nd from 0,8 to 1,4 times what the concrete alone carries, kN.
        const double concrete_kN = b * h * 0.85 * fck / 1.4 / 10;
        x.f.nd.text = text(real(0.8, 1.4) * concrete_kN);
        x.f.md.text = text(real(1, 300));
        x.f.secondOrder.minimumMoment.value = pick(0, 1);
        calculate(x.r);
        SCOPED_TRACE(i);
        if (!x.s.verdict.checked) continue;
        if (x.f.status.text == "Ok") ++ok;
        if (x.s.verdict.resists) {
            ++held;
            EXPECT_FALSE(guardMessage(x));
            for (const DesignPoint& p : x.s.verdict.points)
                EXPECT_TRUE(heldWithinPrecision(p.eta)) << p.eta;
        } else {
            EXPECT_EQ(x.f.status.text, "erro");
            EXPECT_TRUE(guardMessage(x));
        }
    }
    EXPECT_GT(ok, 50);
    EXPECT_GT(held, 150);
}

// 40 x 20 (bending along the 20 cm), 3 + 2 bars, Nd 800 kN, Md 2400 kN·cm,
// fck 25, γc 1,4, le 300: the check asks for Md,req = 4098 kN·cm, which the
// bars of the typed moment carried only up to MRd 3334 (η 1,23). Answered
// "Manter", the Md box keeps 2400 and the steel holds Md,req.
TEST(Verdict, KeepWithTheRequiredMomentAboveMRdGetsTheSteelForIt) {
    ColumnRun x;
    x.f.base.text = "40";
    x.f.height.text = "20";
    x.f.barsAlongBase.text = "3";
    x.f.barsAlongHeight.text = "2";
    x.f.nd.text = "800";
    x.f.md.text = "2400";
    x.f.fck.text = "25";
    x.f.gammaC.text = "1.4";
    x.f.secondOrder.verify.value = 1;
    x.f.secondOrder.le.text = "300";
    calculate(x.r);
    ASSERT_EQ(x.ui.requiredMomentQuestions.size(), 1u);
    EXPECT_EQ(x.f.md.text, "2400");
    EXPECT_EQ(x.f.status.text, "Ok");
    ASSERT_EQ(x.s.verdict.points.size(), 3u);
    const DesignPoint& h = x.s.verdict.points[2];
    EXPECT_EQ(h.kind, DesignPointKind::SecondOrderHeight);
    EXPECT_EQ(h.source, DesignMomentSource::SecondOrder);
    EXPECT_NEAR(h.md_kgfcm, 409811.32, 0.01);
    EXPECT_LE(h.eta, 1.0);
    EXPECT_GT(x.s.res.AsRequired, x.s.res.AsTheoretical);
    EXPECT_EQ(x.f.resultSteelTheoretical.text, formatFixed(x.s.res.AsRequired, 2, kComma));
    EXPECT_EQ(utilizationText(x.s.check.eta, kComma), utilizationText(h.eta, kComma));
}

// With the check on, past λ = 90 in either direction the approximate methods
// do not apply, past 200 the column is not allowed: "erro" with the check's
// notice as the run's message.
TEST(Verdict, SlendernessBeyondTheMethodsEndsErro) {
    struct Case {
        const char *le, *leBase, *start;
    };
    const Case cases[] = {
        {"600", "", "λ = 103,92 > 90: os métodos aproximados da norma não se aplicam."},
        {"1200", "300", "λ = 207,85 > 200: pilar não permitido pela norma."},
        {"300", "1200", "Na direção da Base, λ = 103,92 > 90: os métodos aproximados"},
        {"300", "2400", "Na direção da Base, λ = 207,85 > 200: pilar não permitido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        ColumnRun x;
        x.f.base.text = "40";
        x.f.height.text = "20";
        x.f.secondOrder.verify.value = 1;
        x.f.secondOrder.le.text = c.le;
        x.f.secondOrder.leBase.text = c.leBase;
        calculate(x.r);
        EXPECT_EQ(x.f.status.text, "erro");
        int found = 0;
        for (const auto& m : x.ui.messages) found += m.text.rfind(c.start, 0) == 0;
        EXPECT_EQ(found, 1);
    }
}

// 16 x 40 under 900 kN: As,mín = 0,15·γn·Nd/fyd = 0,15 · 1,15 · 90000 / 4347,8
// = 3,57 cm², not the 3,11 of Nd alone.
TEST(Verdict, MinimumSteelWithTheAdditionalFactor) {
    ColumnRun x;
    x.f.base.text = "16";
    x.f.height.text = "40";
    x.f.nd.text = "900";
    calculate(x.r);
    ASSERT_DOUBLE_EQ(x.s.der.GammaN, 1.15);
    EXPECT_EQ(x.f.resultSteelMinimum.text, "3,57");
}

// CA-60 spaces its stirrups at 12 φ as CA-50 does: the 10 mm bars of the
// initial inputs in CA-60 get 5 mm stirrups every 12 cm, not 20.
TEST(Verdict, StirrupsOfCa60AtTwelveBarDiameters) {
    for (const char* steel : {"Aço CA-60A", "Aço CA-60B"}) {
        SCOPED_TRACE(steel);
        ColumnRun x;
        x.f.steelClass = steel;
        calculate(x.r);
        ASSERT_DOUBLE_EQ(x.s.det.BarDiameter, 1.0);
        EXPECT_EQ(x.s.det.StirrupSpacing, 12);
    }
}

// The initial inputs, C20 in class II, run as they always did: "Ok", no
// message and no dialog; the ressalva of Table 7.1 is kept with the verdict
// and the run log, not shown.
TEST(Verdict, RessalvaOfTableSevenOneWithoutADialog) {
    ColumnRun x;
    calculate(x.r);
    EXPECT_EQ(x.f.status.text, "Ok");
    EXPECT_TRUE(x.ui.messages.empty());
    EXPECT_TRUE(x.ui.notices.empty());
    const std::string ressalva = "ressalva: Tabela 7.1 (classe II: concreto ≥ C25, a/c ≤ 0,60), "
                                 "salvo ensaios comprobatórios (item 7.4.2)";
    EXPECT_EQ(x.s.verdict.ressalva, ressalva);
    ASSERT_EQ(x.ui.notes.size(), 1u);
    EXPECT_EQ(x.ui.notes[0], "fck = 20 MPa é menor que o concreto mínimo da classe de "
                             "agressividade II — " +
                                 ressalva + ".");
    ASSERT_EQ(x.s.verdict.notices.size(), 1u);
    EXPECT_EQ(x.s.verdict.notices[0].source, "durabilidade");
    EXPECT_EQ(x.s.verdict.notices[0].text, x.ui.notes[0]);

    struct Class {
        const char *label, *fck;
        bool ressalva;
    };
    for (const Class& c : {Class{"I", "20", false}, Class{"III", "30", false},
                           Class{"III", "29.9", true}, Class{"IV", "35", true}}) {
        SCOPED_TRACE(std::string(c.label) + " " + c.fck);
        ColumnRun y;
        y.f.exposureClass = c.label;
        y.f.fck.text = c.fck;
        calculate(y.r);
        EXPECT_EQ(!y.s.verdict.ressalva.empty(), c.ressalva);
    }
}

// Cleared, the minimum moment gives the design of the typed moment in the
// bending plane back, and no point about the other axis beyond Nd.
TEST(Verdict, MinimumMomentClearedDesignsTheTypedMoment) {
    ColumnRun on, off;
    for (ColumnRun* x : {&on, &off}) {
        x->f.nd.text = "1400";
        x->f.md.text = "2000";
    }
    off.f.secondOrder.minimumMoment.value = 0;
    calculate(on.r);
    calculate(off.r);
    ASSERT_TRUE(on.s.verdict.minimumGoverns);
    EXPECT_EQ(on.ui.notices.size(), 1u);
    EXPECT_TRUE(off.ui.notices.empty());
    EXPECT_FALSE(off.s.verdict.minimumGoverns);
    const DesignState& s = off.s;
    EXPECT_EQ(s.der.Mu, s.der.GammaN * s.in.Md / (s.der.Ac * s.in.Height * s.der.SigmaCd));
    EXPECT_EQ(s.verdict.points[0].md_kgfcm, s.der.GammaN * s.in.Md);
    EXPECT_EQ(s.verdict.points[1].md_kgfcm, 0);
    EXPECT_GT(on.s.der.Mu, s.der.Mu);
}

} // namespace
