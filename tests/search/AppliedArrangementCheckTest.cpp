// The capacity check in a search: the candidates never run it, the
// arrangement the search applies does, and its notice reaches the engineer.
#include "SearchSupport.h"

#include "state/ResultsDisplay.h"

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

// 1326 kN with 275 kN·cm: the lightest arrangement, 2 x 3 bars, is designed
// as uniform compression and carries 255 kN·cm. One notice, from the run that
// applies it, none from the candidates.
TEST(AppliedArrangementCheck, NoticeOfTheAppliedArrangementReachesTheEngineer) {
    ColumnRun x(Column().nd(1326).md(275));
    search(x);
    ASSERT_EQ(x.f.status.text, "Ok");
    ASSERT_EQ(x.f.barsAlongHeight.text, "3");
    ASSERT_EQ(x.ui.notices.size(), 1u);
    EXPECT_EQ(x.ui.notices[0],
              "Verificação independente: a seção adotada resiste a MRd = 255,29 KN.cm para "
              "γn·Nd = 1326,00 KN, menor que γn·Md = 275,00 KN.cm (η = 1,08).");
    EXPECT_EQ(x.s.check.notice, x.ui.notices[0]);
    for (const auto& m : x.ui.messages) EXPECT_NE(m.text, x.ui.notices[0]);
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
