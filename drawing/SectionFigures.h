#pragma once
#include "model/DesignState.h"

// The section outline, the bar grid and the bars of the perimeter, the grey
// double contour of the stirrup inside the section, and the stirrup figure
// with its two hooks.
void drawSectionFigures(DesignState& s);

// Fills BarX/BarY for the current section, d' and bar counts.
void fillBarGrid(DesignState& s);
