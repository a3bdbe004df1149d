#pragma once
#include "model/DesignState.h"

// The four fit scales for the current label sizes and FigureGapX, and the
// layout they choose: the stirrup figure beside the section when that scale
// is not smaller than the stacked one.
void computeFitScales(DesignState& s);
