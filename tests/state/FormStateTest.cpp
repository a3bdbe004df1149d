/*
 * Drives the form's state directly through its setters and reads the linked controls back. A
 * setter changes its own control and, when the value really changes, also applies the effects of a
 * click: boxes enabled or locked, rival options cleared. The tests build their own objects, so no
 * state passes between them, and the expected results rest on the starting values checked first.
 * The last test covers the table of alternatives in the same way.
 */
#include "state/FormState.h"

#include <gtest/gtest.h>

TEST(FormState, InitialStates) {
    FormState f;
    EXPECT_EQ(f.Check1.value, 1);
    EXPECT_FALSE(f.Text3.enabled);
    EXPECT_FALSE(f.Command17Enabled);
    EXPECT_TRUE(f.Option5.value);
    EXPECT_TRUE(f.Option7[1].value);
    EXPECT_TRUE(f.Option1.value);
    EXPECT_FALSE(f.Text6.enabled);
    EXPECT_EQ(f.Check2.value, 1);
    EXPECT_EQ(f.otherValues.Combo3, "40 mm");
    EXPECT_EQ(f.otherValues.Combo1, "10 mm (3/8'')");
}

TEST(FormState, Label29TogglesCheck1AndItsBoxes) {
    FormState f;
    f.clickLabel29();
    EXPECT_EQ(f.Check1.value, 0);
    EXPECT_TRUE(f.Text3.enabled);
    EXPECT_TRUE(f.Command17Enabled);
    f.clickLabel29();
    EXPECT_EQ(f.Check1.value, 1);
    EXPECT_FALSE(f.Text3.enabled);
}

TEST(FormState, ManualStirrupsClearAndLockSameSteel) {
    FormState f;
    // Ticked first, since the box must go from 1 to 0 for the clearing to show.
    f.setCheck5(1);
    f.setOption6(true);
    EXPECT_EQ(f.Check5.value, 0);
    EXPECT_FALSE(f.Check5.enabled);
    EXPECT_FALSE(f.Option5.value);
    f.setOption3(true);
    EXPECT_TRUE(f.Check5.enabled);
    // Leaving manual stirrups unlocks the box but does not bring back the tick that was there
    // before.
    EXPECT_EQ(f.Check5.value, 0);
    EXPECT_FALSE(f.Option6.value);
}

TEST(FormState, ToleranceOptionsExcludeEachOther) {
    FormState f;
    f.setOption2(true);
    EXPECT_FALSE(f.Option1.value);
    f.setOption1(true);
    EXPECT_FALSE(f.Option2.value);
}

TEST(FormState, ClickOnlyWhenTheStateChanges) {
    FormState f;
    // Text3 enabled by hand (as a file line may do): ticking an already
    // ticked box raises no click and leaves it so.
    f.Text3.enabled = true;
    f.setCheck1(1);
    EXPECT_TRUE(f.Text3.enabled);
    // Check2 starts at 1, so 0 is a real change: its click runs and enables Text6, unlike the call
    // on Check1 above.
    f.setCheck2(0);
    EXPECT_TRUE(f.Text6.enabled);
}

TEST(FormState, SecondOrderMethodsExcludeEachOther) {
    SecondOrderForm g;
    EXPECT_TRUE(g.curvature.value);
    EXPECT_FALSE(g.stiffness.value);
    EXPECT_EQ(g.verify.value, 0) << "off until the engineer turns it on";
    g.setStiffness(true);
    EXPECT_FALSE(g.curvature.value);
    g.setCurvature(true);
    EXPECT_FALSE(g.stiffness.value);
}

// Clearing leaves blank rows alone: a row with any one cell or its radio
// button set must still be found and cleared.
TEST(FormState, ClearingTheAlternativesReachesEveryCell) {
    using Cell = void (*)(AlternativeRow&);
    // One filler per cell, so a row is never blank but for a single field.
    const Cell cells[] = {
        [](AlternativeRow& r) { r.weight = "12,50"; },
        [](AlternativeRow& r) { r.nX = "3"; },
        [](AlternativeRow& r) { r.nY = "4"; },
        [](AlternativeRow& r) { r.stirrup = "6.3"; },
        [](AlternativeRow& r) { r.bar = "12,5"; },
        [](AlternativeRow& r) { r.radioVisible = true; },
    };
    // First, an inner and last row, to catch a loop that stops short at either end.
    for (int row : {0, 17, kAlternativeRows - 1})
        for (size_t c = 0; c < std::size(cells); ++c) {
            AlternativesTable t;
            // The selection is not part of what clear() empties: 3 must still be there afterwards.
            t.selected = 3;
            cells[c](t.rows[row]);
            t.clear();
            const AlternativeRow& r = t.rows[row];
            EXPECT_TRUE(r.weight.empty() && r.nX.empty() && r.nY.empty() && r.stirrup.empty() &&
                        r.bar.empty() && !r.radioVisible)
                << "row " << row << " cell " << c;
            EXPECT_EQ(t.selected, 3);
        }
}
