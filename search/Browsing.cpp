/*
 * Moves through the alternatives table or lets the engineer pick a row, copies that row to the
 * window and reruns the design. The three commands end in recalculateBrowsed, after the row is
 * applied, so the run works on the new row.
 */
#include "search/Browsing.h"

#include "search/AlternativeSelection.h"
#include "search/AlternativesTable.h"
#include "search/ArrangementSearch.h"
#include "search/BrowsingControls.h"
#include "search/SolutionSort.h"

#include "model/Flags.h"
#include "run/CalculationRun.h"

void recalculateBrowsed(RunContext& r) {
    r.form.setSearchModeFlag(0);
    // Raised for this run alone, so that later runs are not taken for browsing.
    r.s.srch.BrowseRecalc = Flag::Yes;
    runCalculation(r);
    r.s.srch.BrowseRecalc = Flag::Unset;
}

void showNextAlternative(RunContext& r) {
    selectNextAlternative(r);
    applySelectedAlternative(r);
    recalculateBrowsed(r);
}

void showPreviousAlternative(RunContext& r) {
    selectPreviousAlternative(r);
    applySelectedAlternative(r);
    recalculateBrowsed(r);
}

// The close box of "Soluções" applies nothing and leaves the browsing
// controls hidden; the design is recalculated either way.
void chooseAmongAlternatives(RunContext& r) {
    auto& f = r.form;
    hideBrowsing(f);
    // Each opening starts at row 1, whatever row was browsed before.
    f.alternatives.selected = 1;
    if (r.ui.chooseSolution(f.alternatives)) applySelectedAlternative(r);
    recalculateBrowsed(r);
}
