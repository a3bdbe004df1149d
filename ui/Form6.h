#pragma once
#include <QDialog>

// "Sobre": fixed texts about the program.
class Form6 : public QDialog {
    Q_OBJECT
  public:
    explicit Form6(QWidget* parent);
};
