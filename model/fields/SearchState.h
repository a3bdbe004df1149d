#pragma once
#include "model/Flags.h"
#include <cstdint>
#include <string>
#include <vector>

struct Solution {
    double Weight = 0; // kg
    double BarsOnBase = 0;
    int16_t BarsOnHeight = 0;
    double StirrupCatalogIndex = 0; // 1..4
    double BarDiameter = 0;         // cm
    // The governing design point of the arrangement: its η and the row of
    // its load combination (from 0; -1 when the candidate was not checked).
    double GoverningEta = 0;
    int GoverningCombination = -1;
};

// The d' and the zone method's area of one pass of a search candidate.
struct PassArea {
    double dPrime_cm = 0;
    double asZone_cm2 = 0;
};

struct SearchState {
    double SearchStirrupIndex = 0;
    std::vector<Solution> Solutions;
    std::vector<Solution> SortedSolutions;
    int SolutionCount = 0;
    int16_t CurrentSolution = 0;
    Flag BrowseRecalc = Flag::Unset;
    // A candidate first runs its passes on the zone method's area and checks
    // the bars of every pass against the design points only once it passed
    // every other rule (PassAreas); when one does not hold them exactly it is
    // run again (RetryWithRequiredArea) sizing the steel for them in every
    // pass (RequiredAreaEachPass), as a calculation does.
    bool RequiredAreaEachPass = false;
    bool RetryWithRequiredArea = false;
    std::vector<PassArea> PassAreas;
};
