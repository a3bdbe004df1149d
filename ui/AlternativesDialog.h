#pragma once
#include "model/FormState.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QLineEdit;
class QRadioButton;

// "Soluções": the 40 lightest arrangements, one radio button and seven
// editable cells per row (the last two the governing η and its load
// combination). The dialog mirrors the table it is given; what the
// user selects and types goes back into it when the dialog closes.
class AlternativesDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AlternativesDialog(QWidget* parent);
    // True when closed with "&Ok", false with the close box.
    bool choose(AlternativesTable& table);

  private:
    struct Row {
        QRadioButton* option = nullptr;
        std::array<QLineEdit*, 7> cells{}; // Aço, nX, nY, estribo, barra, η, combinação
    };
    void fill(const AlternativesTable& table);
    void readBack(AlternativesTable& table) const;
    std::array<Row, kAlternativeRows> rows_{};
    QButtonGroup* group_;
};
