#include "drawing/SketchCaptions.h"

#include "drawing/SketchSymbols.h"

void setSketchCaptions(RunContext& r) {
    const auto& in = r.s.in;
    const auto& det = r.s.det;
    const NumberStyle n = r.num;
    setLabelCaption(r, sketchLabel::BaseDimension, formatGeneral(in.Base, n));
    setLabelCaption(r, sketchLabel::HeightDimension, formatGeneral(in.Height, n));
    setLabelCaption(r, sketchLabel::StirrupWidth, formatGeneral(det.StirrupWidth, n));
    setLabelCaption(r, sketchLabel::StirrupHeight, formatGeneral(det.StirrupHeight, n));
    setLabelCaption(r, sketchLabel::BarCount, formatFixed(r.s.lay.TotalBars, 0, n));
    // Diameters are held in cm and shown in mm.
    setLabelCaption(r, sketchLabel::BarDiameter, formatFixed(10 * det.BarDiameter, 1, n));
    setLabelCaption(r, sketchLabel::BarLength, formatFixed(in.Length / 100, 2, n) + "m");
    setLabelCaption(r, sketchLabel::StirrupDiameter, formatFixed(10 * det.StirrupDiameter, 1, n));
    setLabelCaption(r, sketchLabel::StirrupSpacing, formatFixed(det.StirrupSpacing, 0, n) + "cm");
    setLabelCaption(r, sketchLabel::StirrupLength, formatFixed(det.StirrupLength, 0, n) + "cm");
    setLabelCaption(r, sketchLabel::StirrupCount, formatGeneral(det.StirrupCount, n));
    // The fixed captions ("N1=", the diameter marks, "C=", ...) keep their
    // text; their size enters the layout all the same.
    using namespace sketchLabel;
    for (int i : {BarMark, StirrupMark, BarDiameterSign, BarLengthSign, StirrupDiameterSign,
                  StirrupSpacingSign, StirrupLengthSign, StirrupCountSign})
        measureLabel(r, i);
}
