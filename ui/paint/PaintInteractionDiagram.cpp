/*
 * Paints an interaction diagram into a given rectangle: heading and verdict on top, legend at the
 * bottom, and the plot in the space left between them. The texts are measured first, because their
 * heights and widths fix the plot rectangle; a PlotFrame then maps moments and forces into it for
 * the grid, curves and markers. Point labels come after the curves and search for free places, so
 * they need the finished frame. When the diagram is not available, only its message is drawn.
 */
#include "ui/paint/PaintInteractionDiagram.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
const QColor kAdopted(31, 78, 156);
const QColor kTheoretical(214, 120, 24);
const QColor kDesign(200, 30, 30);
const QColor kCapacity(20, 20, 20);
const QColor kGrid(226, 226, 226);
const QColor kAxis(110, 110, 110);
const QColor kResists(20, 120, 50);
const QColor kFails(200, 30, 30);
const QColor kText(0, 0, 0);

constexpr double kMargin = 14;
constexpr double kGap = 6;

QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QFont diagramFont(int pixels, bool bold = false) {
    // Starts from the application's font, so italic is switched off explicitly. Sizes are in
    // pixels, which keeps the text in proportion to the painter units of the layout.
    QFont f = QGuiApplication::font();
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans"),
                   QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(false);
    return f;
}

// Data to painter units inside the plot rectangle.
struct PlotFrame {
    // The axes are held by reference, so the diagram must outlive the frame. Each axis needs max
    // different from min, as both mappings divide by their difference.
    QRectF plot;
    const DiagramAxis& m;
    const DiagramAxis& n;
    double x(double mValue) const {
        return plot.left() + (mValue - m.min) / (m.max - m.min) * plot.width();
    }
    double y(double nValue) const {
        // Measured up from the bottom, since painter y grows downwards: on an axis from 0 to 200
        // with a plot 400 high, a force of 50 lies 100 above the bottom edge.
        return plot.bottom() - (nValue - n.min) / (n.max - n.min) * plot.height();
    }
    QPointF at(const DiagramPoint& p) const { return {x(p.m), y(p.n)}; }
};

void drawMarker(QPainter& p, DiagramMarkKind kind, QPointF c) {
    p.save();
    switch (kind) {
    case DiagramMarkKind::DesignPoint:
        // Smaller than the capacity diamond, so that both show when they meet.
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(kDesign);
        p.drawEllipse(c, 4.5, 4.5);
        break;
    case DiagramMarkKind::CapacityPoint: {
        // Left hollow, so a design point at the same place shows through; the diamond's
        // half-diagonal of 7.5 exceeds the dot's radius of 4.5.
        p.setPen(QPen(kCapacity, 1.8));
        p.setBrush(Qt::NoBrush);
        const double r = 7.5;
        const QPointF diamond[4] = {c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r),
                                    c + QPointF(-r, 0)};
        p.drawPolygon(diamond, 4);
        break;
    }
    default:
        // Kinds without a shape of their own get a small black dot.
        p.setPen(Qt::NoPen);
        p.setBrush(kCapacity);
        p.drawEllipse(c, 3.5, 3.5);
        break;
    }
    p.restore();
}

QPen curvePen(DiagramCurveKind kind) {
    // The adopted curve is solid and thicker; any other kind is dashed, so the two differ without
    // colour as well.
    if (kind == DiagramCurveKind::Adopted) return QPen(kAdopted, 2.2);
    QPen pen(kTheoretical, 1.8);
    pen.setStyle(Qt::DashLine);
    return pen;
}

void drawUnavailable(QPainter& p, const InteractionDiagram& d, const QRectF& area) {
    p.setFont(diagramFont(15));
    p.setPen(kText);
    // Insets the message by 42 units on each side, three times the normal margin, and wraps it at
    // words.
    p.drawText(area.adjusted(3 * kMargin, 3 * kMargin, -3 * kMargin, -3 * kMargin),
               Qt::AlignCenter | Qt::TextWordWrap, qs(d.message));
}

bool segmentCrosses(const QRectF& r, QPointF a, QPointF b) {
    // An end inside settles it at once. Otherwise the segment can still pass right through, which
    // the test against the four edges finds.
    if (r.contains(a) || r.contains(b)) return true;
    const QLineF s(a, b);
    const QLineF edges[4] = {{r.topLeft(), r.topRight()},
                             {r.topRight(), r.bottomRight()},
                             {r.bottomRight(), r.bottomLeft()},
                             {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& e : edges)
        if (s.intersects(e) == QLineF::BoundedIntersection) return true;
    return false;
}

// Tests in painter units, where labels are measured. A curve with fewer than two points has no
// segment and blocks nothing.
bool crossesACurve(const QRectF& r, const InteractionDiagram& d, const PlotFrame& f) {
    for (const DiagramCurve& c : d.curves)
        for (std::size_t i = 1; i < c.points.size(); ++i)
            if (segmentCrosses(r, f.at(c.points[i - 1]), f.at(c.points[i]))) return true;
    return false;
}

// The labels of the end points and of the balanced point. Each goes to the
// nearest free place around its point, in the directions its point prefers:
// inside the plot, clear of the curves, of every point and of the labels
// before it; a label set further off than beside its point gets a leader
// line. With no free place at all it goes beside its point, inside the plot.
struct Direction {
    double dx, dy; // -1, 0 or 1: side of the point the label lies on
};

QRectF labelPlace(QPointF c, QSizeF size, Direction dir, double distance) {
    const double w = size.width(), h = size.height();
    // About 1/√2, so a diagonal label is roughly as far off as a straight one: distance 22 becomes
    // 15.4 each way, about 21.8 along the diagonal.
    const double diagonal = dir.dx != 0 && dir.dy != 0 ? 0.7 : 1;
    // The distance runs from the point to the label's near edge, so a label on the left also steps
    // back by its own width; with dx 0 it is centred.
    const double x = dir.dx > 0   ? c.x() + distance * diagonal
                     : dir.dx < 0 ? c.x() - distance * diagonal - w
                                  : c.x() - w / 2;
    const double y = dir.dy > 0   ? c.y() + distance * diagonal
                     : dir.dy < 0 ? c.y() - distance * diagonal - h
                                  : c.y() - h / 2;
    return {QPointF(x, y), size};
}

// Slides the rectangle into the plot where it sticks out of one side.
QRectF slidInside(QRectF r, const QRectF& plot) {
    // Left and top are corrected last, so a label larger than the plot keeps its beginning in
    // view.
    if (r.right() > plot.right()) r.moveRight(plot.right());
    if (r.left() < plot.left()) r.moveLeft(plot.left());
    if (r.bottom() > plot.bottom()) r.moveBottom(plot.bottom());
    if (r.top() < plot.top()) r.moveTop(plot.top());
    return r;
}

QPointF nearestOn(const QRectF& r, QPointF p) {
    // Clamping each coordinate gives the closest point of the rectangle, or the point itself when
    // it lies inside.
    return {std::clamp(p.x(), r.left(), r.right()), std::clamp(p.y(), r.top(), r.bottom())};
}

void drawPointLabels(QPainter& p, const InteractionDiagram& d, const PlotFrame& f) {
    p.setFont(diagramFont(12));
    const QFontMetricsF fm = p.fontMetrics();
    std::vector<QRectF> taken;
    const auto around = [&](const DiagramMarker& mk) {
        // A square reaching 7 units each way from the marker's centre, which labels of other
        // points must not touch.
        return QRectF(f.at(mk.at) - QPointF(7, 7), QSizeF(14, 14));
    };
    const Direction right{1, 0}, left{-1, 0}, up{0, -1}, down{0, 1};
    const Direction upRight{1, -1}, upLeft{-1, -1}, downRight{1, 1}, downLeft{-1, 1};
    for (const DiagramMarker& mk : d.markers) {
        if (mk.label.empty()) continue;
        const QString text = qs(mk.label);
        // The 4 extra units leave 2 free on either side of the centred text.
        const QSizeF size(fm.horizontalAdvance(text) + 4, fm.height());
        const QPointF c = f.at(mk.at);
        std::vector<Direction> dirs;
        switch (mk.kind) {
        case DiagramMarkKind::PureCompression:
            // Sideways and upward places only: the downward ones are not tried for this point, as
            // the upward ones are not for pure tension.
            dirs = {upRight, up, upLeft, right, left};
            break;
        case DiagramMarkKind::PureTension:
            dirs = {downRight, down, downLeft, right, left};
            break;
        default:
            dirs = {right, upRight, downRight, up, down, left, upLeft, downLeft};
            break;
        }
        // The label's own marker is left out of the test: at distance 9 a diagonal label starts
        // 6.3 away, inside the 7-unit square, and would always be refused.
        const auto free = [&](const QRectF& r) {
            const bool clearOfPoints =
                std::none_of(d.markers.begin(), d.markers.end(), [&](const DiagramMarker& o) {
                    return &o != &mk && around(o).intersects(r);
                });
            return f.plot.contains(r) && clearOfPoints && !crossesACurve(r, d, f) &&
                   std::none_of(taken.begin(), taken.end(),
                                [&](const QRectF& t) { return t.intersects(r); });
        };
        QRectF chosen;
        bool found = false;
        // Distance is the outer loop, so a nearer place in a less preferred direction wins over a
        // farther one in the first direction.
        for (double distance : {9.0, 22.0, 36.0, 52.0, 72.0, 96.0}) {
            for (const Direction& dir : dirs) {
                // The slide comes before the test, so a label near the border can be accepted in
                // its shifted position.
                const QRectF r = slidInside(labelPlace(c, size, dir, distance), f.plot);
                if (free(r)) {
                    chosen = r;
                    found = true;
                    break;
                }
            }
            if (found) break;
        }
        if (!found) chosen = slidInside(labelPlace(c, size, dirs.front(), 9), f.plot);
        // Recorded even when no free place was found, so the labels after it still keep clear of
        // it. Markers are therefore served in the order of the diagram.
        taken.push_back(chosen);
        const QPointF end = nearestOn(chosen, c);
        // Measured to the label's nearest edge: a label at distance 9 to the right has no leader,
        // one at 22 does.
        if (QLineF(c, end).length() > 12) {
            p.setPen(QPen(kAxis, 0.8));
            p.drawLine(c, end);
        }
        p.setPen(kText);
        p.drawText(chosen, Qt::AlignCenter, text);
    }
}

// isCurve tells which of the two kinds counts; the other is only a filler to complete the entry.
struct LegendEntry {
    bool isCurve;
    DiagramCurveKind curve;
    DiagramMarkKind marker;
    QString text;
};

std::vector<LegendEntry> legendOf(const InteractionDiagram& d) {
    std::vector<LegendEntry> entries;
    // The adopted arrangement first, as the diagram is about it.
    for (auto it = d.curves.rbegin(); it != d.curves.rend(); ++it)
        if (!it->legend.empty())
            entries.push_back({true, it->kind, DiagramMarkKind::DesignPoint, qs(it->legend)});
    // Markers follow the curves, also from last to first, and those without a legend text are
    // skipped.
    for (auto it = d.markers.rbegin(); it != d.markers.rend(); ++it)
        if (!it->legend.empty())
            entries.push_back({false, DiagramCurveKind::Adopted, it->kind, qs(it->legend)});
    return entries;
}

constexpr double kSampleWidth = 30;

void drawLegendEntry(QPainter& p, const LegendEntry& e, QPointF topLeft, double width,
                     double rowHeight) {
    const double mid = topLeft.y() + rowHeight / 2;
    if (e.isCurve) {
        p.setPen(curvePen(e.curve));
        p.drawLine(QPointF(topLeft.x(), mid), QPointF(topLeft.x() + kSampleWidth, mid));
    } else {
        drawMarker(p, e.marker, QPointF(topLeft.x() + kSampleWidth / 2, mid));
    }
    p.setPen(kText);
    const QFontMetricsF fm = p.fontMetrics();
    // What remains after the sample and its gap; longer texts are shortened with an ellipsis
    // instead of running into the next column.
    const double textWidth = width - kSampleWidth - kGap;
    const QString text = fm.elidedText(e.text, Qt::ElideRight, textWidth);
    p.drawText(QRectF(topLeft.x() + kSampleWidth + kGap, topLeft.y(), textWidth, rowHeight),
               Qt::AlignLeft | Qt::AlignVCenter, text);
}
} // namespace

void paintInteractionDiagram(QPainter& p, const InteractionDiagram& d, const QRectF& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(area, Qt::white);
    if (!d.available) {
        drawUnavailable(p, d, area);
        p.restore();
        return;
    }
    const double left = area.left() + kMargin;
    const double right = area.right() - kMargin;
    const double width = right - left;
    // The running top edge: each heading line moves it down by its own height, and the plot starts
    // from where it ends.
    double top = area.top() + kMargin;

    // Title, arrangement and verdict.
    p.setPen(kText);
    p.setFont(diagramFont(16, true));
    double h = p.fontMetrics().height();
    p.drawText(QRectF(left, top, width, h), Qt::AlignLeft | Qt::AlignVCenter, qs(d.title));
    top += h + 2;
    p.setFont(diagramFont(12));
    h = p.fontMetrics().height();
    p.drawText(QRectF(left, top, width, h), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(qs(d.subtitle), Qt::ElideRight, width));
    top += h + 4;
    p.setFont(diagramFont(24, true));
    h = p.fontMetrics().height();
    p.setPen(d.resists ? kResists : kFails);
    p.drawText(QRectF(left, top, width, h), Qt::AlignLeft | Qt::AlignVCenter, qs(d.verdict));
    top += h + kGap;

    // The legend at the bottom, in two columns when its texts fit them.
    p.setFont(diagramFont(12));
    const QFontMetricsF legendFm = p.fontMetrics();
    const std::vector<LegendEntry> legend = legendOf(d);
    double widest = 0;
    for (const LegendEntry& e : legend)
        widest = std::max(widest, legendFm.horizontalAdvance(e.text));
    // Two columns need the widest text, its sample and two gaps within half the width: 250 + 30 +
    // 12 = 292 fits half of 600.
    const int columns = widest + kSampleWidth + 2 * kGap <= width / 2 ? 2 : 1;
    // Rounds up: five entries in two columns take (5 + 2 - 1) / 2 = 3 rows, and an empty legend
    // takes none.
    const int rows = int(legend.size() + columns - 1) / columns;
    const double rowHeight = legendFm.height() + 5;
    // Counted up from the bottom margin, so more legend rows shrink the plot, not the heading.
    const double legendTop = area.bottom() - kMargin - rows * rowHeight;

    // Axis titles and grid values around the plot.
    p.setFont(diagramFont(12));
    const double titleHeight = p.fontMetrics().height();
    // Tick values use this smaller font, which stays set through the grid and its values until the
    // axis titles are drawn.
    p.setFont(diagramFont(11));
    const QFontMetricsF tickFm = p.fontMetrics();
    double tickWidth = 0;
    for (const DiagramTick& t : d.n.ticks)
        tickWidth = std::max(tickWidth, tickFm.horizontalAdvance(qs(t.text)));
    double widestM = 0;
    for (const DiagramTick& t : d.m.ticks)
        widestM = std::max(widestM, tickFm.horizontalAdvance(qs(t.text)));
    // The last moment value is centred on the right edge of the plot.
    const double plotBottom = legendTop - kGap - titleHeight - tickFm.height() - 2 * kGap;
    // The left side holds the turned title, whose height becomes its width, and the widest force
    // value; the right side keeps half the widest moment value free.
    const QRectF plot(QPointF(left + titleHeight + kGap + tickWidth + kGap, top + kGap),
                      QPointF(right - std::max(kGap, widestM / 2 + 2), plotBottom));
    const PlotFrame f{plot, d.m, d.n};

    // Grid with its values; a moment value is left out when it would touch
    // the one before.
    p.setPen(QPen(kGrid, 1));
    for (const DiagramTick& t : d.m.ticks)
        p.drawLine(QPointF(f.x(t.value), plot.top()), QPointF(f.x(t.value), plot.bottom()));
    for (const DiagramTick& t : d.n.ticks)
        p.drawLine(QPointF(plot.left(), f.y(t.value)), QPointF(plot.right(), f.y(t.value)));
    p.setPen(kText);
    // Far left of any plot, so the first value is never refused for touching a previous one.
    double lastRight = -1e300;
    const double spacing =
        d.m.ticks.size() > 1 ? plot.width() / double(d.m.ticks.size() - 1) : plot.width();
    const int every = std::max(1, int(std::ceil((widestM + 8) / spacing)));
    for (std::size_t i = 0; i < d.m.ticks.size(); ++i) {
        const DiagramTick& t = d.m.ticks[i];
        const bool atZero = t.value == 0;
        // Zero is kept whatever its index, as it marks the axis, though the overlap test below
        // still applies to it.
        if (!atZero && (i % std::size_t(every)) != 0) continue;
        const QString text = qs(t.text);
        const double w = tickFm.horizontalAdvance(text);
        const QRectF r(f.x(t.value) - w / 2 - 2, plot.bottom() + 3, w + 4, tickFm.height());
        if (r.left() < lastRight) continue;
        p.drawText(r, Qt::AlignCenter, text);
        // Only a value that was drawn moves this limit, with 4 units of air added.
        lastRight = r.right() + 4;
    }
    // The lowest force value sits above the corner, clear of the first moment.
    for (const DiagramTick& t : d.n.ticks) {
        const double y =
            std::min(f.y(t.value) - tickFm.height() / 2, plot.bottom() - tickFm.height() + 2);
        p.drawText(QRectF(plot.left() - kGap - tickWidth, y, tickWidth, tickFm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, qs(t.text));
    }

    p.setFont(diagramFont(12));
    p.drawText(
        QRectF(plot.left(), plot.bottom() + 3 + tickFm.height() + kGap, plot.width(), titleHeight),
        Qt::AlignCenter, qs(d.m.title));
    p.save();
    p.translate(left, plot.center().y());
    // After the quarter turn, local x runs up the page and local y to the right, so the rectangle
    // is centred on the plot's height and starts at the left margin.
    p.rotate(-90);
    p.drawText(QRectF(-plot.height() / 2, 0, plot.height(), titleHeight), Qt::AlignCenter,
               qs(d.n.title));
    p.restore();

    // Axes through the origin and the frame.
    p.setPen(QPen(kAxis, 1.2));
    // An axis is drawn only when zero lies within its range; otherwise the line would fall outside
    // the plot.
    if (d.m.min <= 0 && d.m.max >= 0)
        p.drawLine(QPointF(f.x(0), plot.top()), QPointF(f.x(0), plot.bottom()));
    if (d.n.min <= 0 && d.n.max >= 0)
        p.drawLine(QPointF(plot.left(), f.y(0)), QPointF(plot.right(), f.y(0)));
    p.setPen(QPen(kAxis, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);

    // Curves, then the points over them.
    p.save();
    // Curves, the dotted line and markers are cut at the plot's edge; the restore before the
    // labels lifts this clip.
    p.setClipRect(plot);
    for (const DiagramCurve& c : d.curves) {
        if (c.points.size() < 2) continue;
        QPainterPath path(f.at(c.points.front()));
        for (std::size_t i = 1; i < c.points.size(); ++i) path.lineTo(f.at(c.points[i]));
        p.setPen(curvePen(c.kind));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    // The design point and its capacity lie on one line of constant N.
    const DiagramMarker* design = nullptr;
    const DiagramMarker* capacity = nullptr;
    for (const DiagramMarker& mk : d.markers) {
        // If a kind occurs more than once, the last marker is the one joined by the dotted line.
        if (mk.kind == DiagramMarkKind::DesignPoint) design = &mk;
        if (mk.kind == DiagramMarkKind::CapacityPoint) capacity = &mk;
    }
    if (design && capacity) {
        QPen dotted(kCapacity, 1);
        dotted.setStyle(Qt::DotLine);
        p.setPen(dotted);
        // Starts at zero moment on the design point's force level and ends at the capacity point;
        // without both markers nothing is drawn.
        p.drawLine(QPointF(f.x(0), f.y(design->at.n)), f.at(capacity->at));
    }
    for (const DiagramMarker& mk : d.markers) drawMarker(p, mk.kind, f.at(mk.at));
    p.restore();
    // Labels come last, so their text and leaders lie over the curves and markers.
    drawPointLabels(p, d, f);

    p.setFont(diagramFont(12));
    const double columnWidth = width / columns;
    for (std::size_t i = 0; i < legend.size(); ++i) {
        // Fills row by row: with two columns, entries 0 and 1 share the first row and entry 2
        // starts the second.
        const int row = int(i) / columns, column = int(i) % columns;
        drawLegendEntry(p, legend[i],
                        QPointF(left + column * columnWidth, legendTop + row * rowHeight),
                        columnWidth - kGap, rowHeight);
    }
    p.restore();
}
