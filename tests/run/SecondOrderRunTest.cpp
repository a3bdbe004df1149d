// The second-order check inside the calculation run: its required moment is
// a design point whatever the answer, the question is asked after a normal
// run only, only above 0,5 % of the moment designed for, the Md box keeps what
// was typed unless "Usar este Md" writes it back, once.
#include "run/CalculationRun.h"
#include "run/SecondOrder.h"
#include "support/Column.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// A slender column: 30 × 12 cm (bending in the 12 cm direction, γn 1,35),
// 290 cm long, C20, Nd 280 kN, Md 0; λ = 83,72 > λ1 = 35. The approximate
// curvature asks for γn·Md = 173187,61 kgf·cm, 1282,87 KN.cm in the box.
void slenderColumn(FormState& f) {
    // With bending along the 12 cm height, λ = 290 · √12 / 12 = 83,72. Along the 30 cm base it is
    // 290 · √12 / 30 = 33,49, so the check matters in one direction. The box for M1d,A stays
    // untouched here; tests that need it set it afterwards.
    f.length.text = "290";
    f.base.text = "30";
    f.height.text = "12";
    f.nd.text = "280";
    f.md.text = "0";
    f.fck.text = "20";
    f.secondOrder.verify.value = 1;
}
// γn is already included. In KN.cm: the minimum moment 1,35 · 280 · (1,5 + 0,03 · 12) = 703,08
// plus the second-order part 1,35 · 280 · 290²/10 · 0,00032362 = 1028,80 gives 1731,88. Divide by
// 1,35 for the Md box, then by 100 for KN.cm or by 10000 for KN.m.
constexpr double kRequired_kgfcm = 173187.61165048543;

// Everything a run shows the engineer, but the advisory.
struct Shown {
    std::vector<std::string> boxes;
    long status;
    std::vector<std::string> messages;
    // The defaulted comparison covers each field, so one added to the struct joins the equality
    // without further code.
    bool operator==(const Shown&) const = default;
};
// The questions about the required moment are left out on purpose, so a run with the check can
// equal one without it.
Shown shown(const ColumnRun& x) {
    Shown s;
    const FormState& f = x.f;
    // Boxes are compared by position, which works because both sides of a comparison go through
    // this same list. Md is in it, so a run that overwrote the typed moment would show up as a
    // difference.
    for (const TextBox* b :
         {&f.resultSteelMinimum, &f.resultSteelTheoretical, &f.resultSteelEffective,
          &f.resultSteelMinimumPerBar, &f.resultSteelTheoreticalPerBar,
          &f.resultSteelEffectivePerBar, &f.resultSteelWeight, &f.resultNominalCover,
          &f.resultEffectiveCover, &f.resultZone, &f.resultBetaX, &f.resultNeutralAxisDepth,
          &f.status, &f.dPrime, &f.barsAlongBase, &f.barsAlongHeight, &f.scale, &f.md})
        s.boxes.push_back(b->text);
    s.status = f.statusBackColour;
    for (const auto& m : x.ui.messages) s.messages.push_back(m.text + " | " + m.item);
    return s;
}

// The same inputs with the check box off.
Shown shownWithoutTheCheck(const std::function<void(FormState&)>& inputs) {
    // The check is switched off after the inputs are applied, because slenderColumn switches it
    // on. In the other order both runs would have the check on and the comparison would prove
    // nothing.
    ColumnRun x;
    inputs(x.f);
    x.f.secondOrder.verify.value = 0;
    calculate(x.r);
    return shown(x);
}

// Matches the beginning of a notice, not text in its middle: rfind with position 0 can succeed at
// the first character alone. Whatever follows the given start is left unpinned.
bool hasNotice(const SlendernessResult& r, const std::string& start) {
    for (const auto& n : r.notices)
        if (n.text.rfind(start, 0) == 0) return true;
    return false;
}

} // namespace

// The default answer of the test dialogs is to keep the typed Md, so the offer is recorded but not
// taken. The design must hold the required moment even so.
TEST(SecondOrderRun, QuestionInTheUnitOfMdAfterARunItLeavesAsItWas) {
    struct Case {
        const char* unit;
        const char* md;
        const char* question;
        double offered;
    };
    // The second case repeats the first in KN.m: 1282,87 KN.cm becomes 12,83 in the question, and
    // the offered value is divided by a further 100. The required moment in kgf·cm must not depend
    // on the unit chosen.
    const Case cases[] = {
        {"KN.cm", "0",
         "O momento de cálculo exigido pela norma é Md = 1282,87 KN.cm (curvatura aproximada, "
         "item 15.8.3.3.2), maior que o Md informado = 0,00 KN.cm.",
         kRequired_kgfcm / 1.35 / 100},
        {"KN.m", "5.5",
         "O momento de cálculo exigido pela norma é Md = 12,83 KN.m (curvatura aproximada, "
         "item 15.8.3.3.2), maior que o Md informado = 5,50 KN.m.",
         kRequired_kgfcm / 1.35 / 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        const auto inputs = [&c](FormState& f) {
            slenderColumn(f);
            f.momentUnit = c.unit;
            f.md.text = c.md;
            // With an empty box the typed Md would count as the first-order moment, and the 5.5
            // KN.m case would no longer be independent of it. A zero leaves the minimum moment
            // governing in both cases.
            f.secondOrder.m1dA.text = "0"; // the minimum moment stands for it
        };
        ColumnRun x;
        inputs(x.f);
        calculate(x.r);
        ASSERT_EQ(x.ui.requiredMomentQuestions.size(), 1u);
        EXPECT_EQ(x.ui.requiredMomentQuestions[0], c.question);
        EXPECT_NEAR(*x.s.secondOrder.result.md_required_kgfcm, kRequired_kgfcm, 1e-6);
        EXPECT_NEAR(*x.s.secondOrder.offeredMoment, c.offered, 1e-9);
        EXPECT_FALSE(x.s.secondOrder.useOffered) << "answered \"Manter\"";
        EXPECT_EQ(x.f.md.text, c.md) << "the Md box as typed";
        // The steel is sized for the required moment all the same.
        ASSERT_EQ(x.s.verdict.points.size(), 3u);
        // The second-order point comes third in the list; the size is asserted first, since
        // indexing a shorter vector would be undefined.
        const DesignPoint& p = x.s.verdict.points[2];
        EXPECT_EQ(p.kind, DesignPointKind::SecondOrderHeight);
        EXPECT_EQ(p.direction, DesignDirection::Height);
        EXPECT_NEAR(p.md_kgfcm, kRequired_kgfcm, 1e-6);
        EXPECT_EQ(p.source, DesignMomentSource::SecondOrder);
        // The steel boxes must differ from those of a run without the check, which proves that the
        // required moment reached the design and not just the question.
        EXPECT_NE(shown(x), shownWithoutTheCheck(inputs));
    }
}

// The question and the stored offer must appear together or not at all, while the slenderness
// result is there in each case, asked or not.
TEST(SecondOrderRun, AskedOnlyWhenTheRequiredMomentPassesTheTypedOneByMoreThanHalfAPercent) {
    // With M1d,A given, the required moment is 1282,8712 KN.cm whatever Md is;
    // 1,005 × 1276,48 is below it, 1,005 × 1276,49 above.
    struct Case {
        const char* md;
        bool asked;
    };
    const Case cases[] = {
        {"0", true},        {"1276.48", true},  {"1276.49", false},
        {"1282.87", false}, {"1282.88", false}, {"5000", false},
    };
    for (const Case& c : cases) {
        ColumnRun x;
        slenderColumn(x.f);
        x.f.secondOrder.m1dA.text = "0";
        x.f.md.text = c.md;
        calculate(x.r);
        EXPECT_EQ(x.ui.requiredMomentQuestions.size(), c.asked ? 1u : 0u) << c.md;
        EXPECT_EQ(x.s.secondOrder.offeredMoment.has_value(), c.asked) << c.md;
        EXPECT_TRUE(x.s.secondOrder.result.enabled) << c.md;
    }
}

// A candidate of the search checks the slenderness for its design points
// but asks nothing; with the check off nothing is checked.
TEST(SecondOrderRun, NoQuestionInSearchModeNothingWithTheCheckOff) {
    ColumnRun x;
    slenderColumn(x.f);
    calculate(x.r);
    ASSERT_EQ(x.ui.requiredMomentQuestions.size(), 1u);
    // The candidate goes through runCalculation because calculate sets the mode flag back to 0
    // before it runs, which would turn this into a normal run.
    x.f.setSearchModeFlag(1); // a candidate of the search
    runCalculation(x.r);
    // The list of questions grows over the runs, so a count still at 1 means that this run added
    // none.
    EXPECT_EQ(x.ui.requiredMomentQuestions.size(), 1u);
    EXPECT_TRUE(x.s.secondOrder.result.enabled);
    // The normal run before this one left an offer in the same state; a run that asks nothing has
    // to clear it, or a stale moment could be written to the Md box.
    EXPECT_FALSE(x.s.secondOrder.offeredMoment);

    x.f.setSearchModeFlag(0);
    x.f.secondOrder.verify.value = 0;
    calculate(x.r);
    EXPECT_EQ(x.ui.requiredMomentQuestions.size(), 1u);
    EXPECT_FALSE(x.s.secondOrder.result.enabled);
}

TEST(SecondOrderRun, UseThisMdWritesTheFirstOrderMomentOnceAndTheRerunAsksNothing) {
    ColumnRun x;
    slenderColumn(x.f);
    // 900 lies above the minimum moment in box terms, 703,08 / 1,35 = 520,8, so losing the 900
    // would change the total moment of the rerun.
    x.f.md.text = "900";
    // The answer must be set beforehand, because the question is asked inside calculate.
    x.ui.useRequired = true;
    calculate(x.r);
    ASSERT_TRUE(x.s.secondOrder.useOffered);
    // Copied now because the rerun replaces the result.
    const double required = *x.s.secondOrder.result.md_required_kgfcm;

    // M1d,A was empty, so the typed 900 moves there before Md is overwritten. Otherwise the rerun
    // would take the offered Md, which already contains the second-order moment, as first-order
    // and add that part again.
    ASSERT_TRUE(useRequiredMoment(x.s, x.f));
    EXPECT_EQ(x.f.secondOrder.m1dA.text, "900") << "the first-order moment kept";
    const std::string md = x.f.md.text;
    // Pressed twice: the same boxes, no second-order moment added again.
    ASSERT_TRUE(useRequiredMoment(x.s, x.f));
    EXPECT_EQ(x.f.secondOrder.m1dA.text, "900");
    EXPECT_EQ(x.f.md.text, md);

    calculate(x.r);
    EXPECT_EQ(x.ui.requiredMomentQuestions.size(), 1u) << "the moment now passes";
    EXPECT_NEAR(*x.s.secondOrder.result.md_tot_curvature_kgfcm, required, 1e-6)
        << "the same first-order moment, the same second-order moment";
    EXPECT_EQ(x.s.secondOrder.result.required_source, RequiredMomentSource::TypedMoment);
    // This holds because the text written to the box is rounded up; rounding to nearest could
    // leave γn · Md slightly short.
    EXPECT_GE(x.s.der.GammaN * x.s.in.Md, required) << "never below the required moment";
    EXPECT_FALSE(useRequiredMoment(x.s, x.f)) << "nothing offered by the rerun";
    EXPECT_EQ(x.f.md.text, md);
}

// A typed M1d,A is not replaced by the old Md, unlike an empty one. The dialog's answer was to
// keep Md, yet the offer stays in the state and can still be written later.
TEST(SecondOrderRun, UseThisMdKeepsATypedEndMoment) {
    ColumnRun x;
    slenderColumn(x.f);
    x.f.secondOrder.m1dA.text = "-300";
    x.f.secondOrder.m1dB.text = "150";
    calculate(x.r);
    ASSERT_TRUE(useRequiredMoment(x.s, x.f));
    EXPECT_EQ(x.f.secondOrder.m1dA.text, "-300");
    EXPECT_EQ(x.f.secondOrder.m1dB.text, "150");
    EXPECT_EQ(x.f.md.text, offeredMomentText(*x.s.secondOrder.offeredMoment));
}

TEST(SecondOrderRun, BadInputsGiveTheirSentenceNeverNaNAndLeaveTheRunAlone) {
    struct Case {
        const char* what;
        std::function<void(FormState&)> set;
        const char* notice; // start of a notice of the result
        bool asked;
    };
    // Whether the question is still asked depends on which input is bad: an error in le, M1d,A or
    // Nd leaves no moment to offer, whereas a bad base length leaves the bending direction intact,
    // and swapped end moments are corrected and used.
    const Case cases[] = {
        {"le zero", [](FormState& f) { f.secondOrder.le.text = "0"; },
         "O comprimento de flambagem le deve ser um número maior que zero", false},
        {"le negative", [](FormState& f) { f.secondOrder.le.text = "-290"; },
         "O comprimento de flambagem le deve ser um número maior que zero", false},
        {"le no number", [](FormState& f) { f.secondOrder.le.text = "2,9m"; },
         "le = \"2,9m\" não é um número (o separador decimal é o ponto)", false},
        {"M1d,A no number", [](FormState& f) { f.secondOrder.m1dA.text = "1.5.0"; },
         "M1d,A = \"1.5.0\" não é um número", false},
        {"base length zero", [](FormState& f) { f.secondOrder.leBase.text = "0"; },
         "O comprimento de flambagem na direção da Base deve ser", true},
        {"no force", [](FormState& f) { f.nd.text = "0"; },
         "Nd ≤ 0 (tração ou força nula): não há efeitos de 2ª ordem", false},
        {"tension", [](FormState& f) { f.nd.text = "-280"; },
         "Nd ≤ 0 (tração ou força nula): não há efeitos de 2ª ordem", false},
        // A zero M1d,A with a non-zero M1d,B: swapped, the larger is A.
        {"M1d,A zero, M1d,B not",
         [](FormState& f) {
             f.secondOrder.m1dA.text = "0";
             f.secondOrder.m1dB.text = "2000";
         },
         "|M1d,B| maior que |M1d,A|: os dois momentos foram trocados", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto inputs = [&c](FormState& f) {
            // The common column comes first so that the case can overwrite its values, such as Nd.
            slenderColumn(f);
            c.set(f);
        };
        ColumnRun x;
        inputs(x.f);
        calculate(x.r);
        const SlendernessResult& res = x.s.secondOrder.result;
        EXPECT_TRUE(res.enabled);
        EXPECT_TRUE(hasNotice(res, c.notice));
        EXPECT_TRUE(allValuesFinite(res));
        EXPECT_EQ(x.ui.requiredMomentQuestions.size(), c.asked ? 1u : 0u);
        // Without a required moment above the one designed for, the check
        // changes nothing of the design.
        if (!c.asked) {
            EXPECT_EQ(shown(x), shownWithoutTheCheck(inputs));
        }
    }
}

TEST(SecondOrderRun, EmptyLengthsTakeTheColumnLengthThenLe) {
    struct Case {
        const char *le, *leBase;
        double bending_cm, base_cm;
    };
    // The last case shows that the fallback runs one way: a length typed for the Base does not
    // reach the bending direction.
    const Case cases[] = {
        {"", "", 290, 290},
        {"250", "", 250, 250},
        {"", "400", 290, 400},
    };
    for (const Case& c : cases) {
        ColumnRun x;
        slenderColumn(x.f);
        x.f.secondOrder.le.text = c.le;
        x.f.secondOrder.leBase.text = c.leBase;
        calculate(x.r);
        EXPECT_EQ(x.s.secondOrder.result.le_cm, c.bending_cm) << c.le << "/" << c.leBase;
        EXPECT_EQ(x.s.secondOrder.result.other_direction.le_cm, c.base_cm)
            << c.le << "/" << c.leBase;
    }
}

TEST(SecondOrderRun, SwappedEndMomentsMakeTheLargerOneA) {
    ColumnRun x;
    slenderColumn(x.f);
    x.f.secondOrder.m1dA.text = "0";
    x.f.secondOrder.m1dB.text = "2000";
    calculate(x.r);
    // The 2000 typed as M1d,B ends up in A as a design value: 1,35 · 2000 KN.cm · 100 = 270000
    // kgf·cm.
    EXPECT_NEAR(*x.s.secondOrder.result.m1d_a_kgfcm, 1.35 * 2000 * 100, 1e-9);
    EXPECT_EQ(*x.s.secondOrder.result.m1d_b_kgfcm, 0);
}

TEST(OfferedMomentText, RoundedUpInTheSixthSignificantDigit) {
    struct Case {
        double value;
        const char* text;
    };
    // Rounding goes away from zero: 1282.8712 to nearest would be 1282.87, which falls short, so
    // it becomes 1282.88, and the negative value mirrors it. Values that fit in six digits, such
    // as 1234.57 and 12, must come back unchanged, and 999999.5 carries into a seventh digit.
    const Case cases[] = {
        {1282.8712, "1282.88"},
        {1234.57, "1234.57"},
        {177560.123, "177561"},
        {0.1234561, "0.123457"},
        {-1282.8712, "-1282.88"},
        {999999.5, "1000000"},
        {12, "12"},
        {0, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(offeredMomentText(c.value), c.text) << c.value;
}

TEST(SecondOrderDisplay, EveryValueWithItsUnitSeparatorAndItem) {
    struct Case {
        NumberStyle num;
        std::vector<SecondOrderLine> some;
        const char* heading;
    };
    const Case cases[] = {
        {kComma,
         {{"λ", "83,72", "15.8.2"},
          {"M1d,min", "703,08 KN.cm", "11.3.3.4.3"},
          {"1/r", "0,000324 1/cm", "15.8.3.3.2"},
          {"Md exigido", "1731,88 KN.cm", "15.8.3.3.2"},
          {"Md exigido / γn (na caixa Md)", "1282,87 KN.cm", ""},
          {"Efeitos locais de 2ª ordem", "necessários (λ > λ1)", "15.8.2"},
          {"Direção da Base: λ", "33,49", "15.8.2"}},
         "Valores de cálculo do último cálculo, com γn = 1,35 como na análise da seção; "
         "momentos em KN.cm."},
        {kPoint,
         {{"le", "290.00 cm", ""},
          {"αb", "1.00", "15.8.2"},
          {"ν = Nd / (Ac fcd)", "0.788", "15.8.3.3.2"}},
         "Valores de cálculo do último cálculo, com γn = 1.35 como na análise da seção; "
         "momentos em KN.cm."},
    };
    for (const Case& c : cases) {
        ColumnRun x;
        // The run and the display are given the same style, so texts from either use one decimal
        // separator.
        x.r.num = c.num;
        slenderColumn(x.f);
        calculate(x.r);
        const SecondOrderDisplay d = secondOrderDisplay(x.s, x.f, c.num);
        EXPECT_EQ(d.heading, c.heading);
        for (const SecondOrderLine& want : c.some) {
            // Lines are looked up by quantity, so their order and any further lines are free to
            // change.
            bool found = false;
            for (const SecondOrderLine& l : d.lines)
                if (l.quantity == want.quantity) {
                    found = true;
                    EXPECT_EQ(l.value, want.value) << want.quantity;
                    EXPECT_EQ(l.item, want.item) << want.quantity;
                }
            EXPECT_TRUE(found) << want.quantity;
        }
        ASSERT_FALSE(d.notices.empty());
        EXPECT_EQ(d.notices.back(), "λ = " + formatFixed(83.72, 2, c.num) +
                                        " > λ1 = " + formatFixed(35, 2, c.num) +
                                        ": os efeitos locais de 2ª ordem devem ser considerados. "
                                        "(Item 15.8.2 da NBR 6118:2003)");
    }
}

TEST(SecondOrderDisplay, NoValuesWhenOffNotYetCheckedOrNotANumber) {
    ColumnRun x;
    slenderColumn(x.f);
    x.f.secondOrder.verify.value = 0;
    calculate(x.r);
    EXPECT_EQ(secondOrderDisplay(x.s, x.f, kComma).heading.rfind("A verificação está desligada", 0),
              0u);
    // The form now asks for the check while the state still holds a run without it. The display
    // has to compare the two, not show values that do not belong to the form.
    x.f.secondOrder.verify.value = 1; // ticked, not yet calculated
    EXPECT_EQ(secondOrderDisplay(x.s, x.f, kComma).heading.rfind("Sem resultados", 0), 0u);
    EXPECT_TRUE(secondOrderDisplay(x.s, x.f, kComma).lines.empty());

    x.f.secondOrder.m1dA.text = "abc";
    calculate(x.r);
    const SecondOrderDisplay d = secondOrderDisplay(x.s, x.f, kComma);
    // After an unreadable input the lines may remain, but with a dash for each value, so no number
    // from the earlier inputs survives.
    for (const SecondOrderLine& l : d.lines) EXPECT_EQ(l.value, "—") << l.quantity;
    ASSERT_EQ(d.notices.size(), 1u);
    EXPECT_EQ(d.notices[0].rfind("M1d,A = \"abc\" não é um número", 0), 0u);
}

// A file may bring a negative Md (the box takes only digits when typed). The
// end moments are signed by the face they tension, so the second-order check
// must read Md with its sign: -10000 with M1d,B -5000 is the single curvature
// of 10000 with 5000 (αb 0,80), not a double one. The steel is that of |Md|.
TEST(SecondOrderRun, ANegativeMdBendsWithItsEndMomentsAsTheMirrorImage) {
    struct Case {
        const char* md;
        const char* m1dB;
        double alphaB;
    };
    // αb = 0,6 + 0,4 · M1d,B / M1d,A, with Md standing for the empty M1d,A: 5000 / 10000 gives 0,8
    // and -5000 / 10000 gives 0,4. Each positive case must come before its mirror, which is
    // compared with the stored values.
    const Case cases[] = {
        {"10000", "5000", 0.8},
        {"-10000", "-5000", 0.8},
        {"10000", "-5000", 0.4},
        {"-10000", "5000", 0.4},
    };
    // 20 × 50, C20, Nd 400 KN, le 900 cm (λ = 62,35); the Base braced at 200 cm.
    const auto column = [](const Case& c) {
        return Column().with([&](FormState& f) {
            f.md.text = c.md;
            f.secondOrder.verify.value = 1;
            f.secondOrder.le.text = "900";
            // Left empty, this length would follow le: λ = 900 · √12 / 20 = 155,88, past the limit
            // of 90, and the run would end in "erro". At 200 cm it is 34,64.
            f.secondOrder.leBase.text = "200";
            f.secondOrder.m1dB.text = c.m1dB;
        });
    };
    // Index 0 holds the single curvature and index 1 the double one, filled by the positive cases.
    double required[2] = {0, 0}, steel[2] = {0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.md) + " / " + c.m1dB);
        ColumnRun x(column(c));
        calculate(x.r);
        const SlendernessResult& so = x.s.secondOrder.result;
        // Both optionals are dereferenced below, so the case stops here if either is empty.
        ASSERT_TRUE(so.alpha_b && so.md_required_kgfcm);
        EXPECT_NEAR(*so.alpha_b, c.alphaB, 1e-12);
        const bool mirror = c.md[0] == '-';
        const int k = c.alphaB > 0.5 ? 0 : 1;
        if (!mirror) {
            required[k] = *so.md_required_kgfcm;
            steel[k] = x.s.res.AsRequired;
            continue;
        }
        EXPECT_DOUBLE_EQ(*so.md_required_kgfcm, required[k]);
        EXPECT_DOUBLE_EQ(x.s.res.AsRequired, steel[k]);
        // The design point keeps the sign of the moment it stands for.
        ASSERT_FALSE(x.s.verdict.points.empty());
        EXPECT_LT(x.s.verdict.points.front().md_kgfcm, 0);
    }
    // The larger αb takes more of the same first-order moment into the total, so equal values
    // would mean that the sign of M1d,B was ignored.
    EXPECT_GT(required[0], required[1]) << "single curvature needs the larger moment";
}
