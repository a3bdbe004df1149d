/*
 * Places the caption labels in twips from the scale, the origin and the measured label sizes.
 * placeSectionLabels runs on each pass of the scale loop, because the extent of its first row
 * decides whether the figure gap is widened. placeFigureLabels runs after the loop and reuses
 * positions the first has set.
 */
#include "drawing/SketchLabels.h"

#include "drawing/SketchSymbols.h"

namespace {
// A caption row: each element starts where the one before ends, plus the
// extra gap given for it.
void chain(DesignState& st, std::initializer_list<std::pair<int, double>> items, int first) {
    // The left of the first label must already be set; each later one builds on the left just
    // written. Left 100, width 30 and gap 5 put the next label at 135.
    int prev = first;
    for (auto [i, gap] : items) {
        label(st, i).left = label(st, prev).left + W(st, prev) + gap;
        prev = i;
    }
}

// Rows sit 1.2 line heights apart.
constexpr double kRowPitch = 1.2;
} // namespace

void placeSectionLabels(DesignState& st) {
    const SketchSymbols y = sketchSymbols(st);
    const auto& d = st.drw;
    SketchLabel& l0 = label(st, sketchLabel::BaseDimension);
    l0.left = y.x0 + y.s * y.b / 2 - W(st, sketchLabel::BaseDimension) / 2;
    l0.top = y.y0 + y.s * y.h + d.LabelOffset;
    SketchLabel& l1 = label(st, sketchLabel::HeightDimension);
    l1.left = y.x0 + y.s * y.b + d.LabelOffset;
    l1.top = y.y0 + y.s * y.h / 2 - H(st, sketchLabel::HeightDimension) / 2;
    SketchLabel& l2 = label(st, sketchLabel::BarMark);
    l2.left = y.x0;
    l2.top = l0.top + d.RowOffset;

    for (int i = 6; i <= 8; ++i) label(st, i).top = l2.top;
    for (int i = 9; i <= 10; ++i)
        label(st, i).top = l2.top + kRowPitch * H(st, sketchLabel::BarMark);
    chain(st, {{6, 5}, {7, 0}, {8, 0}}, 2);
    label(st, sketchLabel::BarLengthSign).left = l2.left;
    chain(st, {{10, 0}}, 9);
}

void placeFigureLabels(DesignState& st) {
    const SketchSymbols y = sketchSymbols(st);
    const FigureRect f = stirrupFigureRect(st);
    const auto& d = st.drw;
    SketchLabel& l3 = label(st, sketchLabel::StirrupWidth);
    SketchLabel& l4 = label(st, sketchLabel::StirrupHeight);
    SketchLabel& l5 = label(st, sketchLabel::StirrupMark);
    // Beside the section, the stirrup lies cp from the top and bottom, so both figures share their
    // mid-height and the height label's top can be reused.
    if (d.SketchLayout == kLayoutHorizontal) {
        l3.left = f.xL + y.s * y.EX / 2 - W(st, sketchLabel::StirrupWidth) / 2;
        l3.top = y.y0 + y.s * (y.h - y.cp) + d.LabelOffset;
        l4.left = f.xL + y.s * y.EX + d.LabelOffset;
        l4.top = label(st, sketchLabel::HeightDimension).top;
        l5.left = f.xL;
    } else {
        l3.left = label(st, sketchLabel::BaseDimension).left;
        l3.top = f.yT + y.s * y.EY + d.LabelOffset;
        l4.left =
            label(st, sketchLabel::HeightDimension).left - y.s * (y.phi + y.phit) + d.LabelOffset;
        l4.top = f.yT + y.s * y.EY / 2 - H(st, sketchLabel::StirrupHeight) / 2;
        l5.left = y.x0 + y.s * y.cp;
    }
    // Both branches have set the top of l3 and the left of l5 by now, so the rows below need no
    // layout test.
    l5.top = l3.top + d.RowOffset;

    for (int i = 11; i <= 14; ++i) label(st, i).top = l5.top;
    for (int i = 15; i <= 18; ++i)
        label(st, i).top = l5.top + kRowPitch * H(st, sketchLabel::StirrupMark);
    chain(st, {{11, 5}, {12, 0}, {13, 4}, {14, 0}}, 5);
    label(st, sketchLabel::StirrupLengthSign).left = l5.left;
    chain(st, {{16, 0}, {17, 10}, {18, 0}}, 15);
}
