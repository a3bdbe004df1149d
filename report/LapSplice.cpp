#include "report/LapSplice.h"

#include "model/PortableMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

BarSurface barSurfaceOf(const char* steelLabel) {
    if (!steelLabel) return BarSurface::Smooth;
    if (std::strstr(steelLabel, "CA-50")) return BarSurface::Ribbed;
    if (std::strstr(steelLabel, "CA-60")) return BarSurface::Indented;
    return BarSurface::Smooth;
}

namespace {
double eta1Of(BarSurface s) {
    switch (s) {
    case BarSurface::Smooth:
        return 1.0;
    case BarSurface::Indented:
        return 1.4;
    case BarSurface::Ribbed:
        return 2.25;
    }
    return 1.0;
}

// A lap is laid out in whole centimetres, never shorter than computed; the
// guard keeps 77,000000001 from becoming 78.
double roundUp_cm(double length_cm) {
    return std::ceil(length_cm - 1e-9);
}
} // namespace

LapSplice lapSplice(const LapInputs& in) {
    LapSplice l;
    const double phi_cm = in.diameter_mm / 10;
    if (in.diameter_mm > kLargestLappedBar_mm) {
        l.kind = LapKind::Mechanical;
        l.item = "9.5.2.1";
        return l;
    }
    // Bond strength (9.3.2.1): η2 = 1 (good bond, a vertical bar), η3 = 1
    // (φ < 32 mm; at 32 mm (132 − φ)/100 is 1 as well).
    l.eta1 = eta1Of(in.surface);
    l.fctd_MPa = in.gammaC > 0 ? 0.21 * portableCbrt(in.fck_MPa * in.fck_MPa) / in.gammaC : 0;
    l.fbd_MPa = l.eta1 * 1.0 * 1.0 * l.fctd_MPa;
    l.fyd_MPa = in.gammaS > 0 ? in.fyk_MPa / in.gammaS : 0;
    // Basic anchorage length (9.4.2.4).
    l.lb_cm = phi_cm / 4 * (l.fyd_MPa / l.fbd_MPa);
    if (!(l.fbd_MPa > 0) || !(l.fyd_MPa > 0) || !std::isfinite(l.lb_cm) || !(phi_cm > 0)) {
        l = LapSplice{};
        return l;
    }
    // Required anchorage length (9.4.2.5): the steel placed beyond the
    // steel required shortens it, never under its minimum.
    const double ratio =
        in.asEff_cm2 > 0 ? std::clamp(in.asCalc_cm2 / in.asEff_cm2, 0.0, 1.0) : 1.0;
    l.lbNecMin_cm = std::max({0.3 * l.lb_cm, 10 * phi_cm, 10.0});
    l.lbNec_cm = std::max(l.lb_cm * ratio, l.lbNecMin_cm);
    if (in.allCompressed) {
        l.kind = LapKind::Compression;
        l.item = "9.5.2.3";
        l.l0Min_cm = std::max({0.6 * l.lb_cm, 15 * phi_cm, 20.0});
        l.l0Exact_cm = std::max(l.lbNec_cm, l.l0Min_cm);
    } else {
        l.kind = LapKind::Tension;
        l.item = "9.5.2.2.1";
        l.alpha0t = 2.0;
        l.l0Min_cm = std::max({0.3 * l.alpha0t * l.lb_cm, 15 * phi_cm, 20.0});
        l.l0Exact_cm = std::max(l.alpha0t * l.lbNec_cm, l.l0Min_cm);
    }
    l.length_cm = roundUp_cm(l.l0Exact_cm);
    return l;
}
