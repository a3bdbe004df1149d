#pragma once
#include "model/RunContext.h"

// Captions of the section and stirrup labels (Label9 0..18) from the design
// state, each measured as it is set; the scale is computed from these sizes.
void setSketchCaptions(RunContext& r);
