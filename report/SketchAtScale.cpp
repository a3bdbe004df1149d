/*
 * Redraws a section's sketch at a paper scale and measures it. sketchToFit tries the standard
 * scales in turn through sketchAtScale, which draws into a copy of the design state, leaving the
 * caller's as it was, and has sketchBounds box the result.
 */
#include "report/SketchAtScale.h"

#include "drawing/SectionSketch.h"
#include "drawing/TieSketch.h"
#include "report/Memorial.h"

#include <algorithm>
#include <limits>

void sketchBounds(const Sketch& k, double& left, double& top, double& right, double& bottom) {
    left = top = std::numeric_limits<double>::infinity();
    right = bottom = -left;
    auto add = [&](double x, double y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    };
    for (const SketchLine& l : k.lines) {
        add(l.x1, l.y1);
        add(l.x2, l.y2);
    }
    for (const SketchCircle& c : k.circles) {
        add(c.cx - c.r, c.cy - c.r);
        add(c.cx + c.r, c.cy + c.r);
    }
    for (const SketchLabel& l : k.labels)
        if (l.visible) {
            add(l.left, l.top);
            add(l.left + l.width, l.top + l.height);
        }
    // An empty sketch leaves left at +infinity and right at -infinity; the box then collapses to
    // zeros.
    if (!(left <= right)) left = top = right = bottom = 0;
}

ScaledSketch sketchAtScale(const DesignState& s, int denominator, const TextMeasure& text,
                           NumberStyle num) {
    DesignState copy = s;
    copy.in.choices.AutomaticScale = false;
    // At 1:20 this gives about 28.35 twips per cm of section, so a 40 cm side takes 1134 twips, 2
    // cm of paper.
    copy.drw.DrawScale = kPaperTwipsPerCm / denominator;
    drawSectionSketch(copy, text, num);
    drawTieSketch(copy, text, num);
    ScaledSketch out;
    out.denominator = denominator;
    out.sketch = std::move(copy.drw.sketch);
    sketchBounds(out.sketch, out.left, out.top, out.right, out.bottom);
    return out;
}

ScaledSketch sketchToFit(const DesignState& s, double width_twips, double height_twips,
                         const TextMeasure& text, NumberStyle num) {
    ScaledSketch last;
    for (int n : kDrawingScales) {
        last = sketchAtScale(s, n, text, num);
        if (last.width() <= width_twips && last.height() <= height_twips) return last;
    }
    // last holds the final scale tried, so kDrawingScales must run from the largest drawing to the
    // smallest.
    last.denominator = 0;
    return last;
}
