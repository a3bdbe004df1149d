/*
 * Writes the found arrangements into the table as text, one row each, in the order of
 * SortedSolutions. The list must be sorted by weight beforehand, since the rows are cut by
 * position: whatever stands past the last row is dropped.
 */
#include "search/AlternativesTable.h"

#include "run/CapacityCheck.h"
#include "run/DesignPoints.h"
#include "search/AlternativeSelection.h"
#include "search/ArrangementSearch.h"
#include "search/Browsing.h"
#include "search/SolutionSort.h"
#include "search/StirrupTexts.h"

#include <algorithm>

void fillAlternativesTable(RunContext& r) {
    auto& sr = r.s.srch;
    auto& table = r.form.alternatives;
    if (sr.SolutionCount > kAlternativeRows) sr.SolutionCount = kAlternativeRows;
    sr.SolutionCount = std::min<int>(sr.SolutionCount, int(sr.SortedSolutions.size()));
    // Count and list now agree, so the indexing below stays in range. The lower bound of 0 keeps a
    // negative count from turning into a huge size.
    sr.SortedSolutions.resize(size_t(std::max(0, sr.SolutionCount)));
    for (int i = 0; i < sr.SolutionCount; ++i) {
        const Solution& s = sr.SortedSolutions[size_t(i)];
        AlternativeRow& row = table.rows[size_t(i)];
        row.weight = formatFixed(s.Weight, 2, r.num);
        row.nX = formatGeneral(s.BarsOnBase, r.num);
        row.nY = formatGeneral(s.BarsOnHeight, r.num);
        row.stirrup = stirrupCellText(s.StirrupCatalogIndex);
        // Catalogue diameters in cm, shown in mm: 10, 12.5, ..., 40.
        row.bar = formatGeneral(s.BarDiameter * 10, r.num);
        // A negative index means that no combination governs, which leaves this cell and the next
        // one empty.
        row.eta = s.GoverningCombination >= 0 ? utilizationText(s.GoverningEta, r.num) : "";
        row.combination = s.GoverningCombination >= 0
                              ? combinationNameOf(r.s.in, s.GoverningCombination)
                              : std::string();
        row.radioVisible = true;
    }
}
