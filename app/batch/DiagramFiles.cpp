// The interaction diagram as a file, through the one painter of the dialog:
// 900 x 680 pixels at 96 dpi in every format, the format by the extension.
// As the sketch files, it is painted into memory first and written whole
// through the safe writer.
#include "app/batch/Hooks.h"
#include "files/SafeFile.h"
#include "ui/paint/PaintInteractionDiagram.h"
#include "ui/paint/PictureFiles.h"
#include "ui/paint/SketchFiles.h"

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
const QSize kDiagramSize{int(kDiagramFileWidth_px), int(kDiagramFileHeight_px)};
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
    const PictureFormat f = format == DiagramFormat::Svg   ? PictureFormat::Svg
                            : format == DiagramFormat::Png ? PictureFormat::Png
                                                           : PictureFormat::Pdf;
    const auto paint = [&d](QPainter& p) {
        paintInteractionDiagram(p, d, QRectF(QPointF(0, 0), QSizeF(kDiagramSize)));
    };
    return renderPicture(f, kDiagramSize, QStringLiteral("Diagrama de interação"), paint, path,
                         bytes, error) &&
           writePaintedFile(bytes, path, error);
}
