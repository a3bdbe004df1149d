#pragma once
#include "run/RunContext.h"

// Empties the result boxes, the status box, the diameter highlight, the
// drawing labels, the capacity check, the second-order advisory and the
// verdict; outside a browsing recalculation also the alternatives table and
// the browsing controls.
void clearResults(RunContext& r);

// The same at the top of every pass of a run, which keeps what the run
// settled once for all its passes: the second-order result and the verdict's
// notices.
void clearPassResults(RunContext& r);

// The verdict emptied, its lists keeping their room.
void clearVerdict(VerdictState& v);

// Writes the result boxes after a run in normal mode and highlights the
// diameter box of the bar in use.
void showResults(RunContext& r);
