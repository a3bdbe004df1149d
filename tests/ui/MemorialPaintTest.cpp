// The report's painter: the N–M diagram of the independent check goes
// through the diagram painter it is given, into a box of the page body; the
// layout gives the same pages at any resolution.
#include "UiSupport.h"
#include "support/TestDialogs.h"

#include "report/Memorial.h"
#include "run/CalculationRun.h"
#include "ui/paint/PaintMemorial.h"
#include "ui/paint/QtTextMeasure.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace {
int pagesAt(int dpi, const MemorialDocument& doc, const DesignState& s,
            const MemorialPaintOptions& o) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(dpi);
        EXPECT_TRUE(paintMemorial(pdf, doc, s, kComma, o));
    }
    return int(buffer.data().count("/Type /Page\n") + buffer.data().count("/Type /Page\r"));
}
} // namespace

TEST(MemorialPaint, DiagramThroughItsPainterAndPagesAtAnyResolution) {
    uiApp();
    DesignState s;
    FormState f;
    TestDialogs ui;
    QtTextMeasure tm;
    RunContext r{s, f, ui, tm, kComma};
    calculate(r);
    RunLog log;
    MemorialInput in(s, f, log);
    in.check = IndependentCheckValues{
        40000, 1e6, 1.25e6, 0.8, 0.3, 1.3e5, -4e4, false, {{-4e4, 0}, {1.3e5, 0}}};
    const MemorialDocument doc = buildMemorial(in);

    int calls = 0;
    QRectF box;
    MemorialPaintOptions o;
    o.paintInteractionDiagram = [&](QPainter& p, const QRectF& b, const IndependentCheckValues& v) {
        ++calls;
        box = b;
        EXPECT_DOUBLE_EQ(v.mrd_kgfcm, 1.25e6);
        EXPECT_EQ(v.curve.size(), 2u);
        p.drawRect(b);
    };
    const int low = pagesAt(150, doc, s, o);
    EXPECT_EQ(calls, 1);
    // Inside the text width of an A4 page, in the layout's units (7200 an inch).
    EXPECT_GT(box.width(), 0);
    EXPECT_LE(box.right(), 7200 * (210 - 15) / 25.4 + 1);
    EXPECT_GE(box.left(), 7200 * 20 / 25.4 - 1);
    EXPECT_EQ(pagesAt(1200, doc, s, o), low);
    EXPECT_GE(low, 4);
}
