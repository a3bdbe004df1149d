#pragma once
// "Combinações de cálculo": the load combinations of the column, one row
// each (name, Nd, Md in the direction of the height, Md in the direction of
// the Base), in the units of the window's Nd and Md boxes. Row 1 is the
// window's Nd and Md. Modeless like "Efeitos de 2ª ordem": its rows are the
// store the run reads (FormState, state/Combinations.h); every edit goes
// there at once and the window refreshes the dialog after every handler.
#include "model/FormState.h"

#include <QDialog>

#include <functional>
#include <string>

class QPushButton;
class QTableWidget;

class CombinationsDialog : public QDialog {
    Q_OBJECT
  public:
    CombinationsDialog(FormState& form, std::function<void()> beep, QWidget* parent);
    void refresh();

    // After every change of the rows: the window's handler (its boxes show
    // row 1, its results go stale).
    std::function<void()> edited;
    // "Mensagem de erro" of the window, for a paste that is refused.
    std::function<void(const std::string&)> message;

    // Pastes a spreadsheet's selection over the whole table, or refuses it
    // whole with the message (what "C&olar" and Ctrl+V do with the clipboard).
    void paste(const std::string& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void cellEdited(int row, int column);
    void addRow();
    void removeRow();
    void moveRow(int by);
    void changed();

    FormState& form_;
    QTableWidget* table_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* up_;
    QPushButton* down_;
    bool refreshing_ = false;
};
