#include "app/batch/Report.h"
#include "capacity/Oblique.h"
#include "model/PortableMath.h"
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

JsonValue utilizationOf(const DesignPoint& p) {
    return p.checked ? number(p.eta) : JsonValue(JsonValue::Null);
}

// Every load combination in table order, with its design points (forces
// with γn) and their utilization on the adopted arrangement, and the
// governing point.
void reportCombinations(JsonObject& o, const RunContext& r) {
    const Inputs& in = r.s.in;
    const VerdictState& v = r.s.verdict;
    JsonArray rows;
    const auto row = [&](int index, const std::string& name, double nd, double mh, double mb) {
        JsonArray points;
        const DesignPoint* worst = nullptr;
        for (const DesignPoint& p : v.points) {
            if (p.combination != index) continue;
            JsonObject e;
            e["kind"] = pointKindKey(p.kind);
            e["nd_kgf"] = number(p.nd_kgf);
            e["mh_kgfcm"] = number(p.mh_kgfcm);
            e["mb_kgfcm"] = number(p.mb_kgfcm);
            e["utilization"] = utilizationOf(p);
            points.append(e);
            if (p.checked && (!worst || p.eta > worst->eta)) worst = &p;
        }
        JsonObject e;
        e["name"] = name;
        e["nd_kgf"] = number(nd);
        e["mh_kgfcm"] = number(mh);
        e["md_base_kgfcm"] = number(mb);
        e["utilization"] = worst ? number(worst->eta) : JsonValue(JsonValue::Null);
        e["points"] = points;
        rows.append(e);
    };
    row(0, in.FirstCombinationName, in.Nd, in.Md, in.MdBase);
    for (std::size_t i = 0; i < in.MoreCombinations.size(); ++i) {
        const LoadCombination& c = in.MoreCombinations[i];
        row(int(i) + 1, c.Name, c.Nd, c.Mh, c.Mb);
    }
    o["combinations"] = rows;
    if (v.governing >= 0) {
        const DesignPoint& g = v.points[std::size_t(v.governing)];
        JsonObject e;
        e["combination"] = combinationNameOf(in, g.combination);
        e["kind"] = pointKindKey(g.kind);
        e["utilization"] = number(g.eta);
        o["governing"] = e;
    } else {
        o["governing"] = JsonValue(JsonValue::Null);
    }
}

// The points that read the direction of the Base: its first-order point and
// its second-order one (oblique where the height has a moment too).
bool readsTheBase(const DesignPoint& p) {
    return p.kind == DesignPointKind::MinimumBase || p.kind == DesignPointKind::SecondOrderBase;
}

// The Mx-My curve of the adopted arrangement at the governing point's axial
// force: [[mh, mb], ...].
JsonValue momentCurveOf(const RunContext& r) {
    const VerdictState& v = r.s.verdict;
    if (v.governing < 0) return JsonValue(JsonValue::Null);
    std::vector<capacity::MomentPoint> curve(capacity::kMaxMomentCurvePoints);
    curve.resize(std::size_t(capacity::momentCurve(capacitySectionOf(r.s),
                                                   v.points[std::size_t(v.governing)].nd_kgf, curve)
                                 .count));
    JsonArray points;
    for (const capacity::MomentPoint& p : curve)
        points.append(JsonArray{number(p.mh_kgfcm), number(p.mb_kgfcm)});
    return points;
}
} // namespace

// The capacity check of the adopted arrangement, computed from the state as
// the window computes it; null when the run adopted no arrangement.
void reportCheck(JsonObject& o, const RunContext& r) {
    reportCombinations(o, r);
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
    if (const int b = governingPointOf(v, readsTheBase); b >= 0) {
        const DesignPoint& p = v.points[std::size_t(b)];
        const OtherDirectionResult& so = r.s.secondOrder.result.other_direction;
        // Of an oblique point, the Base's share of the moment it carries
        // along its ray (the ray is the point's own direction).
        const double length = portableHypot(p.mh_kgfcm, p.mb_kgfcm);
        const double mrd = p.direction == DesignDirection::Oblique && length > 0
                               ? p.mrd_kgfcm * std::fabs(p.mb_kgfcm) / length
                               : p.mrd_kgfcm;
        JsonObject e;
        e["md_kgfcm"] = number(p.mb_kgfcm);
        e["mrd_kgfcm"] = number(mrd);
        e["utilization"] = number(p.eta);
        e["lambda"] = so.lambda ? JsonValue(*so.lambda) : JsonValue(JsonValue::Null);
        e["second_order"] = p.source == DesignMomentSource::SecondOrder;
        other = e;
    }
    k["other_direction"] = other;
    k["mm_curve"] = momentCurveOf(r);
    o["check"] = k;
}
