#pragma once
#include "model/Sketch.h"

#include <QWidget>

#include <functional>

// The drawing frame Shape4: shows the sketch model. It keeps a pointer to the
// model, so a repaint simply paints it again; the owner calls setSketch (or
// update) after every run that changed it.
class SketchView : public QWidget {
    Q_OBJECT
  public:
    explicit SketchView(QWidget* parent = nullptr);
    void setSketch(const Sketch* sketch);
    // A sketch of results made stale by an edit is washed out.
    void setStale(bool stale);
    bool stale() const { return stale_; }
    // A double click asks for the large view.
    std::function<void()> onDoubleClick;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    const Sketch* sketch_ = nullptr;
    bool stale_ = false;
};
