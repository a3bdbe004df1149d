/*
 * Drives the form's state as plain values, with no window. Most tests build a fresh form, go
 * through its setters or label clicks, then read back the value and enabled flags, since one
 * choice may clear, lock or unlock another control. The last two cover the table of alternatives,
 * filled one cell at a time and cleared, and the table of control names, compared pair by pair.
 */
#include "model/FormState.h"
#include "model/ControlNames.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

TEST(FormState, InitialStates) {
    FormState f;
    EXPECT_EQ(f.automaticDPrime.value, 1);
    EXPECT_FALSE(f.dPrime.enabled);
    EXPECT_FALSE(f.estimateDPrimeEnabled);
    EXPECT_TRUE(f.stirrupCheapest.value);
    EXPECT_TRUE(f.hook90.value);
    EXPECT_TRUE(f.coverTolerance10mm.value);
    EXPECT_FALSE(f.scale.enabled);
    EXPECT_EQ(f.automaticScale.value, 1);
    EXPECT_EQ(f.otherValues.largestBar, "40 mm");
    EXPECT_EQ(f.otherValues.largestStirrup, "10 mm (3/8'')");
}

TEST(FormState, AutomaticDPrimeLabelTogglesTheBoxAndItsControls) {
    FormState f;
    // Both clicks act on the same form, so the second starts from the unticked box the first one
    // left: the value goes 1, 0, 1, and the d' box is enabled at 0 alone.
    f.clickAutomaticDPrimeLabel();
    EXPECT_EQ(f.automaticDPrime.value, 0);
    EXPECT_TRUE(f.dPrime.enabled);
    EXPECT_TRUE(f.estimateDPrimeEnabled);
    f.clickAutomaticDPrimeLabel();
    EXPECT_EQ(f.automaticDPrime.value, 1);
    EXPECT_FALSE(f.dPrime.enabled);
}

TEST(FormState, ManualStirrupsClearAndLockSameSteel) {
    FormState f;
    // Ticked first, so that the 0 below comes from choosing manual stirrups and not from the
    // initial value.
    f.setSameSteel(1);
    f.setStirrupManual(true);
    EXPECT_EQ(f.sameSteel.value, 0);
    EXPECT_FALSE(f.sameSteel.enabled);
    EXPECT_FALSE(f.stirrupCheapest.value);
    f.setStirrupPreset(true);
    EXPECT_TRUE(f.sameSteel.enabled);
    // Going back to a preset unlocks the box but does not bring back the tick it had before.
    EXPECT_EQ(f.sameSteel.value, 0);
    EXPECT_FALSE(f.stirrupManual.value);
}

TEST(FormState, ToleranceOptionsExcludeEachOther) {
    FormState f;
    f.setCoverTolerance5mm(true);
    EXPECT_FALSE(f.coverTolerance10mm.value);
    f.setCoverTolerance10mm(true);
    EXPECT_FALSE(f.coverTolerance5mm.value);
}

TEST(FormState, ClickOnlyWhenTheStateChanges) {
    FormState f;
    // The d' box enabled by hand (as a file line may do): ticking an already
    // ticked box raises no click and leaves it so.
    f.dPrime.enabled = true;
    f.setAutomaticDPrime(1);
    EXPECT_TRUE(f.dPrime.enabled);
    // Here the value does change, from the initial 1 to 0, so the click takes effect and enables
    // the scale box.
    f.setAutomaticScale(0);
    EXPECT_TRUE(f.scale.enabled);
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
    // Each entry fills one cell and leaves the other five blank, so a blank-row test in clear()
    // that overlooked a field would leave that row uncleared.
    const Cell cells[] = {
        [](AlternativeRow& r) { r.weight = "12,50"; },
        [](AlternativeRow& r) { r.nX = "3"; },
        [](AlternativeRow& r) { r.nY = "4"; },
        [](AlternativeRow& r) { r.stirrup = "6.3"; },
        [](AlternativeRow& r) { r.bar = "12,5"; },
        [](AlternativeRow& r) { r.radioVisible = true; },
    };
    // The first, an inner and the last row, to catch a loop in clear() that starts late or stops
    // early.
    for (int row : {0, 17, kAlternativeRows - 1})
        for (size_t c = 0; c < std::size(cells); ++c) {
            AlternativesTable t;
            // The selection is not part of the rows: clearing must leave this 3 as it is.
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

// The table of control names: one row per member, and within one window no
// control name twice (the status box's text and colour are one control).
TEST(ControlNames, OneRowPerMemberOneNamePerControl) {
    // Checked while compiling, so a wrong name here stops the build. The last two show that
    // "Text1" occurs in two windows, which is why names are compared within one window below.
    static_assert(std::string_view(controlName(&FormState::md)) == "Text17");
    static_assert(std::string_view(controlName(&FormState::hook45)) == "Option7(0)");
    static_assert(std::string_view(controlName(&OtherValuesForm::precision)) == "Text1");
    static_assert(std::string_view(controlName(&DPrimeForm::cover)) == "Text1");
    // Tells the window from the type of the member pointer. A type with no branch here counts as
    // window 0, so a new kind of member in the other two forms needs its own branch.
    const auto window = [](const ControlName& c) {
        return std::visit(
            [](auto m) {
                using M = decltype(m);
                if constexpr (std::is_same_v<M, std::string DPrimeForm::*>)
                    return 2;
                else if constexpr (std::is_same_v<M, TextBox OtherValuesForm::*> ||
                                   std::is_same_v<M, std::string OtherValuesForm::*>)
                    return 1;
                else
                    return 0;
            },
            c.member);
    };
    const auto& rows = kControlNames;
    for (size_t i = 0; i < std::size(rows); ++i)
        for (size_t j = i + 1; j < std::size(rows); ++j) {
            SCOPED_TRACE(std::string(rows[i].name) + " / " + rows[j].name);
            // Variants holding different pointer types compare unequal, so rows of any two types
            // can be compared directly.
            EXPECT_FALSE(rows[i].member == rows[j].member);
            // Looking at the earlier row is enough: two rows can clash on this name only if both
            // have it.
            const bool statusPair = std::string_view(rows[i].name) == "Text30";
            if (window(rows[i]) == window(rows[j]) && !statusPair) {
                EXPECT_NE(std::string_view(rows[i].name), rows[j].name);
            }
        }
}
