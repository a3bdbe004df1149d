#include "ui/SketchView.h"

#include "ui/paint/PaintSketch.h"

#include <QPainter>

SketchView::SketchView(QWidget* parent) : QWidget(parent) {}

void SketchView::setSketch(const Sketch* sketch) {
    sketch_ = sketch;
    update();
}

void SketchView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (sketch_) paintSketch(p, *sketch_);
}
