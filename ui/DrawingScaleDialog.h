#pragma once
// "Escala do desenho": the plot scale the exported drawing is made for
// (1:10, 1:20, 1:25, 1:50) and, for a PNG, its resolution in dots per inch
// of paper at that scale.
#include <QDialog>

class QComboBox;
class QSpinBox;

class DrawingScaleDialog : public QDialog {
    Q_OBJECT
  public:
    DrawingScaleDialog(bool picture, int scale, int dpi, QWidget* parent);
    int scale() const;
    int dpi() const;

  private:
    QComboBox* scale_;
    QSpinBox* dpi_ = nullptr;
};

// Asks; false when cancelled. `dpi` is asked only when `png`.
bool askDrawingScale(QWidget* parent, bool png, int& scale, int& dpi);
