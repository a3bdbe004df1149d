#include "ui/ColumnPicture.h"

#include <QPainter>

ColumnPicture::ColumnPicture(QWidget* parent) : QWidget(parent) {}

void ColumnPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
