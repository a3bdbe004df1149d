#pragma once
#include "model/Sketch.h"

#include <QRectF>

class QPainter;

// The only code that paints the sketch: screen, PNG, SVG and PDF alike.
//
// Transform: the painter's unit is one pixel of the frame Shape4 at 96 dpi,
// origin at the frame's top-left corner, so a window point (x, y) in twips is
// painted at ((x - 6000) / 15, (y - 1800) / 15) and the frame covers
// 390 x 420 units. A device of another resolution scales the painter before
// the call (the screen view by its size over 390, a PDF by its dpi over 96).
//
// Paints the white frame with its border, the lines (one device pixel wide,
// solid), the circles (unfilled), then the visible labels on a white
// background, each caption kept inside the size the layout measured for it.
void paintSketch(QPainter& p, const Sketch& sketch);

// The same drawing without the frame, for a figure on paper: lines of the
// given width in painter units (0: one device pixel, as on the screen).
void paintSketchFigure(QPainter& p, const Sketch& sketch, double lineWidth = 0);

// The frame in painter units.
constexpr double kFrameWidth_px = kFrameWidth_twips / 15;
constexpr double kFrameHeight_px = kFrameHeight_twips / 15;

// Painter units covered by the sketch: the frame and whatever a manual
// scale too large for it draws beyond its edges.
QRectF sketchExtent(const Sketch& sketch);
