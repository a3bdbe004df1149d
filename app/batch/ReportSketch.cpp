#include "app/batch/Report.h"

#include <QJsonArray>

// The sketch as drawn after the run: layout, scale, how many lines and
// circles, and every visible label with its caption and position (twips).
void reportSketch(QJsonObject& o, const RunContext& r) {
    const DrawingState& d = r.s.drw;
    QJsonObject k;
    k["layout"] = QString::fromStdString(d.SketchLayout);
    k["scale"] = d.DrawScale;
    k["scale_text"] = QString::fromStdString(d.sketch.scaleText);
    k["lines"] = int(d.sketch.lines.size());
    k["circles"] = int(d.sketch.circles.size());
    QJsonArray labels;
    for (int i = 0; i < kSketchLabels; ++i) {
        const SketchLabel& l = d.sketch.labels[i];
        if (!l.visible) continue;
        QJsonObject e;
        e["index"] = i;
        e["caption"] = QString::fromStdString(l.caption);
        e["left"] = l.left;
        e["top"] = l.top;
        labels.append(e);
    }
    k["labels"] = labels;
    o["sketch"] = k;
}
