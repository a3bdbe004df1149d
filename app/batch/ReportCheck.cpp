#include "app/batch/Report.h"
#include "run/CapacityCheck.h"

#include <cmath>

namespace {
// JSON has no infinity: a utilization without bound is written as null.
JsonValue number(double v) {
    return std::isfinite(v) ? JsonValue(v) : JsonValue(JsonValue::Null);
}

JsonArray curveOf(const capacity::CapacitySection& section) {
    JsonArray points;
    for (const capacity::CurvePoint& p : interactionCurvePoints(section))
        points.append(JsonArray{number(p.n_kgf), number(p.m_kgfcm)});
    return points;
}
} // namespace

// The capacity check of the adopted arrangement, computed from the state as
// the window computes it; null when the run adopted no arrangement.
void reportCheck(JsonObject& o, const RunContext& r) {
    const CheckState& c = r.s.check;
    if (!c.done) {
        o["check"] = JsonValue(JsonValue::Null);
        return;
    }
    JsonObject k;
    k["mrd_kgfcm"] = number(c.mrd_kgfcm);
    k["utilization"] = number(c.eta);
    k["axial_ratio_case"] = c.axialCase;
    k["nrd_max_kgf"] = number(c.nrdMax_kgf);
    k["nrd_min_kgf"] = number(c.nrdMin_kgf);
    k["curve"] = curveOf(capacitySectionOf(r.s));
    k["theoretical_curve"] = curveOf(theoreticalSectionOf(r.s));
    k["notice"] = c.notice.empty() ? JsonValue(JsonValue::Null) : JsonValue(c.notice);
    o["check"] = k;
}
