#pragma once
// The supplementary ties in both figures of the sketch and their captions.
#include "model/RunContext.h"

void drawTieSketch(RunContext& r);
