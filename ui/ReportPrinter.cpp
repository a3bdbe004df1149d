/*
 * Sets up a printer, lets the print dialog change it and, once accepted, hands it to the caller's
 * paint function, whose false result becomes Failed.
 */
#include "ui/ReportPrinter.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

ReportPrinter::Outcome
QtReportPrinter::print(QWidget* parent, const std::function<bool(QPagedPaintDevice&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The report keeps margins of its own, wider than any printer's.
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Memorial de cálculo"));
    // The dialog works on this printer object, so the user's choices reach paint.
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimir memorial de cálculo"));
    if (dialog.exec() != QDialog::Accepted) return Outcome::Cancelled;
    return paint(printer) ? Outcome::Printed : Outcome::Failed;
}
