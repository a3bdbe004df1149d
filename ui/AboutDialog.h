#pragma once
#include <QDialog>

// "Sobre": fixed texts about the program.
class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AboutDialog(QWidget* parent);
};
