#pragma once
#include "state/RunContext.h"

// The detailing sketch of the section and of the stirrup with its captions.
void drawSectionSketch(RunContext& r);
// The supplementary ties in both figures with their captions.
void drawTieSketch(RunContext& r);
