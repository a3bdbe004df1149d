#pragma once
#include "model/Dialogs.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QLabel;
class QRadioButton;

// "Escolha dos estribos": the stirrup of the rule and, with the same steel,
// the thinner stirrups at their spacing. The options keep their selection
// between showings.
class StirrupChoiceDialog : public QDialog {
    Q_OBJECT
  public:
    explicit StirrupChoiceDialog(QWidget* parent);
    // Selected option 0..4 after "OK" (or the close box), -1 when none.
    int ask(const StirrupQuestion& q);

  private:
    void zera();
    QLabel* label1_;
    QLabel* label2_;
    std::array<QRadioButton*, 5> option1_{};
    QButtonGroup* group_;
};
