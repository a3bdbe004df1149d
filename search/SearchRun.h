#pragma once
// The search of "Calcula &melhor solução" with its choices spelled out, for
// the benchmark and the tests; Command8_Click uses the defaults.
#include "search/Candidates.h"
#include "state/Run.h"

struct SearchOptions {
    int threads = 0;       // 0: one per hardware thread
    CandidateRun evaluate; // empty: the calculation run Programa0
};

struct SearchSummary {
    long long candidates = 0; // calculation runs of the enumeration
    bool cancelled = false;   // "Cancelar": nothing was changed
};

SearchSummary SearchBestArrangement(Run& r, const SearchOptions& options = {});
