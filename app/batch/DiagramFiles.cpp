// The interaction diagram as a file, through the one painter of the dialog:
// 900 x 680 pixels at 96 dpi in every format, the format by the extension.
// As the sketch files, it is painted into memory first and written whole
// through the safe writer.
#include "app/batch/Hooks.h"
#include "state/SafeFile.h"
#include "ui/paint/PaintInteractionDiagram.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace {
constexpr int kDpi = 96;
const QSize kDiagramSize{int(kDiagramFileWidth_px), int(kDiagramFileHeight_px)};

bool paintTo(QPaintDevice& device, const InteractionDiagram& d, const std::string& path,
             std::string& error) {
    QPainter p;
    if (p.begin(&device)) {
        paintInteractionDiagram(p, d, QRectF(QPointF(0, 0), QSizeF(kDiagramSize)));
        if (p.end()) return true;
    }
    error = "não foi possível gravar " + path + ".";
    return false;
}

bool svgBytes(const InteractionDiagram& d, const std::string& path, QByteArray& bytes,
              std::string& error) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(kDiagramSize);
    svg.setViewBox(QRect(QPoint(0, 0), kDiagramSize));
    svg.setResolution(kDpi);
    svg.setTitle(QStringLiteral("Diagrama de interação"));
    if (!paintTo(svg, d, path, error)) return false;
    bytes = buffer.data();
    return true;
}

bool pngBytes(const InteractionDiagram& d, const std::string& path, QByteArray& bytes,
              std::string& error) {
    QImage image(kDiagramSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMetre = int(std::lround(kDpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    if (!paintTo(image, d, path, error)) return false;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        error = "não foi possível gravar " + path + ".";
        return false;
    }
    bytes = buffer.data();
    return true;
}

bool pdfBytes(const InteractionDiagram& d, const std::string& path, QByteArray& bytes,
              std::string& error) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        // One page the size of the picture: 900 x 680 px at 96 dpi are 675 x 510 pt.
        pdf.setPageSize(
            QPageSize(QSizeF(kDiagramFileWidth_px * 72 / kDpi, kDiagramFileHeight_px * 72 / kDpi),
                      QPageSize::Point, QStringLiteral("Diagrama")));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(kDpi);
        pdf.setTitle(QStringLiteral("Diagrama de interação"));
        if (!paintTo(pdf, d, path, error)) return false;
    }
    bytes = buffer.data();
    return true;
}
} // namespace

bool diagramFormatOf(const std::string& path, DiagramFormat& format) {
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        format = DiagramFormat::Svg;
    else if (suffix == QLatin1String("png"))
        format = DiagramFormat::Png;
    else if (suffix == QLatin1String("pdf"))
        format = DiagramFormat::Pdf;
    else
        return false;
    return true;
}

bool writeInteractionDiagram(const RunContext& r, const std::string& path, std::string& error) {
    DiagramFormat format;
    if (!diagramFormatOf(path, format)) {
        error = "--diagram grava apenas arquivos .svg, .png ou .pdf.";
        return false;
    }
    if (!r.s.check.done) {
        error = "o cálculo não adotou um arranjo de armaduras: não há diagrama de interação a "
                "gravar em " +
                path + ".";
        return false;
    }
    // Text needs the font database of a graphical application.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        error = "o diagrama só pode ser gravado com uma aplicação gráfica.";
        return false;
    }
    const InteractionDiagram d = interactionDiagramOf(r.s, r.num);
    QByteArray bytes;
    const bool painted = format == DiagramFormat::Svg   ? svgBytes(d, path, bytes, error)
                         : format == DiagramFormat::Png ? pngBytes(d, path, bytes, error)
                                                        : pdfBytes(d, path, bytes, error);
    if (!painted) return false;
    const WriteResult w =
        writeFileSafely(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!w.ok) error = w.message;
    return w.ok;
}
