#pragma once
#include "model/DPrimeEstimate.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

// "Estimativa de d'": cover + stirrup + half the bar; "Calcula e &aceita"
// writes it into the d' box of the main window.
class DPrimeEstimateDialog : public QDialog {
    Q_OBJECT
  public:
    DPrimeEstimateDialog(DesignState& s, FormState& main, NumberStyle num, QWidget* parent);
    const DPrimeForm& model() const { return f_; }

  private:
    void calcula();
    void refresh();
    DesignState& s_;
    FormState& main_;
    NumberStyle num_;
    DPrimeForm f_;
    QComboBox* combo1_;
    QComboBox* combo2_;
    QLineEdit* text1_;
    QLineEdit* text2_;
};
