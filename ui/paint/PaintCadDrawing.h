#pragma once
// The one painter of the CAD drawing for paper and pictures: the memorial's
// figure, the PNG and the PDF of "Exportar desenho" and of the batch tool's
// --drawing. Lines in the layers' print colours and paper widths, the bars
// filled, texts in DejaVu Sans with their capitals as high as the drawing
// says and the diameter sign "⌀".
#include "report/CadDrawing.h"

#include <QByteArray>

#include <string>

class QPainter;
class QPointF;

// Paints the drawing with the top-left corner of its extents at `topLeft`,
// `unitsPerPaperMm` device units to a millimetre of paper at the drawing's
// scale.
void paintCadDrawing(QPainter& p, const CadDrawing& d, const QPointF& topLeft,
                     double unitsPerPaperMm);

// The size of the drawing on paper at its scale, mm, extents only.
double cadPaperWidth_mm(const CadDrawing& d);
double cadPaperHeight_mm(const CadDrawing& d);

enum class DrawingFormat { Svg, Png, Pdf };
// The format by the extension of the name, in any case; false for another.
bool drawingFormatOf(const std::string& path, DrawingFormat& format);

struct DrawingPictureOptions {
    int dpi = 300;    // PNG: dots per inch of paper at the drawing's scale...
    int width_px = 0; // ...or, when not 0, the width of the picture in pixels
};

// The drawing as file bytes: SVG at its paper size, PNG at the resolution
// asked, PDF on an A4 page (landscape or portrait, whichever holds it at its
// scale; a page the drawing's size with a margin when none does) with the
// scale stated under it. False with a Portuguese message naming `path`.
bool renderCadDrawing(const CadDrawing& d, DrawingFormat format,
                      const DrawingPictureOptions& options, const std::string& path,
                      QByteArray& bytes, std::string& error);
