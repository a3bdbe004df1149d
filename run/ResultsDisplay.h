#pragma once
#include "run/RunContext.h"

// Empties the result boxes, the status box, the diameter highlight, the
// drawing labels, the capacity check and the second-order advisory; outside a
// browsing recalculation also the alternatives table and the browsing controls.
void clearResults(RunContext& r);

// Writes the result boxes after a run in normal mode and highlights the
// diameter box of the bar in use.
void showResults(RunContext& r);
