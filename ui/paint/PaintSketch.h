#pragma once
#include "drawing/Sketch.h"

class QPainter;

// The only code that paints the sketch: screen, PNG, SVG and PDF alike.
// The painter's coordinates are window twips offset by the frame's corner;
// callers scale it (1 px = 15 twips at 96 dpi).
void paintSketch(QPainter& p, const Sketch& sketch);
