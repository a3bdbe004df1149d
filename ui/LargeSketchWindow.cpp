/*
 * Draws the sketch at a free zoom and position, inside a window with four buttons. The view keeps
 * one mapping, view point = offset_ + zoom_ * sketch point, and wheel, keys, buttons and dragging
 * change it through zoomAt, moveBy and fit, which all ask for a repaint. fitted_ decides what a
 * resize or a new run does: while it is set the drawing is fitted again, and once a zoom or a move
 * has cleared it the chosen view stays. The sketch is held by pointer, so it has to outlive the
 * view.
 */
#include "ui/LargeSketchWindow.h"

#include "ui/Twips.h"
#include "ui/paint/PaintSketch.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// fit() and zoomAt() both clamp to this range, so zoom_ cannot reach 0 and zoomAt() can divide by
// it.
constexpr double kMinZoom = 0.1, kMaxZoom = 40;
constexpr double kButtonStep = 1.25;
constexpr int kFitMargin_px = 12;
const QColor kStaleWash(255, 255, 255, 170);
// Takes the place of a sketch that is not set, so that neither the extent nor the painting needs a
// null case.
const Sketch kEmpty;
} // namespace

SketchZoomView::SketchZoomView(QWidget* parent) : QWidget(parent) {
    // Qt no longer erases the background first, so paintEvent() has to fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    setMinimumSize(200, 200);
}

void SketchZoomView::setSketch(const Sketch* sketch) {
    sketch_ = sketch;
    if (fitted_) fit();
    update();
}

void SketchZoomView::sketchChanged() {
    if (fitted_)
        fit();
    else
        update();
}

void SketchZoomView::setStale(bool stale) {
    if (stale_ == stale) return;
    stale_ = stale;
    update();
}

void SketchZoomView::fit() {
    const QRectF e = sketchExtent(sketch_ ? *sketch_ : kEmpty);
    const double w = std::max(1, width() - 2 * kFitMargin_px);
    const double h = std::max(1, height() - 2 * kFitMargin_px);
    // The smaller ratio lets both sides fit: a 400 x 300 drawing in a 424 x 424 view has 400 px
    // each way, ratios 1 and 1.33, so the zoom is 1.
    zoom_ = std::clamp(std::min(w / e.width(), h / e.height()), kMinZoom, kMaxZoom);
    offset_ = QPointF(width() / 2.0, height() / 2.0) - zoom_ * e.center();
    fitted_ = true;
    update();
}

void SketchZoomView::zoomAt(double factor, QPointF at) {
    // The offset uses the clamped zoom, not the factor asked for: at 40 a further step gives z /
    // zoom_ = 1 and the drawing does not creep.
    const double z = std::clamp(zoom_ * factor, kMinZoom, kMaxZoom);
    // The sketch point under `at` stays there.
    offset_ = at - (at - offset_) * (z / zoom_);
    zoom_ = z;
    fitted_ = false;
    update();
}

void SketchZoomView::moveBy(QPointF delta) {
    offset_ += delta;
    fitted_ = false;
    update();
}

void SketchZoomView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(160, 160, 160));
    p.translate(offset_);
    p.scale(zoom_, zoom_);
    paintSketch(p, sketch_ ? *sketch_ : kEmpty);
    if (stale_) {
        // Back to view coordinates, or the wash would cover a moved and scaled copy of the
        // rectangle.
        p.resetTransform();
        p.fillRect(rect(), kStaleWash);
    }
}

void SketchZoomView::resizeEvent(QResizeEvent*) {
    if (fitted_) fit();
}

void SketchZoomView::wheelEvent(QWheelEvent* e) {
    // One notch reports 120: one gives a factor of 1.25, two give 1.5625. A purely horizontal turn
    // gives 0 and is left alone.
    const double steps = e->angleDelta().y() / 120.0;
    if (steps == 0) return;
    zoomAt(std::pow(kButtonStep, steps), e->position());
    e->accept();
}

void SketchZoomView::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton && e->button() != Qt::MiddleButton) return;
    dragging_ = true;
    dragFrom_ = e->position();
    setCursor(Qt::ClosedHandCursor);
}

void SketchZoomView::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_) return;
    moveBy(e->position() - dragFrom_);
    dragFrom_ = e->position();
}

void SketchZoomView::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
}

void SketchZoomView::keyPressEvent(QKeyEvent* e) {
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double step = 40;
    switch (e->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomAt(kButtonStep, centre);
        break;
    case Qt::Key_Minus:
        zoomAt(1 / kButtonStep, centre);
        break;
    case Qt::Key_Left:
        moveBy({step, 0});
        break;
    case Qt::Key_Right:
        moveBy({-step, 0});
        break;
    case Qt::Key_Up:
        moveBy({0, step});
        break;
    case Qt::Key_Down:
        moveBy({0, -step});
        break;
    default:
        // Other keys go on to the dialog, which closes on Escape.
        QWidget::keyPressEvent(e);
    }
}

LargeSketchWindow::LargeSketchWindow(const Sketch* sketch, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Desenho ampliado"));
    setFont(programFont());
    setModal(false);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    view_ = new SketchZoomView(this);
    nameControl(view_, QStringLiteral("LargeSketch"), QStringLiteral("Desenho do pilar ampliado"));
    view_->setSketch(sketch);
    layout->addWidget(view_, 1);
    auto* row = new QHBoxLayout;
    auto button = [&](const QString& name, const QString& caption, auto handler) {
        auto* b = new QPushButton(caption, this);
        QString plain = caption;
        plain.remove(QLatin1Char('&'));
        nameControl(b, name, plain);
        // Buttons in a dialog are auto-default; with that off, Enter in the view presses none of
        // them.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        row->addWidget(b);
        return b;
    };
    button(QStringLiteral("Command2"), QStringLiteral("&Ajustar"), [this] { view_->fit(); });
    button(QStringLiteral("Command3"), QStringLiteral("Ampl&iar"), [this] {
        view_->zoomAt(kButtonStep, QPointF(view_->width() / 2.0, view_->height() / 2.0));
    });
    button(QStringLiteral("Command4"), QStringLiteral("&Reduzir"), [this] {
        view_->zoomAt(1 / kButtonStep, QPointF(view_->width() / 2.0, view_->height() / 2.0));
    });
    row->addStretch();
    button(QStringLiteral("Command1"), QStringLiteral("&Fechar"), [this] { close(); });
    layout->addLayout(row);
    // About twice the frame on a screen at 96 dpi.
    resize(twips::px(11700) + 24, twips::px(12600) + 60);
}

void LargeSketchWindow::present() {
    show();
    if (!shownOnce_) {
        shownOnce_ = true;
        // After show(), when the view has its laid-out size. Later showings keep the zoom and
        // place the user left.
        view_->fit();
    }
    raise();
    activateWindow();
    view_->setFocus();
}
