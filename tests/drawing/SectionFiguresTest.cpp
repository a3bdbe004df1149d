/*
 * Checks the shapes the section sketch leaves in s.drw.sketch: bar circles, outline, grey stirrup
 * contours and the separate stirrup figure with its two hooks. Each drawing test sets a section if
 * it needs one, fixes the scale at 10 twips per cm so that coordinates can be worked out by hand,
 * calls draw(), and compares circles and lines by index, so the order of drawing is tested too.
 * setSection() and manualScale() must come before draw(), which reads that state. The BarGrid test
 * needs no drawing.
 */
#include "SketchFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
struct SectionFigures : ::testing::Test, SketchFixture {
    // Section point (u, v) in cm to window twips at scale 10.
    std::pair<double, double> at(double u, double v) const {
        return {6020 + 10 * u, 1820 + 10 * v};
    }
    // The count is asserted first so that c[k] stays in range. ASSERT_EQ leaves only this helper,
    // so the calling test runs on after a mismatch. The radius is 10 x 1.25 / 2 = 6.25 twips.
    void expectCircles(const std::vector<std::pair<double, double>>& uv) {
        const auto& c = s.drw.sketch.circles;
        ASSERT_EQ(c.size(), uv.size());
        for (size_t k = 0; k < uv.size(); ++k) {
            const auto [x, y] = at(uv[k].first, uv[k].second);
            EXPECT_DOUBLE_EQ(c[k].cx, x) << k;
            EXPECT_DOUBLE_EQ(c[k].cy, y) << k;
            EXPECT_DOUBLE_EQ(c[k].r, 10 * 1.25 / 2) << k;
        }
    }
    void expectLine(size_t k, double x1, double y1, double x2, double y2, long colour) {
        const SketchLine& l = s.drw.sketch.lines.at(k);
        EXPECT_DOUBLE_EQ(l.x1, x1) << k;
        EXPECT_DOUBLE_EQ(l.y1, y1) << k;
        EXPECT_DOUBLE_EQ(l.x2, x2) << k;
        EXPECT_DOUBLE_EQ(l.y2, y2) << k;
        EXPECT_EQ(l.colour, colour) << k;
    }
};

// Cover, stirrup and half a bar, 3.625 cm in all. It holds only while the cover and diameters keep
// the fixture's values.
constexpr double dp = 2.5 + 0.5 + 0.625; // d' of the fixture
} // namespace

TEST_F(SectionFigures, FourCornerBars) {
    setSection(20, 50, 2, 2);
    manualScale(10);
    draw();
    expectCircles({{dp, dp}, {20 - dp, dp}, {dp, 50 - dp}, {20 - dp, 50 - dp}});
}

TEST_F(SectionFigures, FiveBarsOnTheBaseAndNoMiddleRows) {
    setSection(40, 50, 5, 2);
    manualScale(10);
    draw();
    // Four gaps between five bars: (40 - 7.25) / 4 = 8.1875 cm, so the third bar falls on the
    // middle, u = 20.
    const double step = (40 - 2 * dp) / 4;
    std::vector<std::pair<double, double>> uv;
    for (double v : {dp, 50 - dp})
        for (int i = 0; i < 5; ++i) uv.push_back({dp + i * step, v});
    // Five on each of the two rows: ten circles, one per bar of TotalBars.
    expectCircles(uv);
    EXPECT_EQ(s.drw.sketch.circles.size(), static_cast<size_t>(s.lay.TotalBars));
}

TEST_F(SectionFigures, MiddleRowsDrawOnlyTheirEnds) {
    manualScale(10); // 2 x 4: the top row, two ends per middle row, the bottom row
    draw();
    // (50 - 7.25) / 3 = 14.25 cm, which puts the four rows at v = 3.625, 17.875, 32.125 and
    // 46.375.
    const double step = (50 - 2 * dp) / 3;
    expectCircles({{dp, dp},
                   {20 - dp, dp},
                   {dp, dp + step},
                   {20 - dp, dp + step},
                   {dp, dp + 2 * step},
                   {20 - dp, dp + 2 * step},
                   {dp, 50 - dp},
                   {20 - dp, 50 - dp}});
    // Interior positions are in the grid too.
    EXPECT_DOUBLE_EQ(s.drw.Bars.X(2, 3), 20 - dp);
    // Column 2, row 3, counted from 1: 3.625 + 2 x 14.25 = 32.125. The grid holds section
    // centimetres, not window twips.
    EXPECT_DOUBLE_EQ(s.drw.Bars.Y(2, 3), dp + 2 * step);
}

TEST_F(SectionFigures, OutlineAndGreyDoubleContour) {
    manualScale(10);
    draw();
    ASSERT_EQ(s.drw.sketch.lines.size(), 18u); // 4 outline, 2 x 4 grey, 4 figure, 2 hooks
    expectLine(0, 6020, 1820, 6220, 1820, kForeground);
    expectLine(1, 6220, 1820, 6220, 2320, kForeground);
    expectLine(2, 6220, 2320, 6020, 2320, kForeground);
    expectLine(3, 6020, 2320, 6020, 1820, kForeground);
    const double a = dp - 0.625, cp = a - 0.5;
    expectLine(4, 6020 + 10 * a, 1820 + 10 * a, 6220 - 10 * a, 1820 + 10 * a, kGrey);
    expectLine(7, 6020 + 10 * a, 2320 - 10 * a, 6020 + 10 * a, 1820 + 10 * a, kGrey);
    expectLine(8, 6020 + 10 * cp, 1820 + 10 * cp, 6220 - 10 * cp, 1820 + 10 * cp, kGrey);
    expectLine(10, 6220 - 10 * cp, 2320 - 10 * cp, 6020 + 10 * cp, 2320 - 10 * cp, kGrey);
}

TEST_F(SectionFigures, StirrupFigureBesideTheSection) {
    manualScale(10);
    draw();
    ASSERT_EQ(s.drw.SketchLayout, "horizontal");
    // At 10 twips per cm the first caption row reaches 400 twips past the
    // height label, so the figure stands 20 twips clear of the row's end.
    EXPECT_EQ(s.drw.FigureGapX, 20 + 400);
    const double cp = 2.5;
    // The section's right edge 6220, 5 to the height label, its two characters at 75, then the
    // gap: 6795. The 15 cm stirrup ends at 6945.
    const double xL = 6220 + 5 + 150 + 420, xR = xL + 150;
    const double yT = 1820 + 10 * cp, yB = 1820 + 10 * (50 - cp);
    expectLine(12, xL, yT, xR, yT, kForeground);
    expectLine(13, xR, yT, xR, yB, kForeground);
    expectLine(14, xR, yB, xL, yB, kForeground);
    expectLine(15, xL, yB, xL, yT, kForeground);
    // Its top side is level with the outer grey contour's.
    EXPECT_DOUBLE_EQ(s.drw.sketch.lines[12].y1, s.drw.sketch.lines[8].y1);
    // Each hook starts one stirrup and one bar diameter in from the corner, 17.5 twips, and runs
    // half of the 10 cm hook length, 50 twips.
    const double off = 10 * (0.5 + 1.25);
    expectLine(16, xR - off, yT, xR - off, yT + 10 * 10 / 2, kForeground);
    expectLine(17, xR, yT + off, xR - 10 * 10 / 2, yT + off, kForeground);
}

TEST_F(SectionFigures, StirrupFigureUnderTheSection) {
    setSection(80, 20, 5, 2);
    manualScale(10);
    draw();
    ASSERT_EQ(s.drw.SketchLayout, "vertical");
    const double cp = 2.5;
    const double xL = 6020 + 10 * cp, xR = xL + 10 * 75;
    // The top is at 2460, 440 below the section's lower edge at 2020, and the 15 cm height ends at
    // 2610.
    const double yT = 1820 + 200 + 5 + 195 + 25 + 195 + 20, yB = yT + 10 * 15;
    expectLine(12, xL, yT, xR, yT, kForeground);
    expectLine(13, xR, yT, xR, yB, kForeground);
    expectLine(14, xR, yB, xL, yB, kForeground);
    expectLine(15, xL, yB, xL, yT, kForeground);
    const double off = 10 * (0.5 + 1.25);
    expectLine(16, xR - off, yT, xR - off, yT + 50, kForeground);
    expectLine(17, xR, yT + off, xR - 50, yT + off, kForeground);
}

TEST_F(SectionFigures, ANewDrawingReplacesTheGraphics) {
    manualScale(10);
    draw();
    draw();
    // A drawing that appended to the last one would leave 36 lines and 16 circles.
    EXPECT_EQ(s.drw.sketch.lines.size(), 18u);
    EXPECT_EQ(s.drw.sketch.circles.size(), 8u);
}

TEST(BarGrid, GrowsAndKeepsOldPositions) {
    BarGrid g;
    g.reserve(2, 4);
    g.X(2, 4) = 7;
    g.Y(1, 3) = 9;
    g.reserve(5, 2); // a smaller height keeps row 4
    EXPECT_EQ(g.columns(), 5);
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.X(2, 4), 7);
    EXPECT_EQ(g.Y(1, 3), 9);
    // Both dimensions stop at 500, so a caller cannot count on getting the size it asked for;
    // stored positions survive the growth.
    g.reserve(600, 600);
    EXPECT_EQ(g.columns(), 500);
    EXPECT_EQ(g.rows(), 500);
    EXPECT_EQ(g.X(2, 4), 7);
}
