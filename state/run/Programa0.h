#pragma once
#include "state/Run.h"

// The calculation run: reads the inputs (normal mode), then one or more
// passes of analysis and detailing, drawing and display, and the status box.
void Programa0(Run& r);

// "&Calcula": a run started by the user is always in normal mode.
void Command1_Click(Run& r);

// Appends the current arrangement to the list of admissible solutions.
void GuardaValores42(Run& r);
