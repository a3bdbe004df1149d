#pragma once
#include "run/RunContext.h"

// How a run ended: Completed when every pass step went through (in search
// mode, the candidate arrangement is admissible); Stopped when a check or a
// rule ended it early.
enum class RunEnd { Stopped, Completed };

// The calculation run: reads the inputs (normal mode), then one or more
// passes of analysis and detailing, drawing and display, the status box and,
// in normal mode once a bar was chosen, the capacity check of the
// arrangement; once the section analysis went through, the second-order
// advisory last (adviseSecondOrder).
RunEnd runCalculation(RunContext& r);

// "&Calcula": a run started by the user is always in normal mode.
void calculate(RunContext& r);
