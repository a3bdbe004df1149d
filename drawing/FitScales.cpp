#include "drawing/FitScales.h"

#include "drawing/SketchSymbols.h"

void computeFitScales(DesignState& st) {
    auto& d = st.drw;
    const double Wf = kFrameWidth_twips, Hf = kFrameHeight_twips;
    const double b = st.in.Base, h = st.in.Height;
    const double EX = st.det.StirrupWidth, EY = st.det.StirrupHeight;
    // Each fit scale is what remains of the frame after margins, gaps and
    // labels, divided by the section length that must fit in it.
    d.ScaleSideBySide =
        (Wf - (2 * d.DrawMargin + 2 * d.LabelOffset + W(st, sketchLabel::HeightDimension) +
               d.FigureGapX + W(st, sketchLabel::StirrupHeight))) /
        (b + EX);
    d.ScaleStacked =
        (Hf - (2 * d.DrawMargin + 2 * d.LabelOffset + 4 * H(st, sketchLabel::BaseDimension) +
               2 * d.RowOffset + d.FigureGapY)) /
        (h + EY);
    d.ScaleSectionHeight = (Hf - (2 * d.DrawMargin + d.LabelOffset +
                                  2 * H(st, sketchLabel::BaseDimension) + d.RowOffset)) /
                           h;
    d.ScaleSectionWidth =
        (Wf - (2 * d.DrawMargin + d.LabelOffset + W(st, sketchLabel::HeightDimension))) / b;
    d.SketchLayout = d.ScaleSideBySide >= d.ScaleStacked ? kLayoutHorizontal : kLayoutVertical;
}
