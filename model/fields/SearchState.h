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
};

struct SearchState {
    double SearchStirrupIndex = 0;
    std::vector<Solution> Solutions;
    std::vector<Solution> SortedSolutions;
    int SolutionCount = 0;
    int16_t CurrentSolution = 0;
    Flag BrowseRecalc = Flag::Unset;
};
