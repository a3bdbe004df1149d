#pragma once
// The supplementary ties in both figures of the sketch and their captions.
#include "state/RunContext.h"

void drawTieSketch(RunContext& r);
