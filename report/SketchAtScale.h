#pragma once
// The detailing sketch for paper: drawn again by the drawing's own code at
// the standard scale 1:n that fits a given area, so that 1 cm of the section
// is 1/n cm of paper and the captions keep their size.
#include "model/DesignState.h"
#include "model/Numbers.h"
#include "model/TextMeasure.h"

// Twips of paper per centimetre of paper (1440 per inch).
inline constexpr double kPaperTwipsPerCm = 1440 / 2.54;

struct ScaledSketch {
    int denominator = 0; // 0: no standard scale fits, the figure is reduced to the area
    Sketch sketch;       // in twips of paper, as the window's sketch is in window twips
    // The bounding box of everything drawn and of every visible caption.
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

// The bounding box of a sketch: lines, circles and visible labels.
void sketchBounds(const Sketch& k, double& left, double& top, double& right, double& bottom);

// The sketch of the arrangement in s at 1:n.
ScaledSketch sketchAtScale(const DesignState& s, int denominator, const TextMeasure& text,
                           NumberStyle num);

// The largest drawing of the standard scales that fits width x height twips;
// when none does, the smallest one, marked with denominator 0.
ScaledSketch sketchToFit(const DesignState& s, double width_twips, double height_twips,
                         const TextMeasure& text, NumberStyle num);
