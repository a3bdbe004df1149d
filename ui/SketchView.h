#pragma once
#include "drawing/Sketch.h"

#include <QWidget>

// Shows the sketch model in the drawing frame Shape4; it keeps a pointer to
// the model, so a repaint simply paints it again.
class SketchView : public QWidget {
    Q_OBJECT
  public:
    explicit SketchView(QWidget* parent = nullptr);
    void setSketch(const Sketch* sketch);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    const Sketch* sketch_ = nullptr;
};
