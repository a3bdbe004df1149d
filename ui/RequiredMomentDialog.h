#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// "Efeitos de 2ª ordem" after a run: the moment the standard requires, with
// "Usar este Md" (the window writes it into the Md box and calculates again)
// and "Manter" (the close box keeps the moment too).
class RequiredMomentDialog : public QDialog {
    Q_OBJECT
  public:
    explicit RequiredMomentDialog(QWidget* parent);
    // Modal until a button or the close box; true for "Usar este Md".
    bool ask(const QString& text);

  private:
    void layoutForText();
    QLabel* label1_;
    QPushButton* use_;
    QPushButton* keep_;
};
