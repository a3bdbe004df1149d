/*
 * Builds the Mx–My picture of a section at one axial force, reusing the picture type of the N–M
 * diagram. momentDiagramOfRun gathers the section, units and design points from the state and
 * hands them to momentDiagramOf, which computes the curve, the utilizations, the governing point
 * and the axes. Since the picture type is shared, the n fields and the n axis hold the moment Mh
 * here, not a force.
 */
#include "run/MomentDiagram.h"

#include "capacity/Oblique.h"
#include "run/CapacityCheck.h"
#include "run/DesignPoints.h"

#include <algorithm>
#include <cmath>

namespace {
// Room around the curve for the labels of its points.
constexpr double kMomentPadding = 0.12;
} // namespace

MomentDiagram momentDiagramOf(const MomentDiagramInput& in, NumberStyle num) {
    MomentDiagram out;
    InteractionDiagram& d = out.picture;
    const auto force = [&](double kgf) { return inUnit(kgf, in.forceUnit); };
    const auto moment = [&](double kgfcm) { return inUnit(kgfcm, in.momentUnit); };
    const std::string at = formatFixed(force(in.nd_kgf), 2, num) + " " + in.forceUnit;
    d.title = "Diagrama de interação Mx–My em γn·Nd = " + at;
    d.subtitle = in.subtitle;

    // momentCurve writes into a buffer of the largest size, which is then cut to the count it
    // returns; a count of zero means there is no curve to draw.
    std::vector<capacity::MomentPoint> curve(capacity::kMaxMomentCurvePoints);
    curve.resize(std::size_t(capacity::momentCurve(in.section, in.nd_kgf, curve).count));
    // Utilizations are computed before the test for an empty curve, so the caller's table gets one
    // per point, in input order, even when the picture is unavailable.
    for (const MomentDiagramPoint& p : in.points)
        out.eta.push_back(
            capacity::biaxialUtilization(in.section, in.nd_kgf, p.mh_kgfcm, p.mb_kgfcm).eta);
    if (curve.empty()) {
        d.message = "A seção adotada não resiste à força normal γn·Nd = " + at +
                    ": não há momento resistente a mostrar.";
        // Without a curve the utilizations are not compared; the first point is simply named as
        // governing.
        if (!out.eta.empty()) out.governing = 0;
        return out;
    }
    d.available = true;
    DiagramCurve c{DiagramCurveKind::Adopted, "Arranjo adotado em γn·Nd = " + at, {}};
    c.points.reserve(curve.size());
    double extent = 0;
    for (const auto& p : curve) {
        c.points.push_back({moment(p.mb_kgfcm), moment(p.mh_kgfcm)});
        extent = std::max({extent, std::fabs(c.points.back().m), std::fabs(c.points.back().n)});
    }
    d.curves.push_back(std::move(c));

    // The strict comparison keeps the first of equal values: 0.84, 0.97, 0.97 selects index 1. The
    // test for a negative index comes first, so eta is never read at -1.
    for (std::size_t i = 0; i < in.points.size(); ++i)
        if (out.governing < 0 || out.eta[i] > out.eta[std::size_t(out.governing)])
            out.governing = int(i);
    for (std::size_t i = 0; i < in.points.size(); ++i) {
        const MomentDiagramPoint& p = in.points[i];
        DiagramMarker mk{
            DiagramMarkKind::DesignPoint, {moment(p.mb_kgfcm), moment(p.mh_kgfcm)}, p.label, ""};
        if (int(i) == out.governing)
            mk.legend = "Governa: " + p.label + " (η = " + utilizationText(out.eta[i], num) + ")";
        // Points outside the curve widen the range too, so a section that fails still shows its
        // design point inside the frame.
        extent = std::max({extent, std::fabs(mk.at.m), std::fabs(mk.at.n)});
        d.markers.push_back(std::move(mk));
    }
    // With no points given, governing stays -1 and the verdict empty, while the curve is still
    // drawn.
    if (out.governing >= 0) {
        const double eta = out.eta[std::size_t(out.governing)];
        d.resists = heldWithinPrecision(eta);
        d.verdict = "η = " + utilizationText(eta, num) + " (" +
                    in.points[std::size_t(out.governing)].label + ")" +
                    (d.resists ? " — a seção resiste" : " — a seção não resiste");
    }
    // The same range on both axes, centred on the origin like the curve.
    const double half = extent * (1 + kMomentPadding);
    d.m = niceAxis("Mb (" + in.momentUnit + "), na direção da Base", -half, half, num);
    d.n = niceAxis("Mh (" + in.momentUnit + "), na direção da Altura", -half, half, num);
    return out;
}

namespace {
// The point in a few words, for a label beside it.
const char* shortKindText(DesignPointKind kind) {
    switch (kind) {
    case DesignPointKind::MinimumHeight:
        return "1ª ordem, Altura";
    case DesignPointKind::MinimumBase:
        return "1ª ordem, Base";
    case DesignPointKind::Oblique:
        return "oblíqua";
    case DesignPointKind::SecondOrderHeight:
        return "2ª ordem, Altura";
    case DesignPointKind::SecondOrderBase:
        return "2ª ordem, Base";
    }
    return "";
}
} // namespace

MomentDiagram momentDiagramOfRun(const DesignState& s, NumberStyle num) {
    const VerdictState& v = s.verdict;
    // This guard must come before the points are indexed by v.governing below.
    if (v.governing < 0 || !s.check.done) {
        MomentDiagram out;
        out.picture.title = "Diagrama de interação Mx–My";
        out.picture.message = "O último cálculo não adotou um arranjo de armaduras: não há "
                              "diagrama de interação a mostrar.";
        return out;
    }
    MomentDiagramInput in;
    in.section = capacitySectionOf(s);
    in.nd_kgf = v.points[std::size_t(v.governing)].nd_kgf;
    in.forceUnit = s.check.forceUnit;
    in.momentUnit = s.check.momentUnit;
    in.subtitle = "Seção " + formatGeneral(s.in.Base, num) + " x " +
                  formatGeneral(s.in.Height, num) + " cm, " + std::to_string(s.lay.TotalBars) +
                  " barras de " + formatGeneral(s.det.BarDiameter * 10, num) +
                  " mm, d' = " + formatGeneral(s.in.DPrime, num) + " cm";
    // The tolerance is relative, with a floor of 1e-9 kgf: at 200000 kgf, forces within 0.0002 kgf
    // count as equal.
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(in.nd_kgf));
    for (const DesignPoint& p : v.points) {
        // A point at another axial force belongs to a different moment curve and cannot be judged
        // against this one. Because points are skipped, the governing index of the result counts
        // within in.points and is not an index into v.points.
        if (!p.checked || std::fabs(p.nd_kgf - in.nd_kgf) > tolerance) continue;
        in.points.push_back({combinationNameOf(s.in, p.combination) + ": " + shortKindText(p.kind),
                             p.mh_kgfcm, p.mb_kgfcm});
    }
    return momentDiagramOf(in, num);
}
