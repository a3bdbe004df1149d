#pragma once
// Sorts the admissible arrangements by weight into SortedSolutions; equal
// weights keep the order in which they were found.
#include "run/RunContext.h"

void sortSolutionsByWeight(RunContext& r);
