#pragma once
#include "model/Dialogs.h"

#include <QDialog>

class QLabel;
class QPushButton;

// "Cobrimento": a cover rule failed; option 1 fixes it, "&2 - Ignorar" leaves
// it broken.
class CoverDialog : public QDialog {
    Q_OBJECT
  public:
    explicit CoverDialog(QWidget* parent);
    CoverAnswer ask(const CoverQuestion& q);

  private:
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    QPushButton* command1_;
    QPushButton* command2_;
    CoverAnswer answer_ = CoverAnswer::Ignore;
};
