#pragma once
// The supplementary ties in both figures of the sketch and their captions.
#include "model/DesignState.h"
#include "model/Numbers.h"
#include "model/TextMeasure.h"

void drawTieSketch(DesignState& s, const TextMeasure& text, NumberStyle num);
