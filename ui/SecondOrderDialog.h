#pragma once
#include "model/DesignState.h"
#include "model/FormState.h"
#include "model/Numbers.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTreeWidget;

// "Efeitos de 2ª ordem": the inputs of the second-order check, the minimum
// moment that every run applies, and the results of the last run. Modeless, so it can stay open
// while the engineer calculates; the window refreshes it after every handler. Its controls are the
// store the run reads (FormState::secondOrder); the dialog only mirrors them.
class SecondOrderDialog : public QDialog {
    Q_OBJECT
  public:
    SecondOrderDialog(const DesignState& s, FormState& form, NumberStyle num,
                      std::function<void()> beep, QWidget* parent);
    void refresh();

    // "&Calcula" of the dialog: the window's own "&Calcula".
    std::function<void()> calculate;

  private:
    const DesignState& s_;
    FormState& form_;
    NumberStyle num_;
    QCheckBox* verify_;
    QLineEdit* le_;
    QLineEdit* leBase_;
    QLabel* m1dALabel_;
    QLineEdit* m1dA_;
    QLabel* m1dBLabel_;
    QLineEdit* m1dB_;
    QCheckBox* transverse_;
    QCheckBox* minimumMoment_;
    QRadioButton* curvature_;
    QRadioButton* stiffness_;
    QLabel* heading_;
    QTreeWidget* results_;
    QPlainTextEdit* notices_;
};
