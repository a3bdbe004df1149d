/*
 * Checks how interior ties are added to the sketch and captioned. The tests fill the tie flags,
 * counts and total lengths in s.det before draw(), then read the lines after the first 18 and
 * labels 19 to 22. Each tie takes four lines: a grey one across the section, its copy in the
 * stirrup figure and two hooks. Beside the section the copies are shifted in x, under it in y. The
 * last tests settle where the caption block goes when the frame is short of room.
 */
#include "SketchFixture.h"
#include "run/ResultsDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
struct Ties : ::testing::Test, SketchFixture {
    // The flags pick the rows to draw, while the caption comes from the count and the total
    // length: rows 2 and 3 at 25 store 2 and 50, shown as 2 x 25cm. Nothing is cleared, so a
    // second call adds flags but replaces the totals.
    void rowTies(std::initializer_list<int> rows, double lengthEach) {
        for (int j : rows) s.det.RowTieFlag[j] = Flag::Yes;
        s.det.RowTieCount = static_cast<float>(rows.size());
        s.det.RowTieLength = lengthEach * rows.size();
    }
    void columnTies(std::initializer_list<int> columns, double lengthEach) {
        for (int i : columns) s.det.ColumnTieFlag[i] = Flag::Yes;
        s.det.ColumnTieCount = static_cast<double>(columns.size());
        s.det.ColumnTieLength = lengthEach * columns.size();
    }
    void expectLine(size_t k, double x1, double y1, double x2, double y2, long colour) {
        const SketchLine& l = s.drw.sketch.lines.at(k);
        EXPECT_DOUBLE_EQ(l.x1, x1) << k;
        EXPECT_DOUBLE_EQ(l.y1, y1) << k;
        EXPECT_DOUBLE_EQ(l.x2, x2) << k;
        EXPECT_DOUBLE_EQ(l.y2, y2) << k;
        EXPECT_EQ(l.colour, colour) << k;
    }
    // Window position of bar (i, j).
    double bx(int i, int j) const { return 6020 + sc() * s.drw.Bars.X(i, j); }
    double by(int i, int j) const { return 1820 + sc() * s.drw.Bars.Y(i, j); }
    double sc() const { return s.drw.DrawScale; }
    double r_() const { return sc() * 1.25 / 2; }
    // From a bar's centre to the stirrup's outer face, 1.125 cm: taken from d' = 3.625 it gives
    // back the cover, 2.5.
    double k_() const { return sc() * (1.25 / 2 + 0.5); }
    // The drawn hook is half of the 10 cm hook length set in the fixture.
    double q_() const { return sc() * 10 / 2; }
    // Stirrup figure: lines 12 (top side) and 13 (right side).
    double xL() const { return s.drw.sketch.lines[12].x1; }
    double xR() const { return s.drw.sketch.lines[12].x2; }
    double yT() const { return s.drw.sketch.lines[12].y1; }
    double yB() const { return s.drw.sketch.lines[13].y2; }
};
constexpr size_t kFigureLines = 18;
} // namespace

TEST_F(Ties, NoneDrawsNothing) {
    draw();
    EXPECT_EQ(s.drw.sketch.lines.size(), kFigureLines);
    for (int i = 19; i < 23; ++i) EXPECT_FALSE(L(i).visible) << i;
}

TEST_F(Ties, RowTiesOnlyBesideTheSection) {
    rowTies({2, 3}, 25);
    draw();
    ASSERT_EQ(s.drw.SketchLayout, "horizontal");
    ASSERT_EQ(s.drw.sketch.lines.size(), kFigureLines + 8);
    for (int t = 0; t < 2; ++t) {
        const int j = 2 + t;
        const size_t k = kFigureLines + 4 * t;
        // Both bars of a row have the same y, so the slope comes only from adding r_() at the left
        // end and taking it off at the right: the tie passes under one bar and over the other. In
        // the figure its ends stretch to the stirrup's sides.
        const double yl = by(1, j), yr = by(2, j);
        expectLine(k, bx(1, j), yl + r_(), bx(2, j), yr - r_(), kGrey);
        expectLine(k + 1, xL(), yl + r_(), xR(), yr - r_(), kForeground);
        // The hooks lie on the far side of each bar from the line, over the left one and under the
        // right one, k_() from the bar's centre.
        expectLine(k + 2, xL(), yl - k_(), xL() + q_(), yr - k_(), kForeground);
        expectLine(k + 3, xR(), yr + k_(), xR() - q_(), yr + k_(), kForeground);
    }
    EXPECT_EQ(L(19).caption, "N3= 2 x ");
    EXPECT_EQ(L(20).caption, "25cm");
    EXPECT_TRUE(L(19).visible);
    EXPECT_TRUE(L(20).visible);
    EXPECT_FALSE(L(21).visible);
    EXPECT_FALSE(L(22).visible);
    // Under the stirrup rows.
    EXPECT_DOUBLE_EQ(L(19).top, L(15).top + 195 + 5);
    EXPECT_DOUBLE_EQ(L(19).left, L(15).left);
    EXPECT_DOUBLE_EQ(L(20).top, L(19).top);
    EXPECT_DOUBLE_EQ(L(20).left, L(19).left + L(19).width);
}

TEST_F(Ties, ColumnTiesOnlyAreCaptionedN3) {
    setSection(40, 50, 5, 2);
    // With no row ties the number 3 is free and the column ties take it; with both directions
    // present they become N4.
    columnTies({3}, 45.5);
    draw();
    ASSERT_EQ(s.drw.SketchLayout, "horizontal");
    ASSERT_EQ(s.drw.sketch.lines.size(), kFigureLines + 4);
    // From the stirrup's left face at 2.5 cm, 35 + 2.5 more reaches the section's right edge at
    // 40; the rest steps past the height label and the gap.
    const double Dx = sc() * (35 + 2.5) + 5 + L(1).width + s.drw.FigureGapX;
    // The shift carries the section's stirrup onto the figure.
    EXPECT_DOUBLE_EQ(6020 + sc() * 2.5 + Dx, xL());
    const double xt = bx(3, 1), yt = by(3, 1), xb = bx(3, 2), yb = by(3, 2);
    expectLine(18, xt + r_(), yt, xb - r_(), yb, kGrey);
    expectLine(19, xt + r_() + Dx, yt - k_(), xb - r_() + Dx, yb + k_(), kForeground);
    expectLine(20, xt - k_() + Dx, yt - k_(), xt - k_() + Dx, yt - k_() + q_(), kForeground);
    expectLine(21, xb + k_() + Dx, yb + k_(), xb + k_() + Dx, yb + k_() - q_(), kForeground);
    EXPECT_EQ(L(19).caption, "N3= 1 x ");
    EXPECT_EQ(L(20).caption, "45,5cm");
    EXPECT_FALSE(L(21).visible);
}

TEST_F(Ties, BothDirectionsBesideTheSection) {
    setSection(40, 50, 5, 4);
    // Drawing and numbering go in opposite orders: column ties are the first lines, yet row ties
    // are captioned first, as N3.
    columnTies({3}, 45.5);
    rowTies({2, 3}, 31.5);
    draw();
    ASSERT_EQ(s.drw.SketchLayout, "horizontal");
    ASSERT_EQ(s.drw.sketch.lines.size(), kFigureLines + 12);
    // Column ties come first: line 18 is vertical, 22 horizontal.
    EXPECT_DOUBLE_EQ(s.drw.sketch.lines[18].x1, bx(3, 1) + r_());
    EXPECT_DOUBLE_EQ(s.drw.sketch.lines[22].x1, bx(1, 2));
    EXPECT_EQ(L(19).caption, "N3= 2 x ");
    EXPECT_EQ(L(20).caption, "31,5cm");
    EXPECT_EQ(L(21).caption, "N4= 1 x ");
    EXPECT_EQ(L(22).caption, "45,5cm");
    for (int i = 19; i < 23; ++i) EXPECT_TRUE(L(i).visible) << i;
    EXPECT_DOUBLE_EQ(L(21).top, L(19).top + 195 + 5);
    EXPECT_DOUBLE_EQ(L(21).left, L(19).left);
    EXPECT_DOUBLE_EQ(L(22).top, L(21).top);
    EXPECT_DOUBLE_EQ(L(22).left, L(21).left + L(21).width);
}

TEST_F(Ties, BothDirectionsUnderTheSection) {
    setSection(80, 20, 5, 3);
    manualScale(10);
    columnTies({3}, 15);
    rowTies({2}, 75);
    draw();
    ASSERT_EQ(s.drw.SketchLayout, "vertical");
    // 175 + 440 = 615 twips: added to the top of the section's stirrup at 1845 it gives the
    // figure's top, 2460.
    const double Dy = 10 * (15 + 2.5) + 5 + 195 + 25 + 195 + 20;
    EXPECT_DOUBLE_EQ(1820 + 10 * 2.5 + Dy, yT());
    const double xt = bx(3, 1), xb = bx(3, 3);
    expectLine(18, xt + r_(), by(3, 1), xb - r_(), by(3, 3), kGrey);
    // No shift in x here: the copy keeps the bars' x and spans the stirrup's whole height.
    expectLine(19, xt + r_(), yT(), xb - r_(), yB(), kForeground);
    expectLine(20, xt - k_(), yT(), xt - k_(), yT() + q_(), kForeground);
    expectLine(21, xb + k_(), yB(), xb + k_(), yB() - q_(), kForeground);
    const double xl = bx(1, 2), xr = bx(5, 2), yl = by(1, 2), yr = by(5, 2);
    expectLine(22, xl, yl + r_(), xr, yr - r_(), kGrey);
    // The copy of a row tie moves down by Dy and is lengthened by k_() at both ends to reach the
    // stirrup's outer sides.
    expectLine(23, xl - k_(), yl + r_() + Dy, xr + k_(), yr - r_() + Dy, kForeground);
    expectLine(24, xl - k_(), yl - k_() + Dy, xl - k_() + q_(), yr - k_() + Dy, kForeground);
    expectLine(25, xr + k_(), yr + k_() + Dy, xr + k_() - q_(), yr + k_() + Dy, kForeground);
    // The tie block stands right of the longer stirrup row; on the first row
    // it must not cover the spacing "c/15cm" (the second row, "Q=21", is shorter).
    EXPECT_DOUBLE_EQ(L(19).top, L(5).top);
    // From the same left edge the first row is 1059 twips wide and the second 835, so the maximum
    // comes from "c/15cm".
    const double rowEnd = std::max(L(14).left + L(14).width, L(18).left + L(18).width);
    EXPECT_GT(L(14).left + L(14).width, L(18).left + L(18).width);
    EXPECT_DOUBLE_EQ(L(19).left, rowEnd + 25);
    EXPECT_DOUBLE_EQ(L(20).left, L(19).left + L(19).width);
    EXPECT_DOUBLE_EQ(L(21).top, L(19).top + L(10).height + 5);
    EXPECT_DOUBLE_EQ(L(21).left, L(19).left);
    EXPECT_EQ(L(20).caption, "75cm");
    EXPECT_EQ(L(22).caption, "15cm");
}

TEST_F(Ties, LengthPerTieIsNotRounded) {
    s.det.RowTieFlag[2] = s.det.RowTieFlag[3] = s.det.RowTieFlag[4] = Flag::Yes;
    // 100 / 3 is shown with 15 significant digits and the locale's comma, while the count, stored
    // as a float, reads as a whole number.
    s.det.RowTieCount = 3;
    s.det.RowTieLength = 100;
    draw();
    EXPECT_EQ(L(19).caption, "N3= 3 x ");
    EXPECT_EQ(L(20).caption, "33,3333333333333cm");
}

TEST_F(Ties, ALaterDrawingWithRowTiesOnlyHidesN4) {
    setSection(40, 50, 5, 4);
    columnTies({3}, 45.5);
    rowTies({2, 3}, 31.5);
    draw();
    ASSERT_TRUE(L(21).visible);
    // Only the column data is taken away. The row ties, set before the first draw, have to survive
    // clearResults(), since N3 and 2 x 4 tie lines are still expected.
    s.det.ColumnTieFlag[3] = Flag::Unset;
    s.det.ColumnTieCount = 0;
    s.det.ColumnTieLength = 0;
    clearResults(r); // the clearing at the start of every pass
    draw();
    EXPECT_TRUE(L(19).visible);
    EXPECT_FALSE(L(21).visible);
    EXPECT_FALSE(L(22).visible);
    EXPECT_EQ(s.drw.sketch.lines.size(), kFigureLines + 8);
}

TEST_F(Ties, EqualScalesPutTheTiesBesideTheSection) {
    equalFitScales();
    rowTies({2}, 25);
    draw();
    // The case needs exact equality: the label sizes make both quotients a whole 40, 1400 / 35 and
    // 3800 / 95. On equal scales the side-by-side layout wins.
    ASSERT_EQ(s.drw.ScaleSideBySide, s.drw.ScaleStacked);
    EXPECT_EQ(s.drw.SketchLayout, "horizontal");
    // The second line of the first tie is its copy in the figure, which starts on the figure's
    // left side only if it was shifted in x.
    EXPECT_DOUBLE_EQ(s.drw.sketch.lines[kFigureLines + 1].x1, xL());
}

// A tall section: its height sets the scale, the stirrup rows end near the
// frame's bottom and a tie caption under them would be cut off by the edge.
// The block then stands right of the rows, as in the stacked layout.
TEST_F(Ties, NoRoomUnderTheStirrupRowsPutsTheCaptionsRightOfThem) {
    // Eight rows leave six interior ones, 2 to 7, and three columns leave one, so both captions
    // are needed.
    setSection(40, 200, 3, 8);
    rowTies({2, 3, 4, 5, 6, 7}, 46);
    columnTies({2}, 195);
    draw();
    ASSERT_EQ(s.drw.SketchLayout, "horizontal");
    ASSERT_DOUBLE_EQ(sc(), s.drw.ScaleSectionHeight);
    const double frameRight = 6000 + 5850, frameBottom = 1800 + 6300;
    // Proves that the usual place fails: label 19 would start 200 below label 15 and end 195
    // lower, past 8100.
    ASSERT_GT(L(15).top + 195 + 5 + 195, frameBottom); // N3 under the rows
    const double rowEnd = std::max(L(14).left + L(14).width, L(18).left + L(18).width);
    EXPECT_DOUBLE_EQ(L(19).top, L(5).top);
    EXPECT_DOUBLE_EQ(L(19).left, rowEnd + 25);
    EXPECT_DOUBLE_EQ(L(20).left, L(19).left + L(19).width);
    EXPECT_DOUBLE_EQ(L(21).top, L(19).top + L(10).height + 5);
    EXPECT_DOUBLE_EQ(L(21).left, L(19).left);
    EXPECT_DOUBLE_EQ(L(22).left, L(21).left + L(21).width);
    EXPECT_EQ(L(19).caption, "N3= 6 x ");
    EXPECT_EQ(L(22).caption, "195cm");
    // Labels 20 and 22 close the two caption rows, so their right and lower edges bound the block.
    for (int i : {20, 22}) {
        EXPECT_LE(L(i).left + L(i).width, frameRight) << i;
        EXPECT_LE(L(i).top + L(i).height, frameBottom) << i;
    }
}

// Where the block fits neither under nor right of the rows, it stays under
// them as the side-by-side layout places it.
TEST_F(Ties, NoRoomAnywhereKeepsTheCaptionsUnderTheRows) {
    setSection(40, 200, 2, 8);
    rowTies({2, 3}, 46);
    // The key must match the caption to its last space, or the label falls back to 8 x 75 = 600.
    // At 5000, plus the 1059 of the first stirrup row, it cannot fit beside the rows in a frame
    // 5850 wide.
    m.widths["N3= 2 x "] = 5000;
    draw();
    ASSERT_EQ(s.drw.SketchLayout, "horizontal");
    EXPECT_DOUBLE_EQ(L(19).top, L(15).top + 195 + 5);
    EXPECT_DOUBLE_EQ(L(19).left, L(15).left);
}
