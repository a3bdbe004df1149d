#pragma once
#include "model/Sketch.h"

#include <QDialog>
#include <QPointF>
#include <QWidget>

class QPushButton;

// The sketch at any size: zoomed with the wheel (about the pointer), the
// buttons or "+" and "-", moved by dragging or the arrow keys, "Ajustar"
// fitting the whole drawing, also what a manual scale too large for the
// frame draws beyond it. Painted by the one sketch painter.
class SketchZoomView : public QWidget {
    Q_OBJECT
  public:
    explicit SketchZoomView(QWidget* parent = nullptr);
    void setSketch(const Sketch* sketch);
    void setStale(bool stale);
    bool stale() const { return stale_; }
    // After a run: painted again, fitted again while fitting.
    void sketchChanged();

    // Fits the drawing into the view, with a margin; the view keeps
    // fitting while it is resized, until a zoom or a move.
    void fit();
    // Zooms by the factor about a point of the view.
    void zoomAt(double factor, QPointF at);
    double zoom() const { return zoom_; }      // view pixels per sketch pixel
    QPointF offset() const { return offset_; } // view point of the frame's corner

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void moveBy(QPointF delta);
    const Sketch* sketch_ = nullptr;
    bool stale_ = false;
    bool fitted_ = true;
    double zoom_ = 1;
    QPointF offset_;
    bool dragging_ = false;
    QPointF dragFrom_;
};

// "Desenho ampliado": a resizable window of its own beside the main window.
class LargeSketchWindow : public QDialog {
    Q_OBJECT
  public:
    explicit LargeSketchWindow(const Sketch* sketch, QWidget* parent = nullptr);
    SketchZoomView* view() const { return view_; }
    // Shows the window (fitted on its first showing) and brings it forward.
    void present();

  private:
    SketchZoomView* view_;
    bool shownOnce_ = false;
};
