#pragma once
// Storing the admissible arrangements of the search.
#include "run/RunContext.h"

// Appends the current arrangement to the list of admissible solutions.
void storeSolution(RunContext& r);

// The calculation run of one candidate in search mode; an arrangement that
// passes every rule is stored.
void evaluateCandidate(RunContext& r);
