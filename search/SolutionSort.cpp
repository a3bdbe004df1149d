#include "search/SolutionSort.h"

#include "search/AlternativeSelection.h"
#include "search/AlternativesTable.h"
#include "search/ArrangementSearch.h"
#include "search/Browsing.h"

#include <algorithm>
#include <cmath>

namespace {
// An insertion sort: record i goes before the first sorted record that is
// strictly heavier, after every equal one, so equal weights keep the order
// of the enumeration (a stable sort; the alternatives table relies on it).
void insertionSort(const std::vector<Solution>& in, std::vector<Solution>& out) {
    out.clear();
    for (const Solution& rec : in) {
        auto j = std::find_if(out.begin(), out.end(),
                              [&](const Solution& o) { return o.Weight > rec.Weight; });
        out.insert(j, rec);
    }
}
} // namespace

void sortSolutionsByWeight(RunContext& r) {
    auto& sr = r.s.srch;
    const auto n = size_t(std::max(0, std::min<int>(sr.SolutionCount, int(sr.Solutions.size()))));
    const std::vector<Solution> found(sr.Solutions.begin(), sr.Solutions.begin() + long(n));
    // A stable sort by weight places every record where the insertion sort
    // does, in n log n; a weight that is not a number has no order, so then
    // the insertion sort itself decides.
    const bool ordered = std::none_of(found.begin(), found.end(),
                                      [](const Solution& s) { return std::isnan(s.Weight); });
    if (!ordered) {
        insertionSort(found, sr.SortedSolutions);
        return;
    }
    sr.SortedSolutions = found;
    std::stable_sort(sr.SortedSolutions.begin(), sr.SortedSolutions.end(),
                     [](const Solution& a, const Solution& b) { return a.Weight < b.Weight; });
}
