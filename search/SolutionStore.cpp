/*
 * Runs one candidate and, when its run completes, appends the arrangement with its weight and
 * governing check to Solutions.
 */
#include "search/SolutionStore.h"

#include "search/Candidates.h"

#include "run/CalculationRun.h"
#include "run/DesignPoints.h"

void storeSolution(RunContext& r) {
    auto& sr = r.s.srch;
    sr.SolutionCount += 1;
    // The η the alternatives table shows: every point on the bars adopted.
    double eta = 0;
    // Both defaults stay when the check returns false; the arrangement is stored all the same,
    // with eta 0 and combination -1.
    int combination = -1;
    if (checkAdoptedArrangement(r.s)) {
        const DesignPoint& g = r.s.verdict.points[std::size_t(r.s.verdict.governing)];
        eta = g.eta;
        combination = g.combination;
    }
    sr.Solutions.push_back(Solution{r.s.det.SteelWeight, r.s.in.BarsOnBase, r.s.in.BarsOnHeight,
                                    sr.SearchStirrupIndex, r.s.det.BarDiameter, eta, combination});
}

void evaluateCandidate(RunContext& r) {
    if (runCalculation(r) == RunEnd::Completed) storeSolution(r);
}
