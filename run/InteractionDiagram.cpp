/*
 * Turns the design state of a finished run into an N–M picture holding curves, markers, legends,
 * verdict and axes. The capacity library supplies points in kgf and kgf·cm, and they are converted
 * to the units of the check as they enter the picture. interactionDiagramOf first settles whether
 * there is an adopted curve, then adds curves and markers, and sizes the axes last because their
 * ranges depend on everything collected before. niceAxis knows nothing of sections and serves any
 * pair of limits. The state is read and never changed.
 */
#include "run/InteractionDiagram.h"

#include "capacity/Capacity.h"
#include "capacity/Materials.h"
#include "run/CapacityCheck.h"
#include "run/DesignPoints.h"

#include <algorithm>
#include <cmath>

namespace {
// Room around the data, as a share of its span, so that the labels of the
// end points stay inside the frame.
constexpr double kForcePadding = 0.1;
constexpr double kMomentPadding = 0.12;

int decimalsOfStep(double step) {
    for (int d = 0; d < 6; ++d) {
        const double scaled = step * std::pow(10.0, d);
        if (std::fabs(scaled - std::round(scaled)) < 1e-9 * std::max(1.0, scaled)) return d;
    }
    return 6;
}

// BarDiameter is held in centimetres, hence the factor 10: 1.25 is written as 12.5 mm.
std::string bars(const DesignState& s, NumberStyle num) {
    return std::to_string(s.lay.TotalBars) + " barras de " +
           formatGeneral(s.det.BarDiameter * 10, num) + " mm";
}
} // namespace

// Limits that are not finite fall back to 0 to 1 and reversed ones are swapped, so the logarithm
// below gets a positive span.
DiagramAxis niceAxis(const std::string& title, double low, double high, NumberStyle num) {
    DiagramAxis a;
    a.title = title;
    if (!std::isfinite(low) || !std::isfinite(high)) low = 0, high = 1;
    if (low > high) std::swap(low, high);
    if (!(high > low)) {
        // A single value is opened by a tenth of its size, at least 1 on each side: 5 becomes 4 to
        // 6, and 200 becomes 180 to 220.
        const double pad = std::max(1.0, std::fabs(low) * 0.1);
        low -= pad;
        high += pad;
    }
    // The smallest step of the series that gives at most 8 intervals.
    const double raw = (high - low) / 8;
    // For -50 to 450, raw is 62.5 and magnitude 10. The candidates 10, 20, 25 and 50 are too
    // small, so the step is 100; the ends move out to -100 and 500, which gives seven grid lines.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    // The starting value equals the last candidate, so a step exists even if rounding makes every
    // comparison fail. The slack of 1e-12 keeps a raw step that is a hair above a candidate from
    // jumping to the next one.
    double step = 10 * magnitude;
    for (double f : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (f * magnitude >= raw * (1 - 1e-12)) {
            step = f * magnitude;
            break;
        }
    // An end that falls on a grid line within rounding stays on it.
    const double first = std::floor(low / step + 1e-9);
    const double last = std::ceil(high / step - 1e-9);
    a.min = first * step;
    a.max = last * step;
    const int decimals = decimalsOfStep(step);
    // Each line is computed as a multiple of the step rather than by repeated addition, so
    // rounding does not build up along the axis.
    for (double k = first; k <= last; ++k) {
        const double v = k * step;
        // A negative zero also compares equal to 0 and is replaced, so its label carries no minus
        // sign.
        a.ticks.push_back({v, formatFixed(v == 0 ? 0.0 : v, decimals, num)});
    }
    return a;
}

namespace {
bool alongHeight(const DesignPoint& p) {
    return p.direction == DesignDirection::Height;
}
bool alongBase(const DesignPoint& p) {
    return p.direction == DesignDirection::Base;
}

// The point the N-M diagram of a direction marks: the governing one of those
// bending in that plane alone, or the first of them before the check.
const DesignPoint* pointIn(const DesignState& s, DesignDirection direction) {
    const VerdictState& v = s.verdict;
    const int g = governingPointOf(v, direction == DesignDirection::Base ? alongBase : alongHeight);
    if (g >= 0) return &v.points[std::size_t(g)];
    for (const DesignPoint& p : v.points)
        if (p.direction == direction) return &p;
    return nullptr;
}
} // namespace

std::string governingVerdictText(const DesignState& s, NumberStyle num) {
    const VerdictState& v = s.verdict;
    // The utilization of the plain check serves when no governing point has been chosen; otherwise
    // the governing point replaces it below.
    double eta = s.check.eta;
    std::string where;
    if (v.governing >= 0) {
        const DesignPoint& p = v.points[std::size_t(v.governing)];
        eta = p.eta;
        // With one combination the direction alone names the point.
        if (!s.in.MoreCombinations.empty())
            where =
                " (" + combinationNameOf(s.in, p.combination) + ", " + pointKindText(p.kind) + ")";
        else if (p.direction == DesignDirection::Base)
            where = " (direção da Base)";
        else if (p.direction == DesignDirection::Oblique)
            where = " (flexão oblíqua)";
    }
    std::string text = "η = " + utilizationText(eta, num) + where;
    // The wording follows the figure as printed: 1.004 rounds to 1.00 and reads as a plain pass,
    // while 1.006 rounds to 1.01 and, if still held, gets the remark on precision.
    if (!heldWithinPrecision(eta)) return text + " — a seção não resiste";
    // 1,01 is held within the precision of the zone method.
    if (readNumber(formatFixed(eta, 2, kPoint)) > 1.0)
        return text + " — a seção resiste, dentro da precisão do método";
    return text + " — a seção resiste";
}

InteractionDiagram interactionDiagramOf(const DesignState& s, NumberStyle num,
                                        DesignDirection direction) {
    InteractionDiagram d;
    const bool base = direction == DesignDirection::Base;
    d.title = base ? "Diagrama de interação N–M na direção da Base" : "Diagrama de interação N–M";
    const CheckState& c = s.check;
    const capacity::CapacitySection adopted = sectionInDirection(capacitySectionOf(s), direction);
    const DesignPoint* point = pointIn(s, direction);
    // The height direction relies on the check of the run as a whole, but the Base needs a design
    // point of its own that was checked. A curve for the Base therefore implies a non-null point,
    // which the code further down dereferences without testing again.
    const bool checked = base ? point && point->checked : c.done;
    const std::vector<capacity::CurvePoint> adoptedCurve =
        checked ? interactionCurvePoints(adopted) : std::vector<capacity::CurvePoint>{};
    if (adoptedCurve.empty()) {
        d.message = "O último cálculo não adotou um arranjo de armaduras: não há diagrama de "
                    "interação a mostrar.";
        return d;
    }
    d.available = true;
    const auto force = [&](double kgf) { return inUnit(kgf, c.forceUnit); };
    const auto moment = [&](double kgfcm) { return inUnit(kgfcm, c.momentUnit); };
    const auto forceText = [&](double kgf) {
        return formatFixed(force(kgf), 2, num) + " " + c.forceUnit;
    };
    const auto momentText = [&](double kgfcm) {
        return formatFixed(moment(kgfcm), 2, num) + " " + c.momentUnit;
    };
    // Curve points arrive with named m and n; the picture stores the moment first because it is
    // the horizontal axis.
    const auto toDiagram = [&](const std::vector<capacity::CurvePoint>& curve) {
        std::vector<DiagramPoint> points;
        points.reserve(curve.size());
        for (const auto& p : curve) points.push_back({moment(p.m_kgfcm), force(p.n_kgf)});
        return points;
    };

    d.subtitle = "Seção " + formatGeneral(s.in.Base, num) + " x " +
                 formatGeneral(s.in.Height, num) + " cm, d' = " + formatGeneral(s.in.DPrime, num) +
                 " cm, " + (s.in.choices.Steel ? s.in.choices.Steel->label : "") +
                 ", γn = " + formatFixed(s.der.GammaN, 2, num);
    if (base) d.subtitle += ", flexão em torno do eixo paralelo à Altura";

    // This curve goes in before the adopted one so that it is drawn underneath. When it is empty
    // it is left out along with its legend entry, and the diagram remains available.
    const std::vector<capacity::CurvePoint> theoreticalCurve =
        interactionCurvePoints(sectionInDirection(theoreticalSectionOf(s), direction));
    if (!theoreticalCurve.empty())
        d.curves.push_back({DiagramCurveKind::Theoretical,
                            "Área teórica: As = " + formatFixed(s.res.AsRequired, 2, num) + " cm²",
                            toDiagram(theoreticalCurve)});
    d.curves.push_back({DiagramCurveKind::Adopted,
                        "Arranjo adotado: " + bars(s, num) +
                            ", As,ef = " + formatFixed(s.res.AsEffective, 2, num) + " cm²",
                        toDiagram(adoptedCurve)});

    const capacity::AxialLimits limits = capacity::axialLimits(adopted);
    d.markers.push_back({DiagramMarkKind::PureCompression,
                         {0, force(limits.nrdMax_kgf)},
                         "Compressão pura: NRd,máx = " + forceText(limits.nrdMax_kgf),
                         ""});
    d.markers.push_back({DiagramMarkKind::PureTension,
                         {0, force(limits.nrdMin_kgf)},
                         "Tração pura: NRd,mín = " + forceText(limits.nrdMin_kgf),
                         ""});
    // Balanced failure: the concrete crushes (3.5 per mille at the top) as the
    // deepest layer reaches the yield strain of its steel.
    const capacity::SteelStressLaw law(adopted.law, adopted.fyd_kgfcm2, adopted.es_kgfcm2);
    // The larger of the two layer depths is the deepest layer, even if d' exceeds half the height.
    // With h = 40, d' = 4 and a yield strain of 2.07, the depth is 36 cm and the curvature 5.57 /
    // 36 = 0.1547 per cm, so the strain falls from 3.5 at the top to -2.07 at that layer.
    const double depth_cm = std::max(adopted.h_cm - adopted.dPrime_cm, adopted.dPrime_cm);
    const capacity::Resultant balanced =
        capacity::sectionResultant(adopted, {3.5, (3.5 + law.yieldStrain_permille()) / depth_cm});
    if (std::isfinite(balanced.n_kgf) && std::isfinite(balanced.m_kgfcm))
        d.markers.push_back({DiagramMarkKind::Balanced,
                             {moment(balanced.m_kgfcm), force(balanced.n_kgf)},
                             "Ponto balanceado",
                             ""});
    // The height direction takes its forces and capacity from the run's check. The Base replaces
    // all three values together from its point, so the two markers below describe the same check.
    DesignForces f = designForcesOf(s);
    bool axialCase = c.axialCase;
    double mrd = c.mrd_kgfcm;
    if (base) {
        f = {point->nd_kgf, point->md_kgfcm};
        axialCase = point->axialCase;
        mrd = point->mrd_kgfcm;
    }
    // The capacity on the side of the design point: a negative moment is
    // the mirror image.
    if (!axialCase)
        d.markers.push_back({DiagramMarkKind::CapacityPoint,
                             {moment(std::copysign(mrd, f.md_kgfcm)), force(f.nd_kgf)},
                             "",
                             "Capacidade em γn·Nd: MRd = " + momentText(mrd)});
    // Without a design point the moment is labelled as typed. The γn prefix appears for typed
    // moments alone; moments from another source are written as Md, followed by their origin where
    // one is named.
    const bool typed = !point || point->source == DesignMomentSource::Typed;
    const char* source = !point ? ""
                         : point->source == DesignMomentSource::MinimumMoment
                             ? (base ? " (M1d,mín,b)" : " (M1d,mín)")
                         : point->source == DesignMomentSource::SecondOrder ? " (2ª ordem)"
                                                                            : "";
    d.markers.push_back({DiagramMarkKind::DesignPoint,
                         {moment(f.md_kgfcm), force(f.nd_kgf)},
                         "",
                         "Solicitação: γn·Nd = " + forceText(f.nd_kgf) +
                             (typed ? ", γn·Md = " : ", Md = ") + momentText(f.md_kgfcm) + source});

    const VerdictState& v = s.verdict;
    // The verdict belongs to the governing point of the whole run, which may bend in another
    // direction than the marker drawn here.
    d.resists = v.governing >= 0 ? v.resists : heldWithinPrecision(c.eta);
    d.verdict = governingVerdictText(s, num);

    // Both axes take in every curve and marker, with room for the labels;
    // the moment axis is symmetric, as the curves are.
    double nLow = 0, nHigh = 0, mExtent = 0;
    // The force limits start at 0, so N = 0 stays within the axis even when every point lies on
    // one side of it.
    const auto take = [&](const DiagramPoint& p) {
        nLow = std::min(nLow, p.n);
        nHigh = std::max(nHigh, p.n);
        mExtent = std::max(mExtent, std::fabs(p.m));
    };
    for (const auto& curve : d.curves)
        for (const auto& p : curve.points) take(p);
    for (const auto& mk : d.markers) take(mk.at);
    // For forces from -400 to 2100 the pad is 250. niceAxis then gets -650 to 2350, picks a step
    // of 500 and ends the axis at -1000 and 2500.
    const double nPad = (nHigh - nLow) * kForcePadding;
    d.n = niceAxis("N (" + c.forceUnit + "), compressão positiva", nLow - nPad, nHigh + nPad, num);
    const double mHalf = mExtent * (1 + kMomentPadding);
    d.m = niceAxis("M (" + c.momentUnit + ")", -mHalf, mHalf, num);
    return d;
}
