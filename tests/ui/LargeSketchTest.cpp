// The drawing at any size, in a window of its own.
#include "WindowFixture.h"

#include "ui/LargeSketchWindow.h"
#include "ui/SketchView.h"
#include "ui/paint/PaintSketch.h"

#include <QMenu>
#include <QTest>
#include <QWheelEvent>

namespace {

// Window twips of frame pixel (x, y).
double tx(double x) {
    return kFrameLeft_twips + 15 * x;
}
double ty(double y) {
    return kFrameTop_twips + 15 * y;
}

int darkPixels(const QImage& img, QRect r) {
    int n = 0;
    r &= img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 100) ++n;
    return n;
}

class LargeSketch : public WindowFixture {};

TEST_F(LargeSketch, DoubleClickAndTheResultsMenuOpenOneResizableWindow) {
    DialogAnswerer answers;
    button("Command1")->click();
    auto* small = w->findChild<SketchView*>("Shape4");
    QTest::mouseDClick(small, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    LargeSketchWindow* large = w->largeSketchWindow();
    ASSERT_NE(large, nullptr);
    EXPECT_TRUE(large->isVisible());
    EXPECT_FALSE(large->isModal());
    EXPECT_EQ(large->windowTitle(), "Desenho ampliado");
    EXPECT_NE(large->minimumSize(), large->maximumSize()) << "resizable";
    EXPECT_GT(large->view()->zoom(), 1.5) << "fitted, larger than the frame";
    large->close();

    auto* menu = w->findChild<QMenu*>("mnuResultados");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "Resul&tados");
    QAction* item = action("mnuItemLargeSketch");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Ver desenho ampliado");
    EXPECT_TRUE(menu->actions().contains(item));
    item->trigger();
    EXPECT_EQ(w->largeSketchWindow(), large);
    EXPECT_TRUE(large->isVisible());

    // It follows the window: a stale drawing is stale there too.
    box("Text23")->end(false);
    typeText(box("Text23"), "5");
    EXPECT_TRUE(large->view()->stale());
    button("Command1")->click();
    EXPECT_FALSE(large->view()->stale());
    EXPECT_TRUE(answers.seen().empty());
}

// A manual scale too large for the frame draws past its edges: the frame
// cuts it, "Ajustar" shows all of it.
TEST_F(LargeSketch, FitShowsWhatTheFrameCutsOff) {
    Sketch k;
    k.lines.push_back({tx(50), ty(50), tx(900), ty(50), kForeground});
    k.lines.push_back({tx(900), ty(50), tx(900), ty(700), kForeground});
    const QRectF extent = sketchExtent(k);
    EXPECT_GE(extent.right(), 900);
    EXPECT_GE(extent.bottom(), 700);

    LargeSketchWindow win(&k);
    win.resize(800, 700);
    win.present();
    SketchZoomView* view = win.view();
    view->fit();
    const QImage img = view->grab().toImage();
    // The far corner of the drawing, at (900, 50) in frame pixels.
    const QPointF corner = view->offset() + view->zoom() * QPointF(900, 50);
    ASSERT_TRUE(img.rect().contains(corner.toPoint()));
    EXPECT_GT(darkPixels(img, QRect(corner.toPoint() - QPoint(3, 3), QSize(7, 7))), 0);

    // The wheel zooms about the pointer: the point under it stays.
    const QPointF at = corner;
    const double before = view->zoom();
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    EXPECT_NEAR(view->zoom(), before * 1.25 * 1.25, 1e-9);
    const QPointF again = view->offset() + view->zoom() * QPointF(900, 50);
    EXPECT_NEAR(again.x(), at.x(), 1e-6);
    EXPECT_NEAR(again.y(), at.y(), 1e-6);

    // A drag moves the drawing with the pointer.
    const QPointF start = view->offset();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(view, QPoint(160, 130));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(160, 130));
    EXPECT_NEAR(view->offset().x() - start.x(), 60, 1e-6);
    EXPECT_NEAR(view->offset().y() - start.y(), 30, 1e-6);

    // "Ajustar" fits it again.
    win.findChild<QAbstractButton*>("Command2")->click();
    EXPECT_NEAR(view->zoom(), before, 1e-9);
}

} // namespace
