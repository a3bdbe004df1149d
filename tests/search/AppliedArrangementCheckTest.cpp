// The capacity check in a search: a candidate is admissible only when its
// bars hold every design point, the arrangement the search applies is checked
// as a plain run of it is, and its notices reach the engineer.
#include "SearchSupport.h"

#include "run/ResultsDisplay.h"

#include <gtest/gtest.h>

namespace {

TEST(AppliedArrangementCheck, IsTheCheckOfAPlainRunOfIt) {
    ColumnRun x;
    search(x);
    ASSERT_EQ(x.f.status.text, "Ok");
    ASSERT_TRUE(x.s.check.done);
    EXPECT_TRUE(x.ui.notices.empty());

    ColumnRun plain;
    plain.f = x.f;
    calculate(plain.r);
    EXPECT_EQ(plain.s.check.eta, x.s.check.eta);
    EXPECT_EQ(plain.s.check.mrd_kgfcm, x.s.check.mrd_kgfcm);
    EXPECT_EQ(plain.s.check.nrdMax_kgf, x.s.check.nrdMax_kgf);
}

// 1326 kN with 275 kN·cm: the uniform-compression shortcut once left the
// lightest arrangement unable to carry its moment. Now the minimum moment
// governs; one notice, from the run that applies it, none from the
// candidates, and the applied arrangement holds every point.
TEST(AppliedArrangementCheck, NoticeOfTheAppliedArrangementReachesTheEngineer) {
    ColumnRun x;
    x.f.nd.text = "1326";
    x.f.md.text = "275";
    search(x);
    ASSERT_EQ(x.f.status.text, "Ok");
    ASSERT_EQ(x.ui.notices.size(), 1u);
    EXPECT_EQ(x.ui.notices[0], "O momento mínimo de 1ª ordem M1d,mín = 3978,00 KN.cm governa o "
                               "dimensionamento (item 11.3.3.4.3 da NBR 6118:2003).");
    EXPECT_TRUE(x.s.verdict.resists);
    for (const auto& m : x.ui.messages) EXPECT_NE(m.text, x.ui.notices[0]);
}

// 20 x 60, 1500 kN, 5000 kN·cm: the bars of the bending plane alone (8 φ 12,5)
// do not hold the minimum moment of the direction of the base. The search
// applies the lightest arrangement that holds every point: none of the
// candidates, calculated one by one, is admissible and lighter.
TEST(AppliedArrangementCheck, LightestArrangementThatHoldsTheBaseDirection) {
    const auto column = [](FormState& f) {
        f.height.text = "60";
        f.nd.text = "1500";
        f.md.text = "5000";
    };
    ColumnRun x;
    column(x.f);
    search(x);
    ASSERT_EQ(x.f.status.text, "Ok");
    ASSERT_TRUE(x.s.verdict.resists);
    const double weight = x.s.det.SteelWeight;
    EXPECT_EQ(formatFixed(weight, 2, kComma), x.f.alternatives.rows[0].weight);
    const DesignPoint& base = x.s.verdict.points[1];
    EXPECT_EQ(base.direction, DesignDirection::Base);
    EXPECT_NEAR(base.md_kgfcm, 315000, 1e-6);

    int admissible = 0;
    for (int nY = 2; nY <= 12; ++nY)
        for (int nX = 2; nX <= 4; ++nX)
            for (const char* stirrup : {"5 mm", "6.3 mm (1/4'')", "8 mm (5/16'')"}) {
                ColumnRun one;
                column(one.f);
                one.f.barsAlongBase.text = std::to_string(nX);
                one.f.barsAlongHeight.text = std::to_string(nY);
                one.f.setStirrupPreset(true);
                one.f.presetStirrupDiameter = stirrup;
                calculate(one.r);
                if (one.f.status.text != "Ok") continue;
                ++admissible;
                EXPECT_TRUE(one.s.verdict.resists);
                EXPECT_GE(one.s.det.SteelWeight, weight) << nX << " x " << nY << " " << stirrup;
            }
    EXPECT_GT(admissible, 0);
}

// A search that applies nothing leaves no check of an earlier run behind.
TEST(AppliedArrangementCheck, SearchThatFindsNothingClearsTheCheck) {
    struct Case {
        const char* name;
        void (*edit)(FormState&);
    };
    const Case cases[] = {
        {"input error", [](FormState& f) { f.fck.text = ""; }},
        {"wall column", [](FormState& f) { f.height.text = "120"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColumnRun x;
        calculate(x.r);
        ASSERT_TRUE(x.s.check.done);
        c.edit(x.f);
        search(x);
        EXPECT_EQ(x.f.status.text, "erro");
        EXPECT_FALSE(x.s.check.done);
    }
}

} // namespace
