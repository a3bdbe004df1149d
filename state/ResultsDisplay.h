#pragma once
#include "state/Run.h"

// Empties the result boxes, the status box, the diameter highlight and the
// drawing labels; outside a browsing recalculation also the alternatives
// table and the browsing controls.
void Zera31(Run& r);

// Writes the result boxes after a run in normal mode and highlights the
// diameter box of the bar in use.
void Imprime37(Run& r);
