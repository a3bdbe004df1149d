#include "drawing/SketchCaptions.h"

#include "drawing/SketchSymbols.h"

void setSketchCaptions(RunContext& r) {
    const auto& in = r.s.in;
    const auto& det = r.s.det;
    const NumberStyle n = r.num;
    setLabelCaption(r, 0, formatGeneral(in.Base, n));
    setLabelCaption(r, 1, formatGeneral(in.Height, n));
    setLabelCaption(r, 3, formatGeneral(det.StirrupWidth, n));
    setLabelCaption(r, 4, formatGeneral(det.StirrupHeight, n));
    setLabelCaption(r, 6, formatFixed(r.s.lay.TotalBars, 0, n));
    // Diameters are held in cm and shown in mm.
    setLabelCaption(r, 8, formatFixed(10 * det.BarDiameter, 1, n));
    setLabelCaption(r, 10, formatFixed(in.Length / 100, 2, n) + "m");
    setLabelCaption(r, 12, formatFixed(10 * det.StirrupDiameter, 1, n));
    setLabelCaption(r, 14, formatFixed(det.StirrupSpacing, 0, n) + "cm");
    setLabelCaption(r, 16, formatFixed(det.StirrupLength, 0, n) + "cm");
    setLabelCaption(r, 18, formatGeneral(det.StirrupCount, n));
    // The fixed captions ("N1=", the diameter marks, "C=", ...) keep their
    // text; their size enters the layout all the same.
    for (int i : {2, 5, 7, 9, 11, 13, 15, 17}) measureLabel(r, i);
}
