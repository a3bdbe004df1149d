#pragma once
// Printing the calculation report: the system's print dialog chooses the
// printer, then the report's painter paints on it. An interface, so that a
// test can stand in for the printer and the dialog.
#include <functional>

class QPagedPaintDevice;
class QWidget;

class ReportPrinter {
  public:
    virtual ~ReportPrinter() = default;
    // Shows the print dialog; on "Imprimir" paints the pages with `paint`.
    // Cancelled: nothing is painted and the result is Cancelled.
    enum class Outcome { Printed, Cancelled, Failed };
    virtual Outcome print(QWidget* parent,
                          const std::function<bool(QPagedPaintDevice&)>& paint) = 0;
};

// The system printer through QPrintDialog, A4.
class QtReportPrinter : public ReportPrinter {
  public:
    Outcome print(QWidget* parent, const std::function<bool(QPagedPaintDevice&)>& paint) override;
};
