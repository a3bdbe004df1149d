/*
 * Holds the drawing scale, origin and margin beside their sketch.
 */
#pragma once
#include "drawing/Sketch.h"

struct DrawingState {
    double DrawScale = 0;
    double DrawOriginX = 0;
    double DrawOriginY = 0;
    double DrawMargin = 0;
    Sketch sketch;
};
