#include "app/batch/Report.h"

// The sketch as drawn after the run: layout, scale, how many lines and
// circles, and every visible label with its caption and position (twips).
void reportSketch(JsonObject& o, const RunContext& r) {
    const DrawingState& d = r.s.drw;
    JsonObject k;
    k["layout"] = d.SketchLayout;
    k["scale"] = d.DrawScale;
    k["scale_text"] = d.sketch.scaleText;
    k["lines"] = int(d.sketch.lines.size());
    k["circles"] = int(d.sketch.circles.size());
    JsonArray labels;
    for (int i = 0; i < kSketchLabels; ++i) {
        const SketchLabel& l = d.sketch.labels[i];
        if (!l.visible) continue;
        JsonObject e;
        e["index"] = i;
        e["caption"] = l.caption;
        e["left"] = l.left;
        e["top"] = l.top;
        labels.append(e);
    }
    k["labels"] = labels;
    o["sketch"] = k;
}
