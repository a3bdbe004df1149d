/*
 * Writes the design results into the sketch labels and measures every label it touches.
 * drawSectionSketch calls it once, before its scale loop: the sizes don't depend on the scale, so
 * refitting needs no new measuring.
 */
#include "drawing/SketchCaptions.h"

#include "drawing/SketchSymbols.h"

void setSketchCaptions(DesignState& s, const TextMeasure& text, NumberStyle n) {
    const auto& in = s.in;
    const auto& det = s.det;
    setLabelCaption(s, text, sketchLabel::BaseDimension, formatGeneral(in.Base, n));
    setLabelCaption(s, text, sketchLabel::HeightDimension, formatGeneral(in.Height, n));
    setLabelCaption(s, text, sketchLabel::StirrupWidth, formatGeneral(det.StirrupWidth, n));
    setLabelCaption(s, text, sketchLabel::StirrupHeight, formatGeneral(det.StirrupHeight, n));
    setLabelCaption(s, text, sketchLabel::BarCount, formatFixed(s.lay.TotalBars, 0, n));
    // Diameters are held in cm and shown in mm.
    setLabelCaption(s, text, sketchLabel::BarDiameter, formatFixed(10 * det.BarDiameter, 1, n));
    // The length is held in cm, so 1200 is shown as 12 with two decimals. The unit belongs to the
    // caption and is therefore counted in the measured width.
    setLabelCaption(s, text, sketchLabel::BarLength, formatFixed(in.Length / 100, 2, n) + "m");
    setLabelCaption(s, text, sketchLabel::StirrupDiameter,
                    formatFixed(10 * det.StirrupDiameter, 1, n));
    setLabelCaption(s, text, sketchLabel::StirrupSpacing,
                    formatFixed(det.StirrupSpacing, 0, n) + "cm");
    setLabelCaption(s, text, sketchLabel::StirrupLength,
                    formatFixed(det.StirrupLength, 0, n) + "cm");
    setLabelCaption(s, text, sketchLabel::StirrupCount, formatGeneral(det.StirrupCount, n));
    // The fixed captions ("N1=", the diameter marks, "C=", ...) keep their
    // text; their size enters the layout all the same.
    using namespace sketchLabel;
    // The rows add up these widths, and two of the heights set the row pitch; a stale size would
    // shift the labels that follow.
    for (int i : {BarMark, StirrupMark, BarDiameterSign, BarLengthSign, StirrupDiameterSign,
                  StirrupSpacingSign, StirrupLengthSign, StirrupCountSign})
        measureLabel(s, text, i);
}
