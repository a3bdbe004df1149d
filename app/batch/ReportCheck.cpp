#include "app/batch/Report.h"
#include "run/CapacityCheck.h"
#include "run/DesignPoints.h"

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
    // The verdict: the point of largest utilization, and the direction of
    // the base with its slenderness when the second-order check gave it.
    const VerdictState& v = r.s.verdict;
    if (v.governing >= 0) {
        const DesignPoint& g = v.points[std::size_t(v.governing)];
        JsonObject governing;
        governing["direction"] = directionKey(g.direction);
        governing["md_kgfcm"] = number(g.md_kgfcm);
        governing["utilization"] = number(g.eta);
        k["governing"] = governing;
    } else {
        k["governing"] = JsonValue(JsonValue::Null);
    }
    JsonValue other(JsonValue::Null);
    for (const DesignPoint& p : v.points) {
        if (p.direction != DesignDirection::Base || !p.checked) continue;
        const OtherDirectionResult& so = r.s.secondOrder.result.other_direction;
        JsonObject e;
        e["md_kgfcm"] = number(p.md_kgfcm);
        e["mrd_kgfcm"] = number(p.mrd_kgfcm);
        e["utilization"] = number(p.eta);
        e["lambda"] = so.lambda ? JsonValue(*so.lambda) : JsonValue(JsonValue::Null);
        e["second_order"] = p.source == DesignMomentSource::SecondOrder;
        other = e;
        break;
    }
    k["other_direction"] = other;
    o["check"] = k;
}
