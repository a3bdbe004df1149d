/*
 * Draws the program icon separately at five pixel sizes, each on a transparent ground, and bundles
 * them into one QIcon.
 */
#include "ui/WindowIcon.h"

#include "ui/paint/ProgramIcon.h"

#include <QPainter>
#include <QPixmap>

QIcon drawWindowIcon() {
    QIcon icon;
    for (int s : {16, 24, 32, 48, 64}) {
        QPixmap pm(s, s);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paintProgramIcon(p, s);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}
