#pragma once
#include "model/DesignState.h"
#include "model/Numbers.h"
#include "model/TextMeasure.h"

// Captions of the section and stirrup labels (Label9 0..18) from the design
// state, each measured as it is set; the scale is computed from these sizes.
void setSketchCaptions(DesignState& s, const TextMeasure& text, NumberStyle num);
