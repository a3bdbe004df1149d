#include "search/SolutionStore.h"

#include "search/Candidates.h"

#include "run/CalculationRun.h"

void storeSolution(RunContext& r) {
    auto& sr = r.s.srch;
    sr.SolutionCount += 1;
    sr.Solutions.push_back(Solution{r.s.det.SteelWeight, r.s.in.BarsOnBase, r.s.in.BarsOnHeight,
                                    sr.SearchStirrupIndex, r.s.det.BarDiameter});
}

void evaluateCandidate(RunContext& r) {
    if (runCalculation(r) == RunEnd::Completed) storeSolution(r);
}
