#include "drawing/TieSketch.h"

#include "drawing/SketchSymbols.h"
#include "model/Flags.h"

#include <algorithm>

namespace {
void line(Sketch& k, double x1, double y1, double x2, double y2, long colour) {
    k.lines.push_back(SketchLine{x1, y1, x2, y2, colour});
}

// A tie links a bar to the one on the opposite face: grey across the section,
// black with its two hooks in the stirrup figure, where the section's stirrup
// maps onto the figure's by the shift Dx (beside) or Dy (below).
void drawTies(DesignState& st) {
    const SketchSymbols y = sketchSymbols(st);
    const auto& d = st.drw;
    const auto& det = st.det;
    Sketch& k = st.drw.sketch;
    const BarGrid& g = d.Bars;
    const FigureRect f = stirrupFigureRect(st);
    const bool beside = d.SketchLayout == kLayoutHorizontal;
    const double s = y.s;
    const double Dx =
        s * (y.EX + y.c) + d.LabelOffset + W(st, sketchLabel::HeightDimension) + d.FigureGapX;
    const double Dy = s * (y.EY + y.c) + d.LabelOffset + H(st, sketchLabel::BaseDimension) +
                      d.RowOffset + H(st, sketchLabel::BarMark) + d.FigureGapY;
    const double r = s * y.phi / 2;             // bar radius
    const double kk = s * (y.phi / 2 + y.phit); // bar centre to the tie's outer side
    const double q = s * y.Lt / 2;              // one hook
    const int nb = std::min(y.nb, g.columns()), nh = std::min(y.nh, g.rows());

    for (int i = 1; i <= nb; ++i) {
        if (det.ColumnTieFlag[i] != Flag::Yes) continue;
        const double xt = y.x0 + s * g.X(i, 1), yt = y.y0 + s * g.Y(i, 1);
        const double xb = y.x0 + s * g.X(i, nh), yb = y.y0 + s * g.Y(i, nh);
        line(k, xt + r, yt, xb - r, yb, kGrey);
        if (beside) {
            line(k, xt + r + Dx, yt - kk, xb - r + Dx, yb + kk, kForeground);
            line(k, xt - kk + Dx, yt - kk, xt - kk + Dx, yt - kk + q, kForeground);
            line(k, xb + kk + Dx, yb + kk, xb + kk + Dx, yb + kk - q, kForeground);
        } else {
            line(k, xt + r, f.yT, xb - r, f.yB, kForeground);
            line(k, xt - kk, f.yT, xt - kk, f.yT + q, kForeground);
            line(k, xb + kk, f.yB, xb + kk, f.yB - q, kForeground);
        }
    }
    for (int j = 1; j <= nh; ++j) {
        if (det.RowTieFlag[j] != Flag::Yes) continue;
        const double xl = y.x0 + s * g.X(1, j), yl = y.y0 + s * g.Y(1, j);
        const double xr = y.x0 + s * g.X(nb, j), yr = y.y0 + s * g.Y(nb, j);
        line(k, xl, yl + r, xr, yr - r, kGrey);
        if (beside) {
            line(k, f.xL, yl + r, f.xR, yr - r, kForeground);
            line(k, f.xL, yl - kk, f.xL + q, yr - kk, kForeground);
            line(k, f.xR, yr + kk, f.xR - q, yr + kk, kForeground);
        } else {
            line(k, xl - kk, yl + r + Dy, xr + kk, yr - r + Dy, kForeground);
            line(k, xl - kk, yl - kk + Dy, xl - kk + q, yr - kk + Dy, kForeground);
            line(k, xr + kk, yr + kk + Dy, xr + kk - q, yr + kk + Dy, kForeground);
        }
    }
}

// "N3= 3 x " and "31,5cm": count and length of one tie of a direction.
void tieCaption(DesignState& s, const TextMeasure& text, NumberStyle num, int first, double count,
                double totalLength, const char* name) {
    setLabelCaption(s, text, first, std::string(name) + formatGeneral(count, num) + " x ");
    setLabelCaption(s, text, first + 1, formatGeneral(totalLength / count, num) + "cm");
}

// Top-left corners of the tie captions N3 (19) and N4 (21); 20 and 22 follow
// them on their lines.
struct TieBlock {
    double left = 0, top19 = 0, top21 = 0;
};

// Under the stirrup rows, at their left.
TieBlock placeUnderRows(const DesignState& st) {
    const auto& d = st.drw;
    TieBlock b;
    b.top19 = st.drw.sketch.labels[sketchLabel::StirrupLengthSign].top +
              H(st, sketchLabel::StirrupLengthSign) + d.LabelOffset;
    b.left = st.drw.sketch.labels[sketchLabel::StirrupLengthSign].left;
    b.top21 = b.top19 + H(st, sketchLabel::FirstTies) + d.LabelOffset;
    return b;
}

// Right of the stirrup rows, level with the first: past the end of the
// longer of the two, so the white block never covers the spacing or the count.
TieBlock placeRightOfRows(const DesignState& st) {
    const auto& d = st.drw;
    const auto& l = st.drw.sketch.labels;
    TieBlock b;
    b.top19 = l[sketchLabel::StirrupMark].top;
    b.left = std::max(l[sketchLabel::StirrupSpacing].left + W(st, sketchLabel::StirrupSpacing),
                      l[sketchLabel::StirrupCount].left + W(st, sketchLabel::StirrupCount)) +
             d.RowOffset;
    b.top21 = b.top19 + H(st, sketchLabel::BarLength) + d.LabelOffset;
    return b;
}

// Whether the captions stay inside the frame Shape4.
bool tieBlockFits(const DesignState& st, const TieBlock& b, bool both) {
    double right = b.left + W(st, sketchLabel::FirstTies) + W(st, sketchLabel::FirstTieLength);
    double bottom = b.top19 + H(st, sketchLabel::FirstTies);
    if (both) {
        right = std::max(right, b.left + W(st, sketchLabel::SecondTies) +
                                    W(st, sketchLabel::SecondTieLength));
        bottom = b.top21 + H(st, sketchLabel::SecondTies);
    }
    return right <= kFrameLeft_twips + kFrameWidth_twips &&
           bottom <= kFrameTop_twips + kFrameHeight_twips;
}

void applyTieBlock(DesignState& st, const TieBlock& b, bool both) {
    SketchLabel& l19 = label(st, sketchLabel::FirstTies);
    SketchLabel& l20 = label(st, sketchLabel::FirstTieLength);
    l19.left = b.left;
    l19.top = l20.top = b.top19;
    l20.left = l19.left + W(st, sketchLabel::FirstTies);
    l19.visible = l20.visible = true;
    if (!both) return;
    SketchLabel& l21 = label(st, sketchLabel::SecondTies);
    SketchLabel& l22 = label(st, sketchLabel::SecondTieLength);
    l21.left = b.left;
    l21.top = l22.top = b.top21;
    l22.left = l21.left + W(st, sketchLabel::SecondTies);
    l21.visible = l22.visible = true;
}
} // namespace

void drawTieSketch(DesignState& st, const TextMeasure& text, NumberStyle num) {
    const auto& det = st.det;
    drawTies(st);

    const double columns = det.ColumnTieCount, rows = det.RowTieCount;
    int used = 0; // labels from 19 on
    if (rows != 0) {
        tieCaption(st, text, num, sketchLabel::FirstTies, rows, det.RowTieLength, "N3= ");
        used = 2;
        if (columns != 0) {
            tieCaption(st, text, num, sketchLabel::SecondTies, columns, det.ColumnTieLength,
                       "N4= ");
            used = 4;
        }
    } else if (columns != 0) {
        tieCaption(st, text, num, sketchLabel::FirstTies, columns, det.ColumnTieLength, "N3= ");
        used = 2;
    }
    if (used == 0) return;

    const bool both = used == 4;
    const bool beside = st.drw.SketchLayout == kLayoutHorizontal;
    // Beside the section the block goes under the stirrup rows; where the
    // height of the section set the scale, there is no room under them and
    // the block would run past the frame's bottom edge, so it takes the
    // place it has in the stacked layout, right of the rows, if that fits.
    TieBlock block = beside ? placeUnderRows(st) : placeRightOfRows(st);
    if (beside && !tieBlockFits(st, block, both))
        if (const TieBlock right = placeRightOfRows(st); tieBlockFits(st, right, both))
            block = right;
    applyTieBlock(st, block, both);
}
