#include "ui/ColumnPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace {
constexpr double kWidth = 341, kHeight = 397;

// Isometric column: front face (base side) and right face (height side).
const QPointF frontTL(105, 110), frontTR(195, 110), frontBR(195, 360), frontBL(105, 360);
const QPointF kDepth(60, -45); // the height direction drawn back and to the right
const QPointF topCentre = (frontTL + frontTR) / 2 + kDepth / 2;

void arrowHead(QPainter& p, QPointF tip, QPointF from, double size = 9) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len == 0) return;
    const QPointF u = d / len, n(-u.y(), u.x());
    const QPolygonF head{tip, tip - u * size + n * size * 0.45, tip - u * size - n * size * 0.45};
    p.setBrush(Qt::black);
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

void dimension(QPainter& p, QPointF a, QPointF b, QPointF offset, const QString& text,
               QPointF textAt) {
    p.setPen(QPen(Qt::black, 1));
    // Extension lines from the edge, the dimension line with arrows at both ends.
    p.drawLine(a + offset * 0.2, a + offset * 1.2);
    p.drawLine(b + offset * 0.2, b + offset * 1.2);
    const QPointF da = a + offset, db = b + offset;
    p.drawLine(da, db);
    arrowHead(p, da, db, 7);
    arrowHead(p, db, da, 7);
    p.drawText(textAt, text);
}
} // namespace

ColumnPicture::ColumnPicture(QWidget* parent) : QWidget(parent) {}

void ColumnPicture::paintColumn(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::white);
    const QPen outline(Qt::black, 1.2);

    const QPolygonF front{frontTL, frontTR, frontBR, frontBL};
    const QPolygonF side{frontTR, frontTR + kDepth, frontBR + kDepth, frontBR};
    const QPolygonF top{frontTL, frontTR, frontTR + kDepth, frontTL + kDepth};
    p.setPen(outline);
    p.setBrush(QColor(200, 200, 200));
    p.drawPolygon(front);
    p.setBrush(QColor(170, 170, 170));
    p.drawPolygon(side);
    p.setBrush(QColor(225, 225, 225));
    p.drawPolygon(top);
    p.setBrush(Qt::NoBrush);

    QFont f = p.font();
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);

    // Nd: pressing down onto the centre of the top face.
    const QPointF ndFrom = topCentre - QPointF(0, 85);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(ndFrom, topCentre - QPointF(0, 2));
    arrowHead(p, topCentre, ndFrom, 12);
    p.drawText(ndFrom + QPointF(8, 18), "Nd");

    // Md: moment vector with a double head, along the top face's centre line
    // parallel to the base side.
    const QPointF mdFrom = topCentre - QPointF(95, 0), mdTip = topCentre + QPointF(110, 0);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine));
    p.drawLine(mdFrom, mdTip);
    arrowHead(p, mdTip, mdFrom, 12);
    arrowHead(p, mdTip - QPointF(11, 0), mdFrom, 12);
    p.drawText(mdTip + QPointF(-8, -10), "Md");

    // Dimension lines: Base along the front bottom edge, Altura along the
    // side bottom edge.
    f.setBold(false);
    f.setPixelSize(13);
    p.setFont(f);
    dimension(p, frontBL, frontBR, QPointF(0, 20), "Base", QPointF(130, 395));
    dimension(p, frontBR, frontBR + kDepth, QPointF(18, 14), "Altura", QPointF(262, 350));
    p.restore();
}

void ColumnPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const double k = std::min(width() / kWidth, height() / kHeight);
    p.translate((width() - kWidth * k) / 2, (height() - kHeight * k) / 2);
    p.scale(k, k);
    paintColumn(p);
}
