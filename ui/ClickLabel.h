#pragma once
#include <QLabel>
#include <QMouseEvent>

#include <functional>

// A label that answers a click, as "d' automático f(cobrimento)" does.
class ClickLabel : public QLabel {
  public:
    using QLabel::QLabel;
    std::function<void()> onClick;

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && onClick) onClick();
        QLabel::mousePressEvent(e);
    }
};
