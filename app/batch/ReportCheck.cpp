#include "app/batch/Report.h"
#include "capacity/Oblique.h"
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

QJsonValue utilizationOf(const DesignPoint& p) {
    return p.checked ? number(p.eta) : QJsonValue(QJsonValue::Null);
}

// Every load combination in table order, with its design points (forces
// with γn) and their utilization on the adopted arrangement, and the
// governing point.
void reportCombinations(QJsonObject& o, const RunContext& r) {
    const Inputs& in = r.s.in;
    const VerdictState& v = r.s.verdict;
    QJsonArray rows;
    const auto row = [&](int index, const std::string& name, double nd, double mh, double mb) {
        QJsonArray points;
        const DesignPoint* worst = nullptr;
        for (const DesignPoint& p : v.points) {
            if (p.combination != index) continue;
            points.append(QJsonObject{{"kind", pointKindKey(p.kind)},
                                      {"nd_kgf", number(p.nd_kgf)},
                                      {"mh_kgfcm", number(p.mh_kgfcm)},
                                      {"mb_kgfcm", number(p.mb_kgfcm)},
                                      {"utilization", utilizationOf(p)}});
            if (p.checked && (!worst || p.eta > worst->eta)) worst = &p;
        }
        rows.append(QJsonObject{{"name", QString::fromStdString(name)},
                                {"nd_kgf", number(nd)},
                                {"mh_kgfcm", number(mh)},
                                {"md_base_kgfcm", number(mb)},
                                {"utilization", worst ? number(worst->eta) : QJsonValue::Null},
                                {"points", points}});
    };
    row(0, in.FirstCombinationName, in.Nd, in.Md, in.MdBase);
    for (std::size_t i = 0; i < in.MoreCombinations.size(); ++i) {
        const LoadCombination& c = in.MoreCombinations[i];
        row(int(i) + 1, c.Name, c.Nd, c.Mh, c.Mb);
    }
    o["combinations"] = rows;
    if (v.governing >= 0) {
        const DesignPoint& g = v.points[std::size_t(v.governing)];
        o["governing"] = QJsonObject{
            {"combination", QString::fromStdString(combinationNameOf(in, g.combination))},
            {"kind", pointKindKey(g.kind)},
            {"utilization", number(g.eta)}};
    } else {
        o["governing"] = QJsonValue(QJsonValue::Null);
    }
}

// The points that read the direction of the Base: its first-order point and
// its second-order one (oblique where the height has a moment too).
bool readsTheBase(const DesignPoint& p) {
    return p.kind == DesignPointKind::MinimumBase || p.kind == DesignPointKind::SecondOrderBase;
}

// The Mx-My curve of the adopted arrangement at the governing point's axial
// force: [[mh, mb], ...].
QJsonValue momentCurveOf(const RunContext& r) {
    const VerdictState& v = r.s.verdict;
    if (v.governing < 0) return QJsonValue::Null;
    std::vector<capacity::MomentPoint> curve(capacity::kMaxMomentCurvePoints);
    curve.resize(std::size_t(capacity::momentCurve(capacitySectionOf(r.s),
                                                   v.points[std::size_t(v.governing)].nd_kgf, curve)
                                 .count));
    QJsonArray points;
    for (const capacity::MomentPoint& p : curve)
        points.append(QJsonArray{number(p.mh_kgfcm), number(p.mb_kgfcm)});
    return points;
}
} // namespace

// The capacity check of the adopted arrangement, computed from the state as
// the window computes it; null when the run adopted no arrangement.
void reportCheck(QJsonObject& o, const RunContext& r) {
    reportCombinations(o, r);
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
    if (const int b = governingPointOf(v, readsTheBase); b >= 0) {
        const DesignPoint& p = v.points[std::size_t(b)];
        const OtherDirectionResult& so = r.s.secondOrder.result.other_direction;
        // Of an oblique point, the Base's share of the moment it carries
        // along its ray (the ray is the point's own direction).
        const double length = std::hypot(p.mh_kgfcm, p.mb_kgfcm);
        const double mrd = p.direction == DesignDirection::Oblique && length > 0
                               ? p.mrd_kgfcm * std::fabs(p.mb_kgfcm) / length
                               : p.mrd_kgfcm;
        other = QJsonObject{
            {"md_kgfcm", number(p.mb_kgfcm)},
            {"mrd_kgfcm", number(mrd)},
            {"utilization", number(p.eta)},
            {"lambda", so.lambda ? QJsonValue(*so.lambda) : QJsonValue(QJsonValue::Null)},
            {"second_order", p.source == DesignMomentSource::SecondOrder}};
    }
    k["other_direction"] = other;
    k["mm_curve"] = momentCurveOf(r);
    o["check"] = k;
}
