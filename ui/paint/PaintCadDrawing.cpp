/*
 * Paints a CAD drawing with a QPainter and turns it into SVG, PNG or PDF bytes. The model's
 * extents fix the paper size, and one scale factor maps model coordinates to device units, so
 * picture and page share the same painter. Strokes and fills go layer by layer, with the texts
 * after them. Rendering writes the caller's bytes only on success; SVG comes from its own text
 * generator and needs no painter.
 */
#include "ui/paint/PaintCadDrawing.h"

#include "report/CadSvg.h"
#include "report/Memorial.h"
#include "ui/paint/PdfDate.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {
// Line widths on paper, mm: the outline and the steel, and the thin lines
// of dimensions, leaders and tables.
constexpr double kLine_mm = 0.25, kThinLine_mm = 0.18;
// DejaVu Sans: the capitals are 0,729 of the em.
constexpr double kCapHeightPerEm = 0.729;
// Fonts are sized at 100 px and scaled: no rounding of small sizes.
constexpr double kFontPixels = 100;

// These layers get the 0.18 mm pen; the others get 0.25 mm.
bool thin(CadLayer l) {
    return l == CadLayer::Cotas || l == CadLayer::Textos || l == CadLayer::Tabela;
}

QColor colourOf(CadLayer l) {
    return QColor(QString::fromLatin1(cadLayerStyle(l).printColour));
}

QFont cadFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(int(kFontPixels));
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}
} // namespace

double cadPaperWidth_mm(const CadDrawing& d) {
    const CadBox e = cadExtents(d);
    // The extents are in model units, so dividing by the model length of one paper millimetre
    // gives the printed size.
    return (e.x1 - e.x0) / d.modelPerPaperMm();
}

double cadPaperHeight_mm(const CadDrawing& d) {
    const CadBox e = cadExtents(d);
    return (e.y1 - e.y0) / d.modelPerPaperMm();
}

void paintCadDrawing(QPainter& p, const CadDrawing& d, const QPointF& topLeft,
                     double unitsPerPaperMm) {
    const CadBox e = cadExtents(d);
    const double u = unitsPerPaperMm / d.modelPerPaperMm(); // device units per model cm
    auto at = [&](double x, double y) {
        // The model's y grows upwards and the painter's downwards, so y is measured from the top
        // extent e.y1, while x is measured from e.x0.
        return QPointF(topLeft.x() + (x - e.x0) * u, topLeft.y() + (e.y1 - y) * u);
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Going through the layers in table order sets which one covers another; the order of the
    // shapes in the drawing counts only within a layer and a kind of shape.
    for (const auto& layer : kCadLayers) {
        const QColor colour = colourOf(layer.layer);
        QPen pen(colour, (thin(layer.layer) ? kThinLine_mm : kLine_mm) * unitsPerPaperMm);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        for (const auto& l : d.lines)
            if (l.layer == layer.layer) p.drawLine(at(l.x1, l.y1), at(l.x2, l.y2));
        for (const auto& a : d.arcs) {
            if (a.layer != layer.layer) continue;
            // Arcs run from start to end with growing angle. One from 350 to 10 gives -340, raised
            // to 20 degrees; equal angles give a full circle of 360.
            double sweep = a.end_deg - a.start_deg;
            while (sweep <= 0) sweep += 360;
            QPainterPath path;
            // Chords of at most 5 degrees stand in for the curve: 90 degrees take 18 chords, while
            // 12 degrees take the minimum of 4.
            const int steps = std::max(4, int(std::ceil(sweep / 5)));
            for (int i = 0; i <= steps; ++i) {
                const double t = (a.start_deg + sweep * i / steps) * M_PI / 180;
                const QPointF q = at(a.cx + a.r * std::cos(t), a.cy + a.r * std::sin(t));
                if (i == 0)
                    path.moveTo(q);
                else
                    path.lineTo(q);
            }
            p.drawPath(path);
        }
        // The brush is set only after the arcs, since a filled path would close an open arc into a
        // solid segment.
        p.setBrush(colour);
        for (const auto& c : d.circles)
            if (c.layer == layer.layer) p.drawEllipse(at(c.cx, c.cy), c.r * u, c.r * u);
    }
    const QFont font = cadFont();
    const QFontMetricsF fm(font);
    p.setFont(font);
    p.setBrush(Qt::NoBrush);
    for (const auto& t : d.texts) {
        const QString text = QString::fromStdString(cadTextWithSign(t.text, "⌀"));
        // Height times u is the capital height in device units; dividing by 0.729 gives the em,
        // and by 100 the scale for the 100-pixel font. Capitals 7.29 units high need an em of 10,
        // so k is 0.1.
        const double k = t.height * u / kCapHeightPerEm / kFontPixels;
        const double w = fm.horizontalAdvance(text);
        // The shift is in unscaled font units because it is applied inside the scaled coordinates
        // below.
        const double start = t.align == CadAlign::Left     ? 0
                             : t.align == CadAlign::Centre ? -w / 2
                                                           : -w;
        p.save();
        p.translate(at(t.x, t.y));
        // A positive QPainter angle turns clockwise on the page, so the sign is reversed to turn
        // the text anticlockwise.
        p.rotate(-t.rotation_deg);
        p.scale(k, k);
        p.setPen(colourOf(t.layer));
        p.drawText(QPointF(start, 0), text);
        p.restore();
    }
    p.restore();
}

bool drawingFormatOf(const std::string& path, DrawingFormat& format) {
    const auto dot = path.find_last_of('.');
    // A slash after the last dot means the dot belongs to a folder: "v1.2/plan" has no extension.
    // `format` stays untouched on every false return.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
    std::string ext = path.substr(dot + 1);
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, hence the cast.
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (ext == "svg")
        format = DrawingFormat::Svg;
    else if (ext == "png")
        format = DrawingFormat::Png;
    else if (ext == "pdf")
        format = DrawingFormat::Pdf;
    else
        return false;
    return true;
}

namespace {
bool failed(const std::string& path, std::string& error) {
    error = "não foi possível gravar " + path + ".";
    return false;
}

// A4 in the orientation that holds the drawing with its margins; else a
// page of the drawing's size and the margins.
QPageLayout pageFor(double width_mm, double height_mm, double margin_mm) {
    const QMarginsF margins(margin_mm, margin_mm, margin_mm, margin_mm);
    const double w = width_mm + 2 * margin_mm, h = height_mm + 2 * margin_mm;
    // Landscape is tried first, so a drawing that fits both ways gets it. A 180 by 130 mm drawing
    // with 10 mm margins needs 200 by 150 and goes on a landscape page.
    if (w <= 297 && h <= 210)
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, margins,
                           QPageLayout::Millimeter);
    if (w <= 210 && h <= 297)
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                           QPageLayout::Millimeter);
    // The exact match keeps the page at the computed size instead of snapping it to a similar
    // standard one.
    return QPageLayout(QPageSize(QSizeF(w, h), QPageSize::Millimeter, QStringLiteral("Desenho"),
                                 QPageSize::ExactMatch),
                       QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}
} // namespace

bool renderCadDrawing(const CadDrawing& d, DrawingFormat format,
                      const DrawingPictureOptions& options, const std::string& path,
                      QByteArray& bytes, std::string& error) {
    if (format == DrawingFormat::Svg) {
        bytes = QByteArray::fromStdString(cadSvgOf(d));
        return true;
    }
    // Fonts and painting text need a QGuiApplication, so a console application stops here; SVG has
    // already returned above.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        error = "o desenho só pode ser gravado com uma aplicação gráfica.";
        return false;
    }
    const double w_mm = cadPaperWidth_mm(d), h_mm = cadPaperHeight_mm(d);
    const double margin_mm = kCadPictureMargin_mm;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (format == DrawingFormat::Png) {
        const double full_mm = w_mm + 2 * margin_mm;
        // At 300 dpi this is about 11.81 pixels per paper millimetre.
        double pxPerMm = std::clamp(options.dpi, 30, 1200) / 25.4;
        // The requested width covers the margins too: 2000 pixels across 100 mm give 20 pixels per
        // millimetre, and the dpi is then ignored.
        if (options.width_px > 0) pxPerMm = options.width_px / full_mm;
        // Not past 20 000 pixels a side: a picture a program can open.
        pxPerMm = std::min(pxPerMm, 20000 / std::max(full_mm, h_mm + 2 * margin_mm));
        // Both sides use the same limited factor, so the proportions hold. A 500 mm side at 1200
        // dpi would need about 23622 pixels; the limit lowers the factor to 40.
        const QSize size(std::max(1, int(std::lround(full_mm * pxPerMm))),
                         std::max(1, int(std::lround((h_mm + 2 * margin_mm) * pxPerMm))));
        QImage image(size, QImage::Format_RGB32);
        if (image.isNull()) return failed(path, error);
        image.fill(Qt::white);
        // Stores the resolution really used, after the width and the limit, so the picture prints
        // at the drawing's scale.
        const int dotsPerMetre = int(std::lround(pxPerMm * 1000));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        QPainter p;
        if (!p.begin(&image)) return failed(path, error);
        paintCadDrawing(p, d, QPointF(margin_mm * pxPerMm, margin_mm * pxPerMm), pxPerMm);
        // The painter must finish with the image before it is encoded.
        if (!p.end() || !image.save(&buffer, "PNG")) return failed(path, error);
    } else {
        // The statement of the scale under the drawing, inside the margin.
        const double statement_mm = 6;
        // The statement's height counts as part of the drawing, so the choice of page leaves room
        // for it.
        const QPageLayout layout = pageFor(w_mm, h_mm + statement_mm, 10);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(1200);
        pdf.setPageLayout(layout);
        pdf.setTitle(QStringLiteral("Desenho do pilar – escala 1:%1").arg(d.scale));
        pdf.setCreator(QString::fromStdString(programNameAndVersion()));
        QPainter p;
        if (!p.begin(&pdf)) return failed(path, error);
        const double pxPerMm = pdf.resolution() / 25.4;
        // The painter's origin is the corner of the printable area.
        paintCadDrawing(p, d, QPointF(0, 0), pxPerMm);
        QFont f(QStringLiteral("DejaVu Sans"));
        // Capitals of 2.5 mm need an em of about 3.43 mm, which is 162 pixels at 1200 dpi.
        f.setPixelSize(int(std::lround(2.5 / kCapHeightPerEm * pxPerMm)));
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPointF(0, (h_mm + statement_mm) * pxPerMm),
                   QStringLiteral("Escala 1:%1 (folha impressa sem ajuste ao papel); medidas em cm")
                       .arg(d.scale));
        // Ending the painter completes the PDF in the buffer, so this has to come before the bytes
        // are read.
        if (!p.end()) return failed(path, error);
    }
    bytes = buffer.data();
    // Dated as every PDF of the program: the same inputs and date, the same bytes.
    if (format == DrawingFormat::Pdf) stampPdfCreationDate(bytes);
    return true;
}
