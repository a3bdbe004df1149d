#pragma once
// "Identificação": the column's "Obra", "Pilar" and "Pavimento", kept with
// the inputs, and the "Responsável técnico" with the CREA, kept in the
// program's settings for every column the engineer signs.
#include "model/FormState.h"
#include "report/Memorial.h"

#include <QDialog>

#include <functional>
#include <string>

class QLineEdit;

// The engineer in charge, from and to the settings.
Identification signatoryFromSettings();
void saveSignatory(const std::string& responsavel, const std::string& crea);

class IdentificationDialog : public QDialog {
    Q_OBJECT
  public:
    IdentificationDialog(FormState& form, QWidget* parent);
    // Fills the boxes from the controls and the settings.
    void refresh();
    // Shows why a text was refused ("Mensagem de erro"); the dialog stays open.
    std::function<void(const std::string&)> refuse;

  private:
    // False, after saying why, when a text cannot be taken.
    bool acceptable();
    void accepted();
    FormState& form_;
    QLineEdit* obra_;
    QLineEdit* pilar_;
    QLineEdit* pavimento_;
    QLineEdit* art_;
    QLineEdit* responsavel_;
    QLineEdit* crea_;
};
