#include "model/Flags.h"
#include "run/CalculationRun.h"
#include "run/InteractionDiagram.h"
#include "support/Column.h"

#include <gtest/gtest.h>

TEST(CalculationRun, InputErrorEndsInErroWithEmptyBoxes) {
    ColumnRun x;
    x.f.resultSteelTheoretical.text = "6,57";
    x.f.fck.text = "15";
    calculate(x.r);
    EXPECT_EQ(x.f.status.text, "erro");
    EXPECT_EQ(x.f.statusBackColour, kRed);
    EXPECT_EQ(x.f.resultSteelTheoretical.text, "");
    ASSERT_EQ(x.ui.messages.size(), 1u);
    EXPECT_FALSE(x.f.columnPictureVisible);
}

TEST(CalculationRun, CommandOneAlwaysRunsInNormalMode) {
    ColumnRun x;
    x.f.setSearchModeFlag(1);
    calculate(x.r);
    EXPECT_EQ(x.f.searchModeFlag.value, 0);
    EXPECT_NE(x.f.status.text, "");
}

TEST(CalculationRun, DPrimeOutsideTheSectionIsRefusedEveryPass) {
    const char* cases[] = {"0", "10", "25", "-"};
    for (const char* d : cases) {
        ColumnRun x;
        x.f.setAutomaticDPrime(0);
        x.f.dPrime.text = d;
        calculate(x.r);
        EXPECT_EQ(x.f.status.text, "erro") << d;
        ASSERT_EQ(x.ui.messages.size(), 1u) << d;
        EXPECT_NE(x.ui.messages[0].text.find("menor dimensão da seção (10 cm)"), std::string::npos)
            << x.ui.messages[0].text;
    }
}

TEST(CalculationRun, CleanRunAfterAnErrorClearsTheStatusFirst) {
    ColumnRun x(Column().gammaC(0));
    calculate(x.r);
    EXPECT_EQ(x.f.status.text, "erro");
    x.f.gammaC.text = "1.5";
    x.ui.messages.clear();
    calculate(x.r);
    EXPECT_EQ(x.f.statusBackColour, x.f.status.text == "Ok" ? kWhite : kRed);
}

TEST(CalculationRun, SearchModeRunLeavesTheStatusEmptyOnWhite) {
    ColumnRun x;
    calculate(x.r); // reads the inputs once, as the search does
    x.ui.messages.clear();
    x.f.setSearchModeFlag(1);
    runCalculation(x.r);
    EXPECT_EQ(x.f.status.text, "");
    EXPECT_EQ(x.f.statusBackColour, kWhite);
    EXPECT_TRUE(x.ui.messages.empty());
}

TEST(CalculationRun, OverflowingDerivedValuesEndInErro) {
    // A positive but absurd gamma c makes the design strength infinite.
    ColumnRun x;
    x.f.gammaC.text = "0." + std::string(310, '0') + "1";
    calculate(x.r);
    EXPECT_EQ(x.f.status.text, "erro");
    ASSERT_EQ(x.ui.messages.size(), 1u);
    EXPECT_NE(x.ui.messages[0].text.find("fora do alcance do cálculo"), std::string::npos);
}

TEST(CalculationRun, ModulusInTheWrongUnitIsNamed) {
    // 21000 in kgf/cm2 instead of kN/cm2: a yield strain of about 207 per mille.
    ColumnRun x;
    x.f.esUnit = "Kgf/cm2";
    calculate(x.r);
    EXPECT_EQ(x.f.status.text, "erro");
    ASSERT_EQ(x.ui.messages.size(), 1u);
    EXPECT_EQ(x.ui.messages[0].text,
              "Es = 21000 kgf/cm2 leva a uma deformação de escoamento do aço de 207,04 por mil, "
              "acima do alongamento limite de 10 por mil; verifique o valor e a unidade de Es.");
}

// The section is symmetric: a negative Md (a file may bring one) gives every
// box of |Md|, whether the typed moment or the minimum moment is designed
// for, and its design point keeps the sign.
TEST(CalculationRun, NegativeMomentGivesTheBoxesOfItsMagnitude) {
    struct Case {
        const char* nd;
        const char* md;
        double point_kgfcm; // |design moment of the bending plane|
    };
    const Case cases[] = {
        {"400", "10000", 1000000},
        {"1400", "275", 420000}, // M1d,mín = 1400 KN (1,5 + 0,03 · 50) cm
    };
    const auto boxes = [](const FormState& f) {
        std::vector<std::string> b;
        for (const TextBox* t :
             {&f.resultSteelMinimum, &f.resultSteelTheoretical, &f.resultSteelEffective,
              &f.resultSteelWeight, &f.resultZone, &f.resultBetaX, &f.resultNeutralAxisDepth,
              &f.status, &f.dPrime, &f.barsAlongBase, &f.barsAlongHeight})
            b.push_back(t->text);
        return b;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.md);
        ColumnRun plus, minus;
        plus.f.nd.text = minus.f.nd.text = c.nd;
        plus.f.md.text = c.md;
        minus.f.md.text = std::string("-") + c.md;
        calculate(plus.r);
        calculate(minus.r);
        EXPECT_EQ(boxes(minus.f), boxes(plus.f));
        EXPECT_EQ(minus.s.res.AsRequired, plus.s.res.AsRequired);
        ASSERT_FALSE(minus.s.verdict.points.empty());
        EXPECT_DOUBLE_EQ(plus.s.verdict.points.front().md_kgfcm, c.point_kgfcm);
        EXPECT_DOUBLE_EQ(minus.s.verdict.points.front().md_kgfcm, -c.point_kgfcm);
        EXPECT_DOUBLE_EQ(minus.s.verdict.points.front().eta, plus.s.verdict.points.front().eta);
        // The diagram shows the point and its capacity on the side of the moment.
        int marks = 0;
        for (const DiagramMarker& m : interactionDiagramOf(minus.s, kComma).markers)
            if (m.kind == DiagramMarkKind::DesignPoint ||
                m.kind == DiagramMarkKind::CapacityPoint) {
                EXPECT_LT(m.at.m, 0) << m.legend;
                ++marks;
            }
        EXPECT_EQ(marks, 2);
    }
}
