#include "drawing/SketchSymbols.h"

SketchSymbols sketchSymbols(const DesignState& s) {
    SketchSymbols y;
    const auto& d = s.drw;
    const auto& det = s.det;
    y.s = d.DrawScale;
    y.x0 = d.DrawOriginX;
    y.y0 = d.DrawOriginY;
    y.b = s.in.Base;
    y.h = s.in.Height;
    y.dp = s.in.DPrime;
    y.phi = det.BarDiameter;
    y.phit = det.StirrupDiameter;
    y.EX = det.StirrupWidth;
    y.EY = det.StirrupHeight;
    y.Lh = det.StirrupHookLength;
    y.Lt = det.TieHookLength;
    y.c = det.EffectiveCover;
    y.a = y.dp - y.phi / 2;
    y.cp = y.a - y.phit;
    // The counts are whole after the input reading; a loop "1 to n" over a
    // whole n runs n times.
    y.nb = static_cast<int>(s.in.BarsOnBase);
    y.nh = s.in.BarsOnHeight;
    return y;
}

FigureRect stirrupFigureRect(const DesignState& st) {
    const SketchSymbols y = sketchSymbols(st);
    const auto& d = st.drw;
    FigureRect f;
    if (d.SketchLayout == kLayoutHorizontal) {
        // Beside the section, at the height of the stirrup inside it.
        f.xL =
            y.x0 + y.s * y.b + d.LabelOffset + W(st, sketchLabel::HeightDimension) + d.FigureGapX;
        f.xR = f.xL + y.s * y.EX;
        f.yT = y.y0 + y.s * y.cp;
        f.yB = y.y0 + y.s * (y.h - y.cp);
    } else {
        // Under the caption rows of the section, at the stirrup's abscissa.
        f.xL = y.x0 + y.s * y.cp;
        f.xR = f.xL + y.s * y.EX;
        f.yT = y.y0 + y.s * y.h + d.LabelOffset + H(st, sketchLabel::BaseDimension) + d.RowOffset +
               H(st, sketchLabel::BarMark) + d.FigureGapY;
        f.yB = f.yT + y.s * y.EY;
    }
    return f;
}

namespace {
MeasureFont measureFont(SketchFont f) {
    return f == SketchFont::Symbol ? MeasureFont::Symbol : MeasureFont::Default;
}
} // namespace

void measureLabel(DesignState& s, const TextMeasure& text, int i) {
    SketchLabel& l = label(s, i);
    l.width = text.widthTwips(l.caption, measureFont(l.font));
    l.height = text.heightTwips(l.caption, measureFont(l.font));
}

void setLabelCaption(DesignState& s, const TextMeasure& text, int i, const std::string& caption) {
    label(s, i).caption = caption;
    measureLabel(s, text, i);
}
