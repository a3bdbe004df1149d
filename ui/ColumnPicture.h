#pragma once
#include <QWidget>

// Image1: a column with its axial force Nd, moment Md, Base and Altura,
// drawn by the program; shown while no section drawing is present.
class ColumnPicture : public QWidget {
    Q_OBJECT
  public:
    explicit ColumnPicture(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent*) override;
};
