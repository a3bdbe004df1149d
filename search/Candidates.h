#pragma once
// The enumeration of the search: every arrangement (bars on the height faces,
// bars on the base faces, stirrup) evaluated by its own calculation run from
// the state taken before the enumeration, so that no candidate sees what an
// earlier one left behind (a d' moved by a cover fix, above all) and
// candidates can run side by side. Each worker copies that state once and
// puts back, before every candidate, what a run reads.
#include "model/fields/SearchState.h"
#include "run/RunContext.h"

#include <cstdint>
#include <functional>
#include <vector>

// One calculation run in search mode; appends to Solutions when admissible.
using CandidateRun = std::function<void(RunContext&)>;

struct Arrangement {
    int16_t BarsOnHeight = 0;
    double BarsOnBase = 0;
    int stirrupIndex = 0; // catalogue 1..4
};

// The loops of the search, outermost first: bars on the height faces, bars
// on the base faces, stirrup index; each from its first value to its bound.
struct CandidateGrid {
    int maxOnHeight = 0;
    int maxOnBase = 0;
    int maxStirrup = 0;

    static CandidateGrid of(const DesignState& s);
    long long count() const;
    Arrangement at(long long index) const;
};

// Sets arrangement `a` on `s` and empties its list of solutions, so that the
// run of `s` stores at most the one arrangement.
void setCandidate(DesignState& s, const Arrangement& a);

// Readies `s`, which started as a copy of the snapshot `s0` and may hold what
// earlier candidate runs left, for the run of arrangement `a`: the run then
// reads exactly what it reads on a fresh copy of the snapshot. Only what a
// run reads is put back. The bar-layer tables, which every pass fills for
// layers 1..BarsOnHeight before the analysis reads them, and the drawing,
// which candidates only clear, are left alone. The controls need nothing: a
// candidate run writes none that a run reads (its d' stays its own).
void resetForCandidate(DesignState& s, const DesignState& s0, const Arrangement& a);

struct EnumerationSettings {
    CandidateRun evaluate;
    int threads = 1;
    CoverAnswer aggregateAnswer = CoverAnswer::Ignore;
};

struct Enumeration {
    long long candidates = 0;
    bool cancelled = false;
    std::vector<Solution> stored; // admissible arrangements, enumeration order
    DesignState last;             // the state the last candidate left
};

// Runs every candidate of `grid` from `s0` and `f0`, on the calling thread and
// on `settings.threads` - 1 threads more. Progress goes to `progress` from the
// calling thread only, between its candidates, once the search has taken half
// a second; a false answer ("Cancelar") ends it with `cancelled` set.
Enumeration enumerateCandidates(const DesignState& s0, const FormState& f0, NumberStyle num,
                                const CandidateGrid& grid, const EnumerationSettings& settings,
                                Dialogs& progress);
