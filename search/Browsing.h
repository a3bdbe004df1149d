#pragma once
// Browsing of the alternatives table from the frame "Opções".
#include "run/RunContext.h"

void showNextAlternative(RunContext& r);     // "+"
void showPreviousAlternative(RunContext& r); // "-"
void chooseAmongAlternatives(RunContext& r); // "&Outras soluções"

// The recalculation after a row was applied: a normal run that keeps the
// table and the browsing controls.
void recalculateBrowsed(RunContext& r);
