// The capacity check in a search: a candidate is admissible only when its
// bars hold every design point, the arrangement the search applies is checked
// as a plain run of it is, and its notices reach the engineer.
#include "SearchFixture.h"

#include "state/ResultsDisplay.h"

#include <gtest/gtest.h>

namespace {

TEST(AppliedArrangementCheck, IsTheCheckOfAPlainRunOfIt) {
    SearchFixture x;
    x.search();
    ASSERT_EQ(x.f.Text30.text, "Ok");
    ASSERT_TRUE(x.s.check.done);
    EXPECT_TRUE(x.d.notices.empty());

    SearchFixture plain;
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
    SearchFixture x;
    x.f.Text16.text = "1326";
    x.f.Text17.text = "275";
    x.search();
    ASSERT_EQ(x.f.Text30.text, "Ok");
    ASSERT_EQ(x.d.notices.size(), 1u);
    EXPECT_EQ(x.d.notices[0], "O momento mínimo de 1ª ordem M1d,mín = 3978,00 KN.cm governa o "
                              "dimensionamento (item 11.3.3.4.3 da NBR 6118:2003).");
    EXPECT_TRUE(x.s.verdict.resists);
    for (const auto& m : x.d.messages) EXPECT_NE(m.text, x.d.notices[0]);
}

// 20 x 60, 1500 kN, 5000 kN·cm: the bars of the bending plane alone (8 φ 12,5)
// do not hold the minimum moment of the direction of the base. The search
// applies the lightest arrangement that holds every point: none of the
// candidates, calculated one by one, is admissible and lighter.
TEST(AppliedArrangementCheck, LightestArrangementThatHoldsTheBaseDirection) {
    const auto column = [](FormState& f) {
        f.Text2.text = "60";
        f.Text16.text = "1500";
        f.Text17.text = "5000";
    };
    SearchFixture x;
    column(x.f);
    x.search();
    ASSERT_EQ(x.f.Text30.text, "Ok");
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
                SearchFixture one;
                column(one.f);
                one.f.Text4.text = std::to_string(nX);
                one.f.Text5.text = std::to_string(nY);
                one.f.setOption3(true);
                one.f.Combo3 = stirrup;
                calculate(one.r);
                if (one.f.Text30.text != "Ok") continue;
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
        {"input error", [](FormState& f) { f.Text18.text = ""; }},
        {"wall column", [](FormState& f) { f.Text2.text = "120"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SearchFixture x;
        calculate(x.r);
        ASSERT_TRUE(x.s.check.done);
        c.edit(x.f);
        x.search();
        EXPECT_EQ(x.f.Text30.text, "erro");
        EXPECT_FALSE(x.s.check.done);
    }
}

} // namespace
