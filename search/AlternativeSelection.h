#pragma once
// "Soluções": applies the selected row to the main window, steps the
// selection forward and back.
#include "run/RunContext.h"

void applySelectedAlternative(RunContext& r);
void selectNextAlternative(RunContext& r);
void selectPreviousAlternative(RunContext& r);
