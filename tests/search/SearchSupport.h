#pragma once
#include "model/Flags.h"
#include "run/CalculationRun.h"
#include "search/AlternativeSelection.h"
#include "search/AlternativesTable.h"
#include "search/ArrangementSearch.h"
#include "search/Browsing.h"
#include "search/SolutionSort.h"
#include "search/SolutionStore.h"
#include "support/Column.h"

#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

// "Calcula &melhor solução" on the harness's column; `evaluate` stands for
// the calculation run of each candidate when given.
inline SearchSummary search(ColumnRun& x, CandidateRun evaluate = {}, int threads = 0) {
    SearchOptions o;
    o.threads = threads;
    o.evaluate = std::move(evaluate);
    return searchBestArrangement(x.r, o);
}

inline const std::string kNoArrangement =
    "Nenhum arranjo de armaduras pode ser usado para os esforços plicados";

// A stand-in for the calculation run of a candidate: stores the arrangement
// with the weight the function gives it, or rejects it when it gives none.
using WeightOf = std::function<std::optional<double>(const Arrangement&)>;

inline Arrangement arrangementOf(const RunContext& r) {
    return {r.s.in.BarsOnHeight, r.s.in.BarsOnBase, int(r.s.srch.SearchStirrupIndex)};
}

inline CandidateRun storeWith(WeightOf weight, double barDiameter_cm = 1.25) {
    return [weight, barDiameter_cm](RunContext& r) {
        const auto w = weight(arrangementOf(r));
        if (!w) return;
        r.s.det.SteelWeight = *w;
        r.s.det.BarDiameter = barDiameter_cm;
        storeSolution(r);
    };
}

inline bool sameSolution(const Solution& a, const Solution& b) {
    return a.Weight == b.Weight && a.BarsOnBase == b.BarsOnBase &&
           a.BarsOnHeight == b.BarsOnHeight && a.StirrupCatalogIndex == b.StirrupCatalogIndex &&
           a.BarDiameter == b.BarDiameter;
}
