#pragma once
// The detailing sketch: the section with its bars and stirrup, the stirrup
// figure and the caption labels, at the automatic or the typed scale.
#include "model/RunContext.h"

void drawSectionSketch(RunContext& r);
