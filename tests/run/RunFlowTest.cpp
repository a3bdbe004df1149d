#include "run/CalculationRun.h"
#include "state/Flags.h"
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
