#pragma once
#include "model/DesignState.h"
#include "model/FormState.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

// "Outros valores": precision, coarse aggregate and the largest diameters.
// Its boxes are the store the run reads; the dialog only mirrors them.
class OtherValuesDialog : public QDialog {
    Q_OBJECT
  public:
    OtherValuesDialog(DesignState& s, FormState& form, QWidget* parent);
    void refresh();

  private:
    DesignState& s_;
    FormState& form_;
    QLineEdit* text1_;
    QLineEdit* text2_;
    QComboBox* combo3_;
    QComboBox* combo1_;
};
