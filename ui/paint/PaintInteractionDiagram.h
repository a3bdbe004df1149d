#pragma once
#include "run/InteractionDiagram.h"

#include <QRectF>

class QPainter;

// The only code that paints the interaction diagram: the dialog on screen and
// the batch tool's SVG, PNG and PDF files alike.
//
// The painter's unit is one pixel at 96 dpi; `area` is the rectangle to fill,
// in those units. Paints, on white: the title and the arrangement, the
// verdict on eta in large type, the grid with its values, the axes, the
// curves (the theoretical area dashed under the adopted arrangement), the
// labelled points, the design and capacity points and the legend. A diagram
// that is not available shows its message alone.
void paintInteractionDiagram(QPainter& p, const InteractionDiagram& d, const QRectF& area);

// The smallest area in which every text keeps its place, and the size of
// the files.
constexpr double kDiagramMinWidth_px = 640;
constexpr double kDiagramMinHeight_px = 480;
constexpr double kDiagramFileWidth_px = 900;
constexpr double kDiagramFileHeight_px = 680;
