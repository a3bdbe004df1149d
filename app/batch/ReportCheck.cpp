#include "app/batch/Report.h"
#include "run/CapacityCheck.h"
#include "run/DesignPoints.h"

#include <QJsonArray>

#include <cmath>

namespace {
// JSON has no infinity: a utilization without bound is written as null.
QJsonValue number(double v) {
    return std::isfinite(v) ? QJsonValue(v) : QJsonValue(QJsonValue::Null);
}

QJsonArray curveOf(const capacity::CapacitySection& section) {
    QJsonArray points;
    for (const capacity::CurvePoint& p : interactionCurvePoints(section))
        points.append(QJsonArray{number(p.n_kgf), number(p.m_kgfcm)});
    return points;
}
} // namespace

// The capacity check of the adopted arrangement, computed from the state as
// the window computes it; null when the run adopted no arrangement.
void reportCheck(QJsonObject& o, const RunContext& r) {
    const CheckState& c = r.s.check;
    if (!c.done) {
        o["check"] = QJsonValue(QJsonValue::Null);
        return;
    }
    QJsonObject k;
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
        k["governing"] = QJsonObject{{"direction", directionKey(g.direction)},
                                     {"md_kgfcm", number(g.md_kgfcm)},
                                     {"utilization", number(g.eta)}};
    } else {
        k["governing"] = QJsonValue(QJsonValue::Null);
    }
    QJsonValue other = QJsonValue::Null;
    for (const DesignPoint& p : v.points) {
        if (p.direction != DesignDirection::Base || !p.checked) continue;
        const OtherDirectionResult& so = r.s.secondOrder.result.other_direction;
        other = QJsonObject{
            {"md_kgfcm", number(p.md_kgfcm)},
            {"mrd_kgfcm", number(p.mrd_kgfcm)},
            {"utilization", number(p.eta)},
            {"lambda", so.lambda ? QJsonValue(*so.lambda) : QJsonValue(QJsonValue::Null)},
            {"second_order", p.source == DesignMomentSource::SecondOrder}};
        break;
    }
    k["other_direction"] = other;
    o["check"] = k;
}
