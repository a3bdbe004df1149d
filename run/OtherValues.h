#pragma once
#include "model/DesignState.h"
#include "model/FormState.h"
#include "model/Vocabulary.h"

// Largest longitudinal bar of "Outros valores" as catalogue index 4..11, and
// largest stirrup as index 1..4; a text outside the lists keeps the index.
void readLargestBar(DesignState& s, const FormState& f);
void readLargestStirrup(DesignState& s, const FormState& f);
