#pragma once
// "Lista de ferros": the bar schedule of the last run's arrangement, its
// summary by steel and diameter, the concrete volume and the steel rate;
// "Copiar" puts it on the clipboard for a spreadsheet.
#include "report/BarSchedule.h"

#include <QDialog>

class QLabel;
class QTableWidget;

class BarScheduleDialog : public QDialog {
    Q_OBJECT
  public:
    explicit BarScheduleDialog(QWidget* parent);
    // Shows the schedule; `outdated` marks results the inputs no longer match.
    void show(const BarSchedule& schedule, NumberStyle num, bool outdated);
    // The text "Copiar" puts on the clipboard.
    QString clipboardText() const { return clipboard_; }

  private:
    QTableWidget* positions_;
    QTableWidget* summary_;
    QLabel* outdated_;
    QLabel* totals_;
    QString clipboard_;
};
