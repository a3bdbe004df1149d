#pragma once
// "Lista de ferros": the bar schedule of the last run's arrangement, its
// summary by steel and diameter, the concrete volume and the steel rate;
// "Copiar" puts it on the clipboard for a spreadsheet. Its options ("Aço dos
// estribos", "Incluir emenda por traspasse", the losses column) are read when
// a document is made: they change no result of the calculation and leave the
// results as fresh as they were.
#include "report/BarSchedule.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

class BarScheduleDialog : public QDialog {
    Q_OBJECT
  public:
    // The options are the controls' (kept with the inputs).
    BarScheduleDialog(BarListForm& options, QWidget* parent);
    // Shows the schedule of the run in `state` (kept until the next call);
    // `outdated` marks results the inputs no longer match.
    void show(const DesignState& state, NumberStyle num, bool outdated);
    // The text "Copiar" puts on the clipboard.
    QString clipboardText() const { return clipboard_; }

  private:
    void optionsFromBoxes();
    void refill();

    BarListForm& options_;
    const DesignState* state_ = nullptr;
    NumberStyle num_;
    bool outdated_ = false;
    QComboBox* stirrupSteel_;
    QCheckBox* lap_;
    QCheckBox* losses_;
    QTableWidget* positions_;
    QTableWidget* summary_;
    QLabel* outdatedLabel_;
    QLabel* lapLine_;
    QLabel* note_;
    QLabel* runWeight_;
    QLabel* totals_;
    QString clipboard_;
};
