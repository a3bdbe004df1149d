/*
 * Builds the section that the capacity calculation works on from the design state, and copies the
 * result of the bending plane's governing design point into s.check. The points must already be
 * formed and checked: runCapacityCheck does no checking itself but reads what they hold. A
 * governing index below zero means no point qualifies, and each reader has its own fallback.
 */
#include "run/CapacityCheck.h"

#include "model/Flags.h"
#include "model/Numbers.h"
#include "model/Vocabulary.h"
#include "run/DesignPoints.h"

#include <cmath>

using capacity::CapacitySection;

CapacitySection capacitySectionOf(const DesignState& s) {
    CapacitySection c;
    // Without a steel class there is no steel law: the section stays invalid.
    if (!s.in.choices.Steel) return c;
    c.b_cm = s.in.Base;
    c.h_cm = s.in.Height;
    c.dPrime_cm = s.in.DPrime;
    c.layers = s.in.BarsOnHeight;
    c.barsOnBase = s.in.BarsOnBase;
    c.barArea_cm2 = s.det.BarArea;
    c.sigmaCd_kgfcm2 = s.der.SigmaCd;
    c.fyd_kgfcm2 = s.der.Fyd;
    c.es_kgfcm2 = s.in.Es;
    c.law = s.in.choices.Steel->law;
    return c;
}

CapacitySection theoreticalSectionOf(const DesignState& s) {
    return capacity::withTotalSteelArea(capacitySectionOf(s), s.res.AsRequired);
}

namespace {
bool alongHeight(const DesignPoint& p) {
    return p.direction == DesignDirection::Height;
}
} // namespace

DesignForces designForcesOf(const DesignState& s) {
    const VerdictState& v = s.verdict;
    if (const int g = governingPointOf(v, alongHeight); g >= 0)
        return {v.points[std::size_t(g)].nd_kgf, v.points[std::size_t(g)].md_kgfcm};
    // No governing point along the height: the first one formed in that direction serves, checked
    // or not. Before any exist, Nd and Md of the inputs times γn are used.
    for (const DesignPoint& p : v.points)
        if (p.direction == DesignDirection::Height) return {p.nd_kgf, p.md_kgfcm};
    return {s.der.GammaN * s.in.Nd, s.der.GammaN * s.in.Md};
}

std::vector<capacity::CurvePoint> interactionCurvePoints(const CapacitySection& section) {
    // The buffer is sized for the longest curve because interactionCurve fills it in place; count
    // then cuts it to the points written.
    std::vector<capacity::CurvePoint> points(capacity::kMaxCurvePoints);
    const capacity::CurveResult r = capacity::interactionCurve(section, points);
    points.resize(std::size_t(r.count));
    return points;
}

std::string utilizationText(double eta, NumberStyle num) {
    return std::isfinite(eta) ? formatFixed(eta, 2, num) : std::string("∞");
}

double inUnit(double value, const std::string& unit) {
    const double factor = unitFactor(unit);
    return factor > 0 ? value / factor : value;
}

void runCapacityCheck(RunContext& r) {
    auto& s = r.s;
    CheckState c;
    c.forceUnit = s.in.ForceUnit;
    c.momentUnit = s.in.MomentUnit;
    if (const int g = governingPointOf(s.verdict, alongHeight); g >= 0) {
        const DesignPoint& p = s.verdict.points[std::size_t(g)];
        c.done = true;
        c.mrd_kgfcm = p.mrd_kgfcm;
        c.eta = p.eta;
        c.etaN = p.nd_kgf / p.nrdMax_kgf;
        c.axialCase = p.axialCase;
        c.nrdMax_kgf = p.nrdMax_kgf;
        c.nrdMin_kgf = p.nrdMin_kgf;
    }
    // The whole state is replaced, so without a governing point no figures of an earlier run
    // remain, only the units.
    s.check = std::move(c);
}
