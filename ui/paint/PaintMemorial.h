#pragma once
// The only code that lays out and paints the calculation report: on A4
// pages of a PDF writer or of a printer alike. Every page carries the header
// (program, file, date, identification), the page number and, for a report
// of results the inputs no longer match, the outdated warning; tables have
// ruled headers and repeat them on a new page; figures are vectors painted by
// the program's own painters, the detailing sketch at the standard scale
// that fits.
#include "model/DesignState.h"
#include "report/Memorial.h"

#include <QByteArray>

#include <functional>
#include <string>

class QPagedPaintDevice;
class QPainter;
class QRectF;

struct MemorialPaintOptions {
    // The N–M diagram of the independent check, painted into the rectangle
    // (device units); empty: the figure is left out with a note.
    std::function<void(QPainter&, const QRectF&, const IndependentCheckValues&)>
        paintInteractionDiagram;
};

// Lays the document out on A4 portrait pages of the device and paints them;
// `arrangement` is the design state the sketch is drawn from. False when
// the device cannot be painted on.
bool paintMemorial(QPagedPaintDevice& device, const MemorialDocument& doc,
                   const DesignState& arrangement, NumberStyle num,
                   const MemorialPaintOptions& options = {});

// The report as PDF bytes in memory; false with a Portuguese message naming
// `path` when it could not be painted.
bool renderMemorialPdf(const MemorialDocument& doc, const DesignState& arrangement, NumberStyle num,
                       const std::string& path, QByteArray& bytes, std::string& error,
                       const MemorialPaintOptions& options = {});
