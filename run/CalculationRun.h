#pragma once
#include "state/RunContext.h"

// The calculation run: reads the inputs (normal mode), then one or more
// passes of analysis and detailing, drawing and display, and the status box.
void runCalculation(RunContext& r);

// "&Calcula": a run started by the user is always in normal mode.
void calculate(RunContext& r);

// Appends the current arrangement to the list of admissible solutions.
void storeSolution(RunContext& r);
