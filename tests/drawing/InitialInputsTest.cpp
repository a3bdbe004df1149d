#include "SketchFixture.h"
#include "run/CalculationRun.h"

#include <gtest/gtest.h>

#include <algorithm>

// The window's initial inputs (20 x 50, 2 x 4 bars, 400 kN, 100 kN.m) after
// "&Calcula", with the fixed metrics of the batch tool.
TEST(InitialInputs, DrawTheDetailedSection) {
    DesignState s;
    FormState f;
    TestDialogs d;
    FixedTextMeasure m;
    ::RunContext r{s, f, d, m, kComma};
    calculate(r);
    ASSERT_EQ(f.status.text, "Ok");
    const Sketch& k = s.drw.sketch;

    EXPECT_EQ(k.circles.size(), 8u);
    // Outline, grey double contour, figure, two hooks, and two row ties of
    // four lines each (one grey in the section, three black in the figure).
    ASSERT_EQ(k.lines.size(), 4u + 8 + 4 + 2 + 8);
    const auto grey = std::count_if(k.lines.begin(), k.lines.end(),
                                    [](const SketchLine& l) { return l.colour == kGrey; });
    EXPECT_EQ(grey, 8 + 2);
    for (int i = 4; i < 12; ++i) EXPECT_EQ(k.lines[i].colour, kGrey) << i;
    EXPECT_EQ(s.drw.SketchLayout, "horizontal");
    // The stirrup figure stands right of the section and its height label.
    EXPECT_GT(k.lines[12].x1, k.labels[1].left + k.labels[1].width);
    // Its two hooks close the top-right corner.
    EXPECT_EQ(k.lines[16].x1, k.lines[16].x2);
    EXPECT_EQ(k.lines[17].y1, k.lines[17].y2);
    EXPECT_DOUBLE_EQ(k.lines[17].x1, k.lines[12].x2);

    auto row = [&](std::initializer_list<int> items) {
        std::string t;
        for (int i : items) {
            EXPECT_TRUE(k.labels[i].visible) << i;
            t += k.labels[i].caption + "|";
        }
        return t;
    };
    EXPECT_EQ(row({2, 6, 7, 8}), "N1=|8| f|12,5|");
    EXPECT_EQ(row({9, 10}), "C=|3,00m|");
    EXPECT_EQ(row({5, 11, 12, 13, 14}), "N2=| f|5,0|c/|15cm|");
    EXPECT_EQ(row({15, 16, 17, 18}), "C=|130cm|Q=|21|");
    EXPECT_EQ(row({19, 20}), "N3= 2 x |25cm|");
    EXPECT_FALSE(k.labels[21].visible);
    EXPECT_FALSE(k.labels[22].visible);
    EXPECT_EQ(f.scale.text, k.scaleText);
}
