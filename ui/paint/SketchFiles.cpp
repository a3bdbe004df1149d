// The batch tool lays the sketch out with fixed metrics (90 x 195 twips a
// character), so its report is the same on every machine whatever fonts are
// installed; the painter squeezes a caption that its font draws wider than
// the width laid out for it.
#include "ui/paint/SketchFiles.h"

#include "files/SafeFile.h"
#include "ui/paint/PaintSketch.h"
#include "ui/paint/PictureFiles.h"
#include "ui/paint/SketchFonts.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace {
const QSize kFrameSize{int(kFrameWidth_px), int(kFrameHeight_px)};
// A warning takes a strip of its own under the frame: the frame stays as the
// window paints it and no caption is covered.
constexpr int kWarningStrip_px = 16;

QSize canvasSize(const std::string& warning) {
    return warning.empty() ? kFrameSize : kFrameSize + QSize(0, kWarningStrip_px);
}

// Text needs the font database of a graphical application.
bool canPaint(std::string& error) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
    error = "o desenho só pode ser gravado com uma aplicação gráfica.";
    return false;
}

// Along the bottom edge of the frame, on white, so it covers no caption
// above it.
void paintWarning(QPainter& p, const std::string& warning) {
    QFont f = sketchFont(SketchFont::Default);
    f.setBold(true);
    const QFontMetricsF fm(f);
    const QString text =
        fm.elidedText(QString::fromStdString(warning), Qt::ElideRight, kFrameWidth_px - 6);
    const QRectF box(1, kFrameHeight_px - fm.height() - 2, fm.horizontalAdvance(text) + 4,
                     fm.height() + 1);
    p.fillRect(box, Qt::white);
    p.setFont(f);
    p.setPen(QColor(176, 0, 0));
    p.drawText(QPointF(box.left() + 2, box.top() + fm.ascent()), text);
}

} // namespace

bool renderSketch(const Sketch& sketch, SketchFormat format, const std::string& path,
                  QByteArray& bytes, std::string& error, const std::string& warning) {
    if (!canPaint(error)) return false;
    const PictureFormat f = format == SketchFormat::Svg   ? PictureFormat::Svg
                            : format == SketchFormat::Png ? PictureFormat::Png
                                                          : PictureFormat::Pdf;
    return renderPicture(
        f, canvasSize(warning), QStringLiteral("Desenho"),
        [&](QPainter& p) {
            paintSketch(p, sketch);
            if (!warning.empty()) paintWarning(p, warning);
        },
        path, bytes, error);
}

bool writePaintedFile(const QByteArray& bytes, const std::string& path, std::string& error) {
    const WriteResult w =
        writeFileSafely(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!w.ok) error = w.message;
    return w.ok;
}

bool writeSketchFile(const Sketch& sketch, SketchFormat format, const std::string& path,
                     std::string& error) {
    QByteArray bytes;
    return renderSketch(sketch, format, path, bytes, error) && writePaintedFile(bytes, path, error);
}
