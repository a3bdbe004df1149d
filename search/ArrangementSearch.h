#pragma once
// "Calcula &melhor solução": every admissible arrangement of bar counts and
// stirrup, the lightest applied to the window. The window uses the default
// options; the benchmark and the tests choose the threads and the evaluation.
#include "search/Candidates.h"
#include "state/RunContext.h"

struct SearchOptions {
    int threads = 0;       // 0: one per hardware thread
    CandidateRun evaluate; // empty: the calculation run runCalculation
};

struct SearchSummary {
    long long candidates = 0; // calculation runs of the enumeration
    bool cancelled = false;   // "Cancelar": nothing was changed
};

SearchSummary searchBestArrangement(RunContext& r, const SearchOptions& options = {});
