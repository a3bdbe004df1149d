#pragma once
// The detailing sketch: the section with its bars and stirrup, the stirrup
// figure and the caption labels, at the automatic or the typed scale.
#include "model/DesignState.h"
#include "model/Numbers.h"
#include "model/TextMeasure.h"

// The captions are measured by `text` and written with `num`; the scale the
// drawing took is the sketch's scale text, which the run shows in its box.
void drawSectionSketch(DesignState& s, const TextMeasure& text, NumberStyle num);
