#include "ui/SketchView.h"

#include "ui/paint/PaintSketch.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Two thirds white over the drawing: still legible, plainly not current.
const QColor kStaleWash(255, 255, 255, 170);
} // namespace

SketchView::SketchView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SketchView::setSketch(const Sketch* sketch) {
    sketch_ = sketch;
    update();
}

void SketchView::setStale(bool stale) {
    if (stale_ == stale) return;
    stale_ = stale;
    update();
}

void SketchView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The frame is placed in twips at the screen's dpi; the sketch is painted
    // in 96-dpi frame pixels, so scale by the widget's size.
    p.scale(width() / kFrameWidth_px, height() / kFrameHeight_px);
    static const Sketch empty;
    paintSketch(p, sketch_ ? *sketch_ : empty);
    if (stale_) {
        p.resetTransform();
        p.fillRect(rect(), kStaleWash);
    }
}

void SketchView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
}
