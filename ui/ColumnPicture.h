#pragma once
#include <QWidget>

class QPainter;

// The column picture: a column in isometric view with its axial force Nd onto the centre
// of the top face, the moment Md as a double-headed vector along the centre
// line parallel to the base, and the dimension lines Base and Altura. Drawn
// as vectors on a 341 x 397 design grid scaled to the widget; shown while no
// section drawing is present.
class ColumnPicture : public QWidget {
    Q_OBJECT
  public:
    explicit ColumnPicture(QWidget* parent = nullptr);

    // Paints the picture into a 341 x 397 area at the painter's origin.
    static void paintColumn(QPainter& p);

  protected:
    void paintEvent(QPaintEvent*) override;
};
