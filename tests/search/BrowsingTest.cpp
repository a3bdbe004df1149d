/*
 * Checks how the alternatives a search leaves behind are browsed: stepping to the next or previous
 * row, or picking one in the table, copies its bars and stirrup into the form and recalculates.
 * Each test first runs a search whose weights come from a small function here, so the order of the
 * rows is known beforehand. The row in use is held in the table's selection, in CurrentSolution
 * and in the label on the form, and the tests check these against the expected row. A plain
 * calculation ends the browsing and empties the table.
 */
#include "SearchSupport.h"

#include <gtest/gtest.h>

namespace {
// Three admissible arrangements, lightest first once sorted:
// row 1: 2 x 3 bars, 6.3 mm; row 2: 3 x 2 bars, 8 mm; row 3: 2 x 2 bars, 5 mm.
std::optional<double> three(const Arrangement& a) {
    if (a.BarsOnHeight == 2 && a.BarsOnBase == 2 && a.stirrupIndex == 1) return 30.0;
    if (a.BarsOnHeight == 3 && a.BarsOnBase == 2 && a.stirrupIndex == 2) return 10.0;
    if (a.BarsOnHeight == 2 && a.BarsOnBase == 3 && a.stirrupIndex == 3) return 20.0;
    return std::nullopt;
}

// Every one of the 96 candidates of the initial inputs, the more bars the
// lighter, so that the rows are all different.
std::optional<double> all(const Arrangement& a) {
    // Base and stirrup together take off at most 44, less than one more bar on the height does, so
    // no two weights are equal. The lightest is 1000 - 900 - 40 - 4 = 56, for 9 bars on the
    // height, 4 on the base and stirrup 4.
    return 1000.0 - 100 * a.BarsOnHeight - 10 * a.BarsOnBase - a.stirrupIndex;
}

struct Applied {
    std::string text4, text5, combo3, text8;
};

// The bars along the base come first, then those along the height, the reverse of the order in
// which the weight functions above test them.
Applied applied(const ColumnRun& x) {
    return {x.f.barsAlongBase.text, x.f.barsAlongHeight.text, x.f.presetStirrupDiameter,
            x.f.currentSolution.text};
}

bool browsingVisible(const FormState& f) {
    return f.nextSolutionVisible && f.previousSolutionVisible && f.otherSolutionsVisible &&
           f.currentSolution.visible;
}

// Not the negation of browsingVisible: a form that shows only some of the four controls fails both
// checks.
bool browsingHidden(const FormState& f) {
    return !f.nextSolutionVisible && !f.previousSolutionVisible && !f.otherSolutionsVisible &&
           !f.currentSolution.visible;
}

bool same(const Applied& a, const Applied& b) {
    return a.text4 == b.text4 && a.text5 == b.text5 && a.combo3 == b.combo3 && a.text8 == b.text8;
}
} // namespace

TEST(Browsing, ThreeRowsFilledTheRestEmpty) {
    ColumnRun x;
    search(x, storeWith(three));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(x.f.alternatives.rows[i].radioVisible) << i;
    for (int i = 3; i < kAlternativeRows; ++i) {
        EXPECT_FALSE(x.f.alternatives.rows[i].radioVisible) << i;
        EXPECT_EQ(x.f.alternatives.rows[i].nX, "") << i;
    }
    EXPECT_TRUE(same(applied(x), {"2", "3", "6.3 mm (1/4'')", "1"}));
    EXPECT_TRUE(browsingVisible(x.f));
}

TEST(Browsing, PlusStopsAtTheLastFilledRow) {
    ColumnRun x;
    search(x, storeWith(three));
    // The last entry is repeated because a step from row 3, the last one filled, must apply row 3
    // again and not move on to an empty row.
    const Applied expected[] = {
        {"3", "2", "8 mm (5/16'')", "2"}, {"2", "2", "5 mm", "3"}, {"2", "2", "5 mm", "3"}};
    for (const auto& e : expected) {
        showNextAlternative(x.r);
        EXPECT_TRUE(same(applied(x), e)) << e.text8 << " got " << x.f.currentSolution.text;
        EXPECT_TRUE(browsingVisible(x.f));
        EXPECT_NE(x.f.status.text, "");
        EXPECT_TRUE(x.f.alternatives.rows[2].radioVisible); // the table survives
    }
    EXPECT_EQ(x.f.alternatives.selected, 3);
    EXPECT_EQ(x.s.srch.CurrentSolution, 3);
}

TEST(Browsing, PlusStopsAtRowForty) {
    ColumnRun x;
    search(x, storeWith(all));
    // The step starts from the table's selection, so setting it to 39 saves 38 steps. The first
    // step reaches 40 and the second must stay there, although 96 candidates were admissible.
    x.f.alternatives.selected = 39;
    showNextAlternative(x.r);
    EXPECT_EQ(x.f.currentSolution.text, "40");
    showNextAlternative(x.r);
    EXPECT_EQ(x.f.alternatives.selected, 40);
    EXPECT_EQ(x.f.currentSolution.text, "40");
}

TEST(Browsing, MinusOnRowOneReappliesIt) {
    ColumnRun x;
    search(x, storeWith(three));
    // Spoils a box and blanks the status, so that the checks below can tell a row really applied
    // again and recalculated from a call that did nothing.
    x.f.barsAlongBase.text = "4";
    x.f.status.text = "";
    showPreviousAlternative(x.r);
    EXPECT_EQ(x.f.alternatives.selected, 1);
    EXPECT_TRUE(same(applied(x), {"2", "3", "6.3 mm (1/4'')", "1"}));
    EXPECT_NE(x.f.status.text, "");

    showNextAlternative(x.r);
    showNextAlternative(x.r);
    showPreviousAlternative(x.r);
    EXPECT_TRUE(same(applied(x), {"3", "2", "8 mm (5/16'')", "2"}));
}

TEST(Browsing, OtherSolutionsPicksARow) {
    ColumnRun x;
    search(x, storeWith(all));
    bool hiddenWhileOpen = false;
    int selectedWhenOpened = 0;
    // Stands in for the engineer at the open table. The visibility has to be read in here, because
    // the controls are back by the time chooseAmongAlternatives returns.
    x.ui.choose = [&](AlternativesTable& t) {
        hiddenWhileOpen = browsingHidden(x.f);
        selectedWhenOpened = t.selected;
        t.selected = 5;
        return true;
    };
    // A selection left at row 3 must not survive the opening: the table opens on row 1.
    x.f.alternatives.selected = 3;
    chooseAmongAlternatives(x.r);
    EXPECT_EQ(x.ui.chooseCalls, 1);
    EXPECT_TRUE(hiddenWhileOpen);
    EXPECT_EQ(selectedWhenOpened, 1);
    const auto& row = x.f.alternatives.rows[4];
    // Row 5 weighs 1000 - 900 - 30 - 4 = 66: the four stirrups with 4 bars on the base fill rows 1
    // to 4, then 3 bars with stirrup 4 follow, hence the 10 mm.
    EXPECT_TRUE(same(applied(x), {row.nX, row.nY, "10 mm (3/8'')", "5"}));
    EXPECT_EQ(row.stirrup, "10");
    EXPECT_TRUE(x.f.stirrupPreset.value);
    EXPECT_TRUE(browsingVisible(x.f));
    EXPECT_EQ(x.s.srch.CurrentSolution, 5);
}

TEST(Browsing, OtherSolutionsClosedWithTheCloseBox) {
    ColumnRun x;
    search(x, storeWith(three));
    showNextAlternative(x.r); // row 2 in use
    x.f.status.text = "";
    // Moves the selection and then returns false, so the move to row 3 must be ignored.
    x.ui.choose = [](AlternativesTable& t) {
        t.selected = 3;
        return false;
    };
    chooseAmongAlternatives(x.r);
    EXPECT_EQ(x.f.barsAlongBase.text, "3"); // row 2 stays applied
    EXPECT_EQ(x.f.barsAlongHeight.text, "2");
    EXPECT_EQ(x.s.srch.CurrentSolution, 2);
    EXPECT_TRUE(browsingHidden(x.f));
    EXPECT_NE(x.f.status.text, ""); // recalculated with the current inputs
    EXPECT_TRUE(x.f.alternatives.rows[0].radioVisible);
}

TEST(Browsing, StirrupCellEditedToSevenKeepsTheCombo) {
    ColumnRun x;
    search(x, storeWith(three));
    x.ui.choose = [](AlternativesTable& t) {
        t.selected = 3;
        t.rows[2].stirrup = "7";
        t.rows[2].nY = "4";
        return true;
    };
    chooseAmongAlternatives(x.r);
    EXPECT_EQ(x.f.barsAlongBase.text, "2");
    EXPECT_EQ(x.f.barsAlongHeight.text, "4");
    // No stirrup of the combo matches 7, so the earlier choice stays, and not the 5 mm that row 3
    // held before the edit. The edited bar count is still applied.
    EXPECT_EQ(x.f.presetStirrupDiameter, "6.3 mm (1/4'')"); // row 1's, applied by the search
    EXPECT_EQ(x.f.currentSolution.text, "3");
}

// A cell that is not a number applies as 0 bars; the input checks of the
// recalculation report it.
TEST(Browsing, CellThatIsNotANumberAppliesAsZero) {
    ColumnRun x;
    search(x, storeWith(three));
    // The selection is left as the table opened it, on row 1, so the spoiled cell belongs to the
    // row that gets applied.
    x.ui.choose = [](AlternativesTable& t) {
        t.rows[0].nY = "x";
        return true;
    };
    chooseAmongAlternatives(x.r);
    EXPECT_EQ(x.f.barsAlongHeight.text, "0");
    EXPECT_EQ(x.f.status.text, "erro");
    EXPECT_FALSE(x.ui.messages.empty());
}

TEST(Browsing, CalculaAfterBrowsingClearsTheTable) {
    ColumnRun x;
    search(x, storeWith(three));
    showNextAlternative(x.r);
    // Unlike the recalculation made by a browsing step, which keeps the table, a calculation asked
    // for directly clears it.
    calculate(x.r);
    for (const auto& row : x.f.alternatives.rows) {
        EXPECT_FALSE(row.radioVisible);
        EXPECT_EQ(row.weight, "");
        EXPECT_EQ(row.nX, "");
    }
    EXPECT_TRUE(browsingHidden(x.f));
    EXPECT_EQ(x.f.barsAlongBase.text, "3"); // the design keeps the row last applied
}
