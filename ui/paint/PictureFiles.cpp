/*
 * Turns a painting callback into SVG, PNG or PDF bytes held in memory. The format chooses the
 * paint device, and a shared helper opens a painter on it, runs the callback and closes it. The
 * caller's bytes are set only after the painting has succeeded, and a PDF then gets the fixed
 * creation date if one was set.
 */
#include "ui/paint/PictureFiles.h"

#include "ui/paint/PdfDate.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace {
constexpr int kDpi = 96;

bool paintTo(QPaintDevice& device, const std::function<void(QPainter&)>& paint,
             const std::string& path, std::string& error) {
    QPainter p;
    if (p.begin(&device)) {
        paint(p);
        // The painter is ended here because the SVG and PDF devices complete their output at that
        // point, before the buffer is read.
        if (p.end()) return true;
    }
    error = "não foi possível gravar " + path + ".";
    return false;
}
} // namespace

bool renderPicture(PictureFormat format, QSize size_px, const QString& title,
                   const std::function<void(QPainter&)>& paint, const std::string& path,
                   QByteArray& bytes, std::string& error) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
    case PictureFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size_px);
        svg.setViewBox(QRect(QPoint(0, 0), size_px));
        svg.setResolution(kDpi);
        svg.setTitle(title);
        if (!paintTo(svg, paint, path, error)) return false;
        break;
    }
    case PictureFormat::Png: {
        QImage image(size_px, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels, so whatever the callback leaves unpainted needs
        // this white.
        image.fill(Qt::white);
        // PNG stores its resolution per metre: 96 / 0.0254 rounds to 3780.
        const int dotsPerMetre = int(std::lround(kDpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        if (!paintTo(image, paint, path, error)) return false;
        if (!image.save(&buffer, "PNG")) {
            error = "não foi possível gravar " + path + ".";
            return false;
        }
        break;
    }
    case PictureFormat::Pdf: {
        QPdfWriter pdf(&buffer);
        // One page the size of the picture: at 96 dpi a pixel is 0.75 pt.
        pdf.setPageSize(QPageSize(QSizeF(size_px.width() * 0.75, size_px.height() * 0.75),
                                  QPageSize::Point, title));
        // Without margins the painter's origin is the corner of the page.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(kDpi);
        pdf.setTitle(title);
        if (!paintTo(pdf, paint, path, error)) return false;
        break;
    }
    }
    bytes = buffer.data();
    if (format == PictureFormat::Pdf) stampPdfCreationDate(bytes);
    return true;
}
