#include "search/AlternativeSelection.h"

#include "search/AlternativesTable.h"
#include "search/ArrangementSearch.h"
#include "search/Browsing.h"
#include "search/BrowsingControls.h"
#include "search/SolutionSort.h"
#include "search/StirrupTexts.h"

// What a cell shows is what is applied: a count that is not a number reads
// as 0 and the input checks of the recalculation report it.
void applySelectedAlternative(RunContext& r) {
    auto& f = r.form;
    const int sel = f.alternatives.selected;
    if (sel >= 1 && sel <= kAlternativeRows) {
        const AlternativeRow& row = f.alternatives.rows[size_t(sel - 1)];
        r.s.srch.CurrentSolution = int16_t(sel);
        f.barsAlongBase.text = formatGeneral(readNumber(row.nX), kPoint);
        f.barsAlongHeight.text = formatGeneral(readNumber(row.nY), kPoint);
        f.setStirrupPreset(true);
        const std::string combo = stirrupComboText(row.stirrup);
        if (!combo.empty()) f.presetStirrupDiameter = combo;
    }
    showBrowsing(f);
}

void selectNextAlternative(RunContext& r) {
    auto& t = r.form.alternatives;
    if (t.selected == r.s.srch.SolutionCount) return;
    if (t.selected >= 1 && t.selected < kAlternativeRows) ++t.selected;
}

void selectPreviousAlternative(RunContext& r) {
    auto& t = r.form.alternatives;
    if (t.selected == 1) return;
    if (t.selected >= 2 && t.selected <= kAlternativeRows) --t.selected;
}
