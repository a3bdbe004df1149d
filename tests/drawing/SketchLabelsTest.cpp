/*
 * Checks the text labels of the sketch: captions in both decimal locales, fonts, visibility, and
 * where the rows land in the two layouts. Labels have fixed indices: 0 and 1 measure the section,
 * 2 and 6 to 10 form its bar rows, 3 and 4 measure the stirrup figure, and 5 and 11 to 18 form the
 * stirrup rows. Positions along a row are tested against the right edge of the label before, since
 * a row is laid out by measured widths.
 */
#include "SketchFixture.h"

#include <gtest/gtest.h>

namespace {
struct SketchLabels : ::testing::Test, SketchFixture {
    double right(int i) const { return L(i).left + L(i).width; }
};
} // namespace

TEST_F(SketchLabels, CaptionsInTheCommaLocale) {
    draw();
    // Worked from the fixture: 8 bars = 2 x (2 + 4) - 4, 130 cm of stirrup = 2 x (15 + 45) + 10,
    // and 21 stirrups = 1 + 300 / 15. Diameters are stored in cm and shown in mm.
    const char* expected[19] = {"20",   "50",   "N1=",   "15",    "45", "N2=", "8",
                                " f",   "12,5", "C=",    "3,00m", " f", "5,0", "c/",
                                "15cm", "C=",   "130cm", "Q=",    "21"};
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(L(i).caption, expected[i]) << i;
        EXPECT_TRUE(L(i).visible) << i;
    }
    for (int i = 19; i < 23; ++i) EXPECT_FALSE(L(i).visible) << i;
    EXPECT_EQ(L(7).font, SketchFont::Symbol);
    EXPECT_EQ(L(11).font, SketchFont::Symbol);
    EXPECT_EQ(L(8).font, SketchFont::Default);
}

TEST_F(SketchLabels, PointLocale) {
    r.num = kPoint;
    s.in.Base = 22.5;
    // Changing Base alone would leave the stirrup width at 15; setCover() derives it again, 22.5 -
    // 5 = 17.5.
    setCover(2.5);
    draw();
    EXPECT_EQ(L(0).caption, "22.5");
    EXPECT_EQ(L(3).caption, "17.5");
    EXPECT_EQ(L(8).caption, "12.5");
    EXPECT_EQ(L(10).caption, "3.00m");
}

TEST_F(SketchLabels, SectionRows) {
    draw();
    // Read after draw(): with the automatic scale on, the drawing replaces the fixture's 5.
    const double s_ = s.drw.DrawScale;
    EXPECT_DOUBLE_EQ(L(0).left, 6020 + s_ * 10 - L(0).width / 2);
    EXPECT_DOUBLE_EQ(L(0).top, 1820 + s_ * 50 + 5);
    EXPECT_DOUBLE_EQ(L(1).left, 6020 + s_ * 20 + 5);
    EXPECT_DOUBLE_EQ(L(1).top, 1820 + s_ * 25 - 195.0 / 2);
    // "N1=" starts at the section's left edge, 25 under the width label.
    EXPECT_DOUBLE_EQ(L(2).left, 6020);
    EXPECT_DOUBLE_EQ(L(2).top, L(0).top + 25);
    for (int i = 6; i <= 8; ++i) EXPECT_DOUBLE_EQ(L(i).top, L(2).top) << i;
    for (int i = 9; i <= 10; ++i) EXPECT_DOUBLE_EQ(L(i).top, L(2).top + 1.2 * 195) << i;
    // Only "N1=" is followed by a gap.
    EXPECT_DOUBLE_EQ(L(6).left, right(2) + 5);
    EXPECT_DOUBLE_EQ(L(7).left, right(6));
    EXPECT_DOUBLE_EQ(L(8).left, right(7));
    EXPECT_DOUBLE_EQ(L(9).left, L(2).left);
    EXPECT_DOUBLE_EQ(L(10).left, right(9));
}

TEST_F(SketchLabels, StirrupRowsBesideTheSection) {
    draw();
    ASSERT_EQ(s.drw.SketchLayout, "horizontal");
    const double sc = s.drw.DrawScale;
    const double xL = 6020 + sc * 20 + 5 + L(1).width + s.drw.FigureGapX;
    EXPECT_DOUBLE_EQ(L(3).left, xL + sc * 15 / 2 - L(3).width / 2);
    EXPECT_DOUBLE_EQ(L(3).top, 1820 + sc * (50 - 2.5) + 5);
    EXPECT_DOUBLE_EQ(L(4).left, xL + sc * 15 + 5);
    // The stirrup is centred in the section's height, 2.5 + 45 / 2 = 25 cm, so both height labels
    // share one middle.
    EXPECT_DOUBLE_EQ(L(4).top, L(1).top);
    EXPECT_DOUBLE_EQ(L(5).left, xL);
    EXPECT_DOUBLE_EQ(L(5).top, L(3).top + 25);
    for (int i = 11; i <= 14; ++i) EXPECT_DOUBLE_EQ(L(i).top, L(5).top) << i;
    for (int i = 15; i <= 18; ++i) EXPECT_DOUBLE_EQ(L(i).top, L(5).top + 1.2 * 195) << i;
    // Gaps: 5 after "N2=", 4 before "c/", 10 before "Q="; the rest touch.
    EXPECT_DOUBLE_EQ(L(11).left, right(5) + 5);
    EXPECT_DOUBLE_EQ(L(12).left, right(11));
    EXPECT_DOUBLE_EQ(L(13).left, right(12) + 4);
    EXPECT_DOUBLE_EQ(L(14).left, right(13));
    EXPECT_DOUBLE_EQ(L(15).left, L(5).left);
    EXPECT_DOUBLE_EQ(L(16).left, right(15));
    EXPECT_DOUBLE_EQ(L(17).left, right(16) + 10);
    EXPECT_DOUBLE_EQ(L(18).left, right(17));
}

TEST_F(SketchLabels, StirrupRowsUnderTheSection) {
    setSection(80, 20, 5, 2);
    manualScale(10);
    draw();
    ASSERT_EQ(s.drw.SketchLayout, "vertical");
    const double yT = 1820 + 200 + 5 + 195 + 25 + 195 + 20;
    // Both labels centre on x = 6420, and "75" is as wide as "80".
    EXPECT_DOUBLE_EQ(L(3).left, L(0).left);
    EXPECT_DOUBLE_EQ(L(3).top, yT + 10 * 15 + 5);
    // 6825 - 17.5 + 5 = 6812.5, which is 17.5 twips right of the figure's right side at 6795.
    EXPECT_DOUBLE_EQ(L(4).left, L(1).left - 10 * (1.25 + 0.5) + 5);
    EXPECT_DOUBLE_EQ(L(4).top, yT + 10 * 15 / 2 - 195.0 / 2);
    EXPECT_DOUBLE_EQ(L(5).left, 6020 + 10 * 2.5);
    EXPECT_DOUBLE_EQ(L(5).top, L(3).top + 25);
    EXPECT_DOUBLE_EQ(L(17).left, right(16) + 10);
}

TEST_F(SketchLabels, ALongerNumberPushesTheRestOfItsRow) {
    draw();
    const double q = L(17).left;
    // The row grows from 835 to 910 twips, still short of the 1059 of the row above it, so the
    // block gets no wider and only the labels after the number move.
    s.det.StirrupLength = 1130; // "1130cm" is one character wider
    draw();
    EXPECT_DOUBLE_EQ(L(17).left, q + 75);
    EXPECT_DOUBLE_EQ(L(18).left, L(17).left + L(17).width);
}
