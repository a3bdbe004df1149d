#include "ui/paint/ProgramIcon.h"

#include <QPainter>

#include <algorithm>

void paintProgramIcon(QPainter& p, double size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double u = size / 32.0;
    // Concrete section, taller than wide, as the column of the program.
    const QRectF section(7 * u, 2 * u, 18 * u, 28 * u);
    p.setPen(QPen(Qt::black, std::max(1.0, u)));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(section);
    // Stirrup.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 160), std::max(1.0, u)));
    p.drawRect(section.adjusted(3 * u, 3 * u, -3 * u, -3 * u));
    // Bars: two on the base faces, four on the height faces.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 0, 0));
    const double r = 1.8 * u;
    const double x0 = 12 * u, x1 = 20 * u;
    for (int i = 0; i < 4; ++i) {
        const double y = 7 * u + i * (18 * u / 3);
        p.drawEllipse(QPointF(x0, y), r, r);
        p.drawEllipse(QPointF(x1, y), r, r);
    }
    p.restore();
}
