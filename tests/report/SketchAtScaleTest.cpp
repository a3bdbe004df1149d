// The sketch on paper: at 1:n a centimetre of the section is 1/n cm of
// paper, the captions keep their size, and the scale chosen is the largest
// drawing of the standard ones that fits the room given.
#include "ReportFixture.h"

#include "report/BarSchedule.h"
#include "report/SketchAtScale.h"

#include <gtest/gtest.h>

TEST(SketchAtScale, SectionMeasuresItsScaleOnPaper) {
    const RecordedRun run;
    ASSERT_TRUE(hasArrangement(run.s));
    for (int n : {5, 10, 20, 25, 50}) {
        const ScaledSketch k = sketchAtScale(run.s, n, run.text, kComma);
        ASSERT_FALSE(k.sketch.lines.empty());
        // The outline is drawn first, from the section's top-left corner.
        const SketchLine& top = k.sketch.lines[0];
        const SketchLine& right = k.sketch.lines[1];
        EXPECT_NEAR(top.x2 - top.x1, 20 * kPaperTwipsPerCm / n, 1e-9) << n;
        EXPECT_NEAR(right.y2 - right.y1, 50 * kPaperTwipsPerCm / n, 1e-9) << n;
        EXPECT_EQ(k.sketch.circles.size(), 8u);
        // Same captions, same measured size as in the window.
        EXPECT_EQ(k.sketch.labels[sketchLabel::BarDiameter].caption, "12,5");
        EXPECT_EQ(k.sketch.labels[sketchLabel::BarDiameter].width,
                  run.s.drw.sketch.labels[sketchLabel::BarDiameter].width);
    }
    // The run's own sketch is left as it was.
    EXPECT_NEAR(run.s.drw.DrawScale, 116.8, 1e-9);
}

TEST(SketchAtScale, LargestDrawingThatFits) {
    const RecordedRun run;
    const ScaledSketch at5 = sketchAtScale(run.s, 5, run.text, kComma);
    const ScaledSketch at10 = sketchAtScale(run.s, 10, run.text, kComma);
    EXPECT_EQ(sketchToFit(run.s, at5.width(), at5.height(), run.text, kComma).denominator, 5);
    EXPECT_EQ(sketchToFit(run.s, at5.width() - 1, at5.height(), run.text, kComma).denominator, 10);
    EXPECT_EQ(sketchToFit(run.s, at10.width(), at10.height() - 1, run.text, kComma).denominator,
              20);
    // Not even 1:50 fits: the smallest drawing, marked as off the scales.
    const ScaledSketch none = sketchToFit(run.s, 10, 10, run.text, kComma);
    EXPECT_EQ(none.denominator, 0);
    EXPECT_NEAR(none.sketch.lines[0].x2 - none.sketch.lines[0].x1, 20 * kPaperTwipsPerCm / 50,
                1e-9);
}
