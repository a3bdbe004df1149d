#include "state/ResultsDisplay.h"
#include "DetailingFixture.h"

#include <gtest/gtest.h>

TEST(ResultsDisplay, FormatsWithTheSeparatorInUse) {
    Bench b;
    b.setComma();
    b.s.an.BetaX = 0.5;
    b.s.det.SteelWeight = 7.1;
    b.s.res.Zone = "A";
    b.s.srch.CurrentSolution = 3;
    showResults(b.ready());
    EXPECT_EQ(b.f.Text28.text, "0,500");
    EXPECT_EQ(b.f.Text29.text, "25,0");
    EXPECT_EQ(b.f.Text19.text, "7,10");
    EXPECT_EQ(b.f.Text27.text, "A");
    EXPECT_EQ(b.f.Text8.text, "3");
    EXPECT_EQ(b.f.Text14.text, "1,25");
    EXPECT_TRUE(b.f.Text7Highlighted[1]);
}

TEST(ResultsDisplay, NoBarNoHighlight) {
    Bench b;
    b.s.det.BarArea = 0;
    showResults(b.ready());
    for (bool h : b.f.Text7Highlighted) EXPECT_FALSE(h);
}

TEST(ResultsClearing, ClearsResultsKeepsTheTableWhileBrowsing) {
    for (const bool browsing : {false, true}) {
        Bench b;
        showResults(b.ready());
        b.f.Text30.text = "erro";
        b.f.Text30BackColour = kRed;
        b.f.alternatives.rows[0].weight = "30,05";
        b.f.Command9Visible = true;
        b.s.run.InputErrorFlag = Flag::Yes;
        b.s.srch.BrowseRecalc = browsing ? Flag::Yes : Flag::Unset;
        clearResults(b.ready());
        EXPECT_EQ(b.f.Text9.text, "");
        EXPECT_EQ(b.f.Text19.text, "");
        EXPECT_EQ(b.f.Text30.text, "");
        EXPECT_EQ(b.f.Text30BackColour, kWhite);
        EXPECT_FALSE(b.f.Text7Highlighted[1]);
        EXPECT_EQ(b.s.run.InputErrorFlag, Flag::No);
        EXPECT_EQ(b.s.det.SteelWeight, 0);
        EXPECT_EQ(b.f.alternatives.rows[0].weight, browsing ? "30,05" : "");
        EXPECT_EQ(b.f.Command9Visible, browsing);
    }
}
