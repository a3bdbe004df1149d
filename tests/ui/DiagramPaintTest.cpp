// The painter of the interaction diagram keeps to the area it is given at
// every size the dialog and the files use, and draws what the model holds.
#include "UiSupport.h"
#include "support/TestDialogs.h"

#include "run/CalculationRun.h"
#include "ui/paint/PaintInteractionDiagram.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Runs a whole calculation on a fresh form in which only Nd and Md are set, then takes the diagram
// from the resulting state. TestDialogs answers whatever the run asks, so nothing waits for a
// user.
InteractionDiagram diagramOf(const char* nd_kN, const char* md_kNcm) {
    DesignState s;
    FormState f;
    TestDialogs d;
    FixedTextMeasure m;
    RunContext r{s, f, d, m, kComma};
    f.nd.text = nd_kN;
    f.md.text = md_kNcm;
    calculate(r);
    return interactionDiagramOf(s, kComma);
}

// Exact comparison, alpha included: pixel() gives an opaque value for an RGB32 image, as qRgb
// does.
int pixelsOf(const QImage& img, QRgb colour) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == colour) ++n;
    return n;
}

bool near(QRgb a, QColor b, int tolerance) {
    return std::abs(qRed(a) - b.red()) <= tolerance &&
           std::abs(qGreen(a) - b.green()) <= tolerance &&
           std::abs(qBlue(a) - b.blue()) <= tolerance;
}

// The 24 per channel lets in line edges blended with the background and still keeps the three
// colours the tests look for apart. The closest two, (214, 120, 24) and (200, 30, 30), differ by
// 90 in green, more than twice 24, so no pixel counts for both.
int pixelsNear(const QImage& img, QColor colour) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (near(img.pixel(x, y), colour, 24)) ++n;
    return n;
}

TEST(PaintInteractionDiagram, KeepsToItsAreaAtEverySize) {
    uiApp();
    const InteractionDiagram diagrams[] = {diagramOf("400", "10000"), diagramOf("1400", "275"),
                                           InteractionDiagram{}};
    const QSizeF sizes[] = {{kDiagramMinWidth_px, kDiagramMinHeight_px},
                            {kDiagramFileWidth_px, kDiagramFileHeight_px},
                            {1600, 500},
                            {640, 1100}};
    const QRgb outside = qRgb(0, 255, 0);
    for (const InteractionDiagram& d : diagrams)
        for (const QSizeF& size : sizes) {
            SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
            // Leaves a margin of 30 pixels at the left and right and 20 above and below, which the
            // area's corner at (30, 20) matches.
            QImage img(int(size.width()) + 60, int(size.height()) + 40, QImage::Format_RGB32);
            img.fill(outside);
            const QRectF area(QPointF(30, 20), size);
            {
                // The inner block ends the painter before the image is read.
                QPainter p(&img);
                paintInteractionDiagram(p, d, area);
            }
            // For 1600 x 500 the image is 1660 x 540, so 896400 - 800000 = 96400 pixels must stay
            // green. Fewer would mean paint outside the area, more a spot inside it left
            // uncovered.
            const int frame = img.width() * img.height() - int(size.width() * size.height());
            EXPECT_EQ(pixelsOf(img, outside), frame);
        }
}

TEST(PaintInteractionDiagram, DrawsTheCurvesAndPointsOfTheModelOnly) {
    uiApp();
    const QColor adopted(31, 78, 156), theoretical(214, 120, 24), design(200, 30, 30);
    const auto paint = [](const InteractionDiagram& d) {
        // The image is not filled beforehand, so the counts below rely on the painter covering the
        // whole of its area.
        QImage img(int(kDiagramFileWidth_px), int(kDiagramFileHeight_px), QImage::Format_RGB32);
        QPainter p(&img);
        paintInteractionDiagram(p, d, QRectF(img.rect()));
        return img;
    };
    const QImage full = paint(diagramOf("400", "10000"));
    EXPECT_GT(pixelsNear(full, adopted), 500);
    EXPECT_GT(pixelsNear(full, theoretical), 200);
    EXPECT_GT(pixelsNear(full, design), 20);

    // The same calculated diagram without curves, markers and verdict: whatever else is drawn,
    // such as the frame of the plot, must not come near the three colours.
    InteractionDiagram bare = diagramOf("400", "10000");
    bare.curves.clear();
    bare.markers.clear();
    bare.verdict.clear();
    const QImage empty = paint(bare);
    EXPECT_EQ(pixelsNear(empty, adopted), 0);
    EXPECT_EQ(pixelsNear(empty, theoretical), 0);
    EXPECT_EQ(pixelsNear(empty, design), 0);

    // A diagram that was never calculated must still be painted, with more than nine tenths of it
    // plain white.
    const QImage none = paint(InteractionDiagram{});
    EXPECT_EQ(pixelsNear(none, adopted), 0);
    EXPECT_GT(pixelsOf(none, qRgb(255, 255, 255)), int(0.9 * none.width() * none.height()));
}

} // namespace
