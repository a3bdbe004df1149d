#pragma once
#include "state/DesignState.h"
#include "state/FormState.h"

// Largest longitudinal bar of "Outros valores" as catalogue index 4..11, and
// largest stirrup as index 1..4; a text outside the lists keeps the index.
void readLargestBar(DesignState& s, const FormState& f);
void readLargestStirrup(DesignState& s, const FormState& f);

// Lists of the two combo boxes of "Outros valores", in catalogue order.
extern const char* const kLargestBarLabels[8];     // index 4..11
extern const char* const kLargestStirrupLabels[4]; // index 1..4
