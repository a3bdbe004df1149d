/*
 * Checks that the results panel is filled from the design state and emptied again. showResults
 * turns numbers into text with the separator in use, and clearResults undoes it but spares the
 * table of alternatives while solutions are browsed.
 */
#include "run/ResultsDisplay.h"
#include "DetailingFixture.h"

#include <gtest/gtest.h>

TEST(ResultsDisplay, FormatsWithTheSeparatorInUse) {
    Bench b;
    b.setComma();
    b.s.an.BetaX = 0.5;
    b.s.det.SteelWeight = 7.1;
    b.s.res.Zone = "A";
    b.s.srch.CurrentSolution = 3;
    // The comma operator calls ready() for its effect on the state and passes b.r on.
    showResults((b.ready(), b.r));
    EXPECT_EQ(b.f.resultBetaX.text, "0,500");
    // Half of the 50 cm height.
    EXPECT_EQ(b.f.resultNeutralAxisDepth.text, "25,0");
    EXPECT_EQ(b.f.resultSteelWeight.text, "7,10");
    EXPECT_EQ(b.f.resultZone.text, "A");
    EXPECT_EQ(b.f.currentSolution.text, "3");
    EXPECT_EQ(b.f.resultSteelEffectivePerBar.text, "1,25");
    EXPECT_TRUE(b.f.diameterHighlighted[1]);
}

TEST(ResultsDisplay, NoBarNoHighlight) {
    Bench b;
    // The zero area that a failed bar choice leaves behind.
    b.s.det.BarArea = 0;
    showResults((b.ready(), b.r));
    for (bool h : b.f.diameterHighlighted) EXPECT_FALSE(h);
}

TEST(ResultsClearing, ClearsResultsKeepsTheTableWhileBrowsing) {
    for (const bool browsing : {false, true}) {
        Bench b;
        // Fills the panel first; on an empty one the checks below would prove little.
        showResults((b.ready(), b.r));
        b.f.status.text = "erro";
        b.f.statusBackColour = kRed;
        b.f.alternatives.rows[0].weight = "30,05";
        b.f.nextSolutionVisible = true;
        b.s.run.InputErrorFlag = Flag::Yes;
        b.s.srch.BrowseRecalc = browsing ? Flag::Yes : Flag::Unset;
        clearResults((b.ready(), b.r));
        EXPECT_EQ(b.f.resultSteelMinimum.text, "");
        EXPECT_EQ(b.f.resultSteelWeight.text, "");
        EXPECT_EQ(b.f.status.text, "");
        EXPECT_EQ(b.f.statusBackColour, kWhite);
        EXPECT_FALSE(b.f.diameterHighlighted[1]);
        EXPECT_EQ(b.s.run.InputErrorFlag, Flag::No);
        EXPECT_EQ(b.s.det.SteelWeight, 0);
        EXPECT_EQ(b.f.alternatives.rows[0].weight, browsing ? "30,05" : "");
        EXPECT_EQ(b.f.nextSolutionVisible, browsing);
    }
}
