#include "ui/paint/PaintSketch.h"

#include "ui/paint/SketchFonts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
QPointF px(double x_twips, double y_twips) {
    return {(x_twips - kFrameLeft_twips) / kTwipsPerPixel,
            (y_twips - kFrameTop_twips) / kTwipsPerPixel};
}

QColor colour(long v) {
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QPen thinPen(long v, double width = 0) {
    QPen pen(colour(v));
    if (width > 0)
        pen.setWidthF(width);
    else
        pen.setWidth(0); // cosmetic: one device pixel at any scale
    pen.setStyle(Qt::SolidLine);
    return pen;
}

void paintLabel(QPainter& p, const SketchLabel& l) {
    const QFont font = sketchFont(l.font);
    const QString text = sketchDisplayText(l.caption, l.font);
    const QPointF at = px(l.left, l.top);
    const QRectF box(at, QSizeF(l.width / kTwipsPerPixel, l.height / kTwipsPerPixel));
    p.fillRect(box, Qt::white);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetricsF fm(font);
    const double natural = fm.horizontalAdvance(text);
    // Every label of a row shares its top; the diameter mark sits on the
    // baseline of the row's text, not lower by its larger size.
    const double baseline = QFontMetricsF(sketchFont(SketchFont::Default)).ascent();
    p.save();
    p.translate(at);
    // Text metrics other than the painter's (fixed metrics of the batch
    // tool) may give a label less room than the font takes; squeeze the
    // caption into its box rather than let it run over its neighbour.
    if (box.width() > 0 && natural > box.width()) p.scale(box.width() / natural, 1);
    p.drawText(QPointF(0, baseline), text);
    p.restore();
}

// Lines, circles and the visible labels, in frame pixels.
void paintContent(QPainter& p, const Sketch& sketch, double lineWidth) {
    for (const SketchLine& l : sketch.lines) {
        p.setPen(thinPen(l.colour, lineWidth));
        p.drawLine(px(l.x1, l.y1), px(l.x2, l.y2));
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(thinPen(kForeground, lineWidth));
    for (const SketchCircle& c : sketch.circles) {
        const double r = c.r / kTwipsPerPixel;
        p.drawEllipse(px(c.cx, c.cy), r, r);
    }
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const SketchLabel& l : sketch.labels)
        if (l.visible) paintLabel(p, l);
}
} // namespace

void paintSketch(QPainter& p, const Sketch& sketch) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(0, 0, kFrameWidth_px, kFrameHeight_px), Qt::white);
    p.setPen(thinPen(kForeground));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, 0, kFrameWidth_px - 1, kFrameHeight_px - 1));
    paintContent(p, sketch, 0);
    p.restore();
}

void paintSketchFigure(QPainter& p, const Sketch& sketch, double lineWidth) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    paintContent(p, sketch, lineWidth);
    p.restore();
}

QRectF sketchExtent(const Sketch& sketch) {
    QRectF r(0, 0, kFrameWidth_px, kFrameHeight_px);
    for (const SketchLine& l : sketch.lines) {
        const QPointF a = px(l.x1, l.y1), b = px(l.x2, l.y2);
        r |= QRectF(a, b).normalized().adjusted(0, 0, 1, 1);
    }
    for (const SketchCircle& c : sketch.circles) {
        const double radius = c.r / kTwipsPerPixel;
        r |= QRectF(px(c.cx, c.cy) - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius))
                 .adjusted(-1, -1, 1, 1);
    }
    for (const SketchLabel& l : sketch.labels)
        if (l.visible)
            r |= QRectF(px(l.left, l.top),
                        QSizeF(l.width / kTwipsPerPixel, l.height / kTwipsPerPixel));
    return r;
}
