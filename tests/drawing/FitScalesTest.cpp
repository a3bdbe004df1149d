#include "SketchFixture.h"
#include "model/Numbers.h"

#include <gtest/gtest.h>

namespace {
struct FitScales : ::testing::Test, SketchFixture {};
} // namespace

// Labels of 75 twips a character: "50" and "45" are 150 wide, every label
// 195 high, as in the worked example of the frame layout.
TEST_F(FitScales, WorkedCase) {
    draw();
    const auto& d = s.drw;
    EXPECT_EQ(L(1).width, 150);
    EXPECT_EQ(L(4).width, 150);
    EXPECT_DOUBLE_EQ(d.ScaleSideBySide, 5480.0 / 35);
    EXPECT_DOUBLE_EQ(d.ScaleStacked, 5400.0 / 95);
    EXPECT_DOUBLE_EQ(d.ScaleSectionHeight, 116.8);
    EXPECT_DOUBLE_EQ(d.ScaleSectionWidth, 282.75);
    EXPECT_EQ(d.SketchLayout, "horizontal");
    EXPECT_DOUBLE_EQ(d.DrawScale, 116.8);
    EXPECT_EQ(d.sketch.scaleText, "116.800");
    EXPECT_EQ(d.GapWidened, Flag::No);
    EXPECT_EQ(d.FigureGapX, 20);
    EXPECT_EQ(d.LabelOffset, 5);
    EXPECT_EQ(d.RowOffset, 25);
    EXPECT_EQ(d.FigureGapY, 20);
}

TEST_F(FitScales, ManualScaleIsKeptAndWrittenBack) {
    manualScale(5);
    draw();
    EXPECT_EQ(s.drw.DrawScale, 5);
    EXPECT_EQ(s.drw.sketch.scaleText, "5.0");
    // The layout is still chosen by the fit scales.
    EXPECT_EQ(s.drw.SketchLayout, "horizontal");
}

TEST_F(FitScales, WideSectionStacksTheFigure) {
    setSection(80, 20, 5, 2);
    draw();
    const auto& d = s.drw;
    EXPECT_LT(d.ScaleSideBySide, d.ScaleStacked);
    EXPECT_EQ(d.SketchLayout, "vertical");
    EXPECT_DOUBLE_EQ(d.DrawScale, std::min(d.ScaleSectionWidth, d.ScaleStacked));
}

TEST_F(FitScales, TallSectionIsLimitedByItsHeight) {
    setSection(20, 200, 2, 8);
    draw();
    const auto& d = s.drw;
    EXPECT_EQ(d.SketchLayout, "horizontal");
    EXPECT_LT(d.ScaleSectionHeight, d.ScaleSideBySide);
    EXPECT_DOUBLE_EQ(d.DrawScale, d.ScaleSectionHeight);
}

TEST_F(FitScales, EqualScalesGiveTheSideBySideLayout) {
    equalFitScales();
    draw();
    const auto& d = s.drw;
    ASSERT_DOUBLE_EQ(d.ScaleSideBySide, d.ScaleStacked);
    EXPECT_EQ(d.ScaleSideBySide, d.ScaleStacked);
    EXPECT_EQ(d.SketchLayout, "horizontal");
}

// The first row under the section ("N1=", count, mark, diameter) reaches past
// the height label: the gap grows by the overhang once, and the loop ends
// after the second pass even though the row still overhangs.
TEST_F(FitScales, WideningMovesTheFigureOnce) {
    m.widths["12,5"] = 3000;
    draw();
    const auto& d = s.drw;
    const double s1 = 116.8; // the section height limits the first pass
    const double A1 = 6020 + s1 * 20 + 5 + 150;
    const double B = 6020 + 225 + 5 + 75 + 150 + 3000;
    EXPECT_EQ(d.GapWidened, Flag::Yes);
    EXPECT_DOUBLE_EQ(d.FigureGapX, 20 + (B - A1));
    EXPECT_DOUBLE_EQ(d.ScaleSideBySide, (5850 - (50 + 150 + d.FigureGapX + 150)) / 35);
    EXPECT_LT(L(1).left + L(1).width, L(8).left + L(8).width);
    // The stirrup figure starts past the widened gap.
    const SketchLine& top = d.sketch.lines[12];
    EXPECT_DOUBLE_EQ(top.x1, 6020 + d.DrawScale * 20 + 5 + 150 + d.FigureGapX);
}

// A large overhang leaves so little width beside the section that the second
// pass stacks the figure; the drawing follows that second choice.
TEST_F(FitScales, WideningCanStackTheFigure) {
    m.widths["12,5"] = 6000;
    draw();
    const auto& d = s.drw;
    EXPECT_EQ(d.GapWidened, Flag::Yes);
    EXPECT_LT(d.ScaleSideBySide, d.ScaleStacked);
    EXPECT_EQ(d.SketchLayout, "vertical");
    EXPECT_DOUBLE_EQ(d.DrawScale, std::min(d.ScaleSectionWidth, d.ScaleStacked));
}

TEST_F(FitScales, EveryDrawingStartsWithTheNarrowGap) {
    m.widths["12,5"] = 3000;
    draw();
    ASSERT_EQ(s.drw.GapWidened, Flag::Yes);
    m.widths.clear();
    draw();
    EXPECT_EQ(s.drw.GapWidened, Flag::No);
    EXPECT_EQ(s.drw.FigureGapX, 20);
}

// The scale shown after an automatic drawing is the manual scale once the box
// is cleared: it reads back as the same number and is shown the same.
TEST_F(FitScales, AutomaticScaleReadsBackAsItself) {
    draw();
    const std::string shown = s.drw.sketch.scaleText;
    manualScale(readNumber(shown));
    draw();
    EXPECT_DOUBLE_EQ(s.drw.DrawScale, 116.8);
    EXPECT_EQ(s.drw.sketch.scaleText, shown);
}
