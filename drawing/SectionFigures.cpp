#include "drawing/SectionFigures.h"

#include "drawing/SketchSymbols.h"

namespace {
struct Pen {
    Sketch& k;
    long colour;
    void line(double x1, double y1, double x2, double y2) const {
        k.lines.push_back(SketchLine{x1, y1, x2, y2, colour});
    }
    // Four sides, clockwise from the top-left corner.
    void rect(double l, double t, double r, double b) const {
        line(l, t, r, t);
        line(r, t, r, b);
        line(r, b, l, b);
        line(l, b, l, t);
    }
};

void bar(DesignState& st, const SketchSymbols& y, int i, int j) {
    st.drw.sketch.circles.push_back(SketchCircle{
        y.x0 + y.s * st.drw.Bars.X(i, j), y.y0 + y.s * st.drw.Bars.Y(i, j), y.s * y.phi / 2});
}
} // namespace

void fillBarGrid(DesignState& st) {
    const SketchSymbols y = sketchSymbols(st);
    BarGrid& g = st.drw.Bars;
    g.reserve(y.nb, y.nh);
    const int nb = std::min(y.nb, kMaxBarsPerFace), nh = std::min(y.nh, kMaxBarsPerFace);
    // Centres spread evenly between the ones at d' from the faces; the
    // division is by the count as held, like the layers of the analysis.
    const double nbHeld = st.in.BarsOnBase, nhHeld = st.in.BarsOnHeight;
    for (int j = 1; j <= nh; ++j)
        for (int i = 1; i <= nb; ++i) {
            g.X(i, j) = y.dp + (i - 1) * (y.b - 2 * y.dp) / (nbHeld - 1);
            g.Y(i, j) = y.dp + (j - 1) * (y.h - 2 * y.dp) / (nhHeld - 1);
        }
}

void drawSectionFigures(DesignState& st) {
    const SketchSymbols y = sketchSymbols(st);
    Sketch& k = st.drw.sketch;
    const Pen black{k, kForeground};
    const Pen grey{k, kGrey};
    const double s = y.s, x0 = y.x0, y0 = y.y0;

    black.rect(x0, y0, x0 + s * y.b, y0 + s * y.h);

    fillBarGrid(st);
    // Only the perimeter: top row, the two ends of each middle row, bottom row.
    const int nb = std::min(y.nb, kMaxBarsPerFace), nh = std::min(y.nh, kMaxBarsPerFace);
    for (int i = 1; i <= nb; ++i) bar(st, y, i, 1);
    for (int j = 2; j <= nh - 1; ++j) {
        bar(st, y, 1, j);
        bar(st, y, nb, j);
    }
    for (int i = 1; i <= nb; ++i) bar(st, y, i, nh);

    // The stirrup's inner side touches the bars, its outer side lies at the
    // effective cover.
    for (double e : {y.a, y.cp})
        grey.rect(x0 + s * e, y0 + s * e, x0 + s * (y.b - e), y0 + s * (y.h - e));

    const FigureRect f = stirrupFigureRect(st);
    black.rect(f.xL, f.yT, f.xR, f.yB);
    // Both hooks close the top-right corner, set off from it by one stirrup
    // and one bar diameter, each half of the hook allowance long.
    const double off = s * (y.phit + y.phi);
    black.line(f.xR - off, f.yT, f.xR - off, f.yT + s * y.Lh / 2);
    black.line(f.xR, f.yT + off, f.xR - s * y.Lh / 2, f.yT + off);
}
