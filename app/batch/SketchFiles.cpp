// The sketch frame as files, through the one painter of the screen: the
// frame is 390 x 420 pixels at 96 dpi (1 px = 15 twips) in every format.
// The batch tool lays the sketch out with fixed metrics (90 x 195 twips a
// character), so its report is the same on every machine whatever fonts are
// installed; the painter squeezes a caption that its font draws wider than
// the width laid out for it. Each file is painted into memory first and
// then written through the safe writer, so a full disk or a size limit
// leaves no partial file and the previous one stays.
#include "app/batch/Hooks.h"
#include "state/SafeFile.h"
#include "ui/paint/PaintSketch.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace {
constexpr int kDpi = 96;
const QSize kFrameSize{int(kFrameWidth_px), int(kFrameHeight_px)};

// Text needs the font database of a graphical application.
bool canPaint(std::string& error) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
    error = "o desenho só pode ser gravado com uma aplicação gráfica.";
    return false;
}

bool paintTo(QPaintDevice& device, const Sketch& sketch, const std::string& path,
             std::string& error) {
    QPainter p;
    if (!p.begin(&device)) {
        error = "não foi possível gravar " + path + ".";
        return false;
    }
    paintSketch(p, sketch);
    if (p.end()) return true;
    error = "não foi possível gravar " + path + ".";
    return false;
}

bool writeBytes(const QByteArray& bytes, const std::string& path, std::string& error) {
    const WriteResult w =
        writeFileSafely(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!w.ok) error = w.message;
    return w.ok;
}
} // namespace

bool writeSketchSvg(const Run& r, const std::string& path, std::string& error) {
    if (!canPaint(error)) return false;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(kFrameSize);
    svg.setViewBox(QRect(QPoint(0, 0), kFrameSize));
    svg.setResolution(kDpi);
    svg.setTitle("Desenho");
    if (!paintTo(svg, r.s.drw.sketch, path, error)) return false;
    return writeBytes(buffer.data(), path, error);
}

bool writeSketchPng(const Run& r, const std::string& path, std::string& error) {
    if (!canPaint(error)) return false;
    QImage image(kFrameSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMetre = int(std::lround(kDpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    if (!paintTo(image, r.s.drw.sketch, path, error)) return false;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        error = "não foi possível gravar " + path + ".";
        return false;
    }
    return writeBytes(buffer.data(), path, error);
}

bool writeSketchPdf(const Run& r, const std::string& path, std::string& error) {
    if (!canPaint(error)) return false;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        // One page the size of the frame: 5850 x 6300 twips are 292.5 x 315 pt.
        pdf.setPageSize(QPageSize(QSizeF(kFrameWidth_twips / 20, kFrameHeight_twips / 20),
                                  QPageSize::Point, "Desenho"));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(kDpi);
        pdf.setTitle("Desenho");
        if (!paintTo(pdf, r.s.drw.sketch, path, error)) return false;
    }
    return writeBytes(buffer.data(), path, error);
}
