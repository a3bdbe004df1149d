#include "drawing/SectionSketch.h"

#include "drawing/FitScales.h"
#include "drawing/ScaleText.h"
#include "drawing/SectionFigures.h"
#include "drawing/SketchCaptions.h"
#include "drawing/SketchLabels.h"
#include "drawing/SketchSymbols.h"
#include "model/Flags.h"

#include <algorithm>

namespace {
// Gaps of the sketch, twips.
constexpr double kLabelOffset = 5;
constexpr double kFigureGapX = 20;
constexpr double kRowOffset = 25;
constexpr double kFigureGapY = 20;
} // namespace

void drawSectionSketch(DesignState& st, const TextMeasure& text, NumberStyle num) {
    auto& d = st.drw;
    d.sketch.clearGraphics();
    d.GapWidened = Flag::No;
    setSketchCaptions(st, text, num);
    d.LabelOffset = kLabelOffset;
    d.FigureGapX = kFigureGapX;
    d.RowOffset = kRowOffset;
    d.FigureGapY = kFigureGapY;

    // The first caption row under the section may reach further right than
    // the height label; the stirrup figure then moves right by the overhang,
    // once, and the scales are fitted again.
    for (;;) {
        computeFitScales(st);
        if (st.in.choices.AutomaticScale)
            d.DrawScale = d.SketchLayout == kLayoutHorizontal
                              ? std::min(d.ScaleSectionHeight, d.ScaleSideBySide)
                              : std::min(d.ScaleSectionWidth, d.ScaleStacked);
        d.sketch.scaleText = scaleText(d.DrawScale);
        placeSectionLabels(st);
        const double A =
            label(st, sketchLabel::HeightDimension).left + W(st, sketchLabel::HeightDimension);
        const double B = label(st, sketchLabel::BarDiameter).left + W(st, sketchLabel::BarDiameter);
        if (A >= B || d.GapWidened != Flag::No) break;
        d.FigureGapX += B - A;
        d.GapWidened = Flag::Yes;
    }

    placeFigureLabels(st);
    drawSectionFigures(st);
    for (int i = 0; i <= 18; ++i) label(st, i).visible = true;
}
