#pragma once
// "Calcula &melhor solução": every admissible arrangement of bar counts and
// stirrup, the lightest applied to the window. The window uses the default
// options; the benchmark and the tests choose the threads and the evaluation.
#include "run/RunContext.h"
#include "search/Candidates.h"

// With the program's choice of threads, a search of fewer candidates than
// this runs on the calling thread alone: on two cores, starting a second
// thread and giving it its copy of the state costs more than sharing so few
// candidates saves (bench_search, BM_SearchByCount under taskset -c 0,1).
constexpr long long kSingleThreadBelow = 36;

struct SearchOptions {
    int threads = 0;       // 0: the calling thread below kSingleThreadBelow candidates, else
                           // up to one per CPU the process may use
    CandidateRun evaluate; // empty: the calculation run runCalculation
};

struct SearchSummary {
    long long candidates = 0; // calculation runs of the enumeration
    bool cancelled = false;   // "Cancelar": nothing was changed
};

SearchSummary searchBestArrangement(RunContext& r, const SearchOptions& options = {});
