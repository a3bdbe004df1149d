// Resultants of a linear strain profile over the rectangular section, and the
// section's axial limits.
#include "capacity/SectionIntegral.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace capacity {

namespace {
bool finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}
} // namespace

double barCount(const CapacitySection& s) {
    return 2 * s.barsOnBase + 2 * (s.layers - 2);
}

CapacitySection withTotalSteelArea(CapacitySection s, double as_cm2) {
    const double bars = barCount(s);
    s.barArea_cm2 = bars > 0 ? as_cm2 / bars : 0;
    return s;
}

bool isValidSection(const CapacitySection& s) {
    if (!finite({s.b_cm, s.h_cm, s.dPrime_cm, s.barsOnBase, s.barArea_cm2, s.sigmaCd_kgfcm2,
                 s.fyd_kgfcm2, s.es_kgfcm2}))
        return false;
    if (!(s.b_cm > 0 && s.h_cm > 0 && s.sigmaCd_kgfcm2 > 0 && s.fyd_kgfcm2 > 0 && s.es_kgfcm2 > 0))
        return false;
    if (!(s.dPrime_cm >= 0 && s.dPrime_cm < s.h_cm)) return false;
    if (s.layers < 2 || s.layers > kMaxCapacityLayers) return false;
    if (s.barsOnBase < 0 || s.barArea_cm2 < 0) return false;
    // No stress exceeds sigma_cd or fyd, so |N| stays below the force below
    // and |M| below half of it times h: both must fit in a double.
    const double steel_cm2 = barCount(s) * s.barArea_cm2;
    const double force_kgf = s.b_cm * s.h_cm * s.sigmaCd_kgfcm2 + steel_cm2 * s.fyd_kgfcm2;
    return std::isfinite(force_kgf * s.h_cm);
}

namespace detail {

SectionIntegral::SectionIntegral(const CapacitySection& s)
    : b_(s.b_cm), h_(s.h_cm), dPrime_(s.dPrime_cm), sigmaCd_(s.sigmaCd_kgfcm2),
      barArea_(s.barArea_cm2), barsOnBase_(s.barsOnBase), layers_(s.layers),
      spacing_cm_(s.layers > 1 ? (s.h_cm - 2 * s.dPrime_cm) / (s.layers - 1) : 0),
      deepest_(std::max(s.h_cm - s.dPrime_cm, s.dPrime_cm)),
      steel_(s.law, s.fyd_kgfcm2, s.es_kgfcm2) {}

Resultant SectionIntegral::operator()(double top, double slope) const {
    const double half = h_ / 2;

    // Concrete: cut the height where the strain passes 0 and 2 per mille. On
    // each piece the stress is nil, constant, or a parabola in the depth; the
    // two-point Gauss rule integrates the parabola and its first moment (a
    // cubic) exactly.
    double cuts[4] = {0, 0, 0, 0};
    int nCuts = 1;
    if (slope != 0) {
        for (double e : {0.0, 2.0}) {
            const double y = (top - e) / slope;
            if (y > 0 && y < h_) cuts[nCuts++] = y;
        }
        if (nCuts == 3 && cuts[1] > cuts[2]) std::swap(cuts[1], cuts[2]);
    }
    cuts[nCuts++] = h_;
    double n = 0, m = 0;
    constexpr double kGauss = 0.57735026918962576451; // 1/sqrt(3)
    for (int k = 0; k + 1 < nCuts; ++k) {
        const double y0 = cuts[k], y1 = cuts[k + 1];
        if (!(y1 > y0)) continue;
        const double mid = (y0 + y1) / 2, halfLength = (y1 - y0) / 2;
        const double strainMid = top - slope * mid;
        if (strainMid <= 0) continue;
        if (strainMid >= 2) {
            const double f = sigmaCd_ * b_ * (y1 - y0);
            n += f;
            m += f * (half - mid);
            continue;
        }
        for (double g : {-kGauss, kGauss}) {
            const double y = mid + g * halfLength;
            const double f = concreteStress(sigmaCd_, top - slope * y) * b_ * halfLength;
            n += f;
            m += f * (half - y);
        }
    }

    // Bars, layer by layer from the one at h - d'.
    double ns = 0, ms = 0;
    for (int i = 0; i < layers_; ++i) {
        const double y = (h_ - dPrime_) - i * spacing_cm_;
        const double bars = (i == 0 || i == layers_ - 1) ? barsOnBase_ : 2;
        const double f = bars * steel_.stress(top - slope * y);
        ns += f;
        ms += f * (half - y);
    }
    return {n + barArea_ * ns, m + barArea_ * ms};
}

} // namespace detail

Resultant sectionResultant(const CapacitySection& s, StrainProfile p) {
    if (!isValidSection(s) || !std::isfinite(p.top_permille) ||
        !std::isfinite(p.slope_permillePerCm))
        return {};
    const Resultant r = detail::SectionIntegral(s)(p.top_permille, p.slope_permillePerCm);
    if (!std::isfinite(r.n_kgf) || !std::isfinite(r.m_kgfcm)) return {};
    return r;
}

AxialLimits axialLimits(const CapacitySection& s) {
    if (!isValidSection(s)) return {};
    const detail::SectionIntegral section(s);
    // Uniform strains: the moment vanishes by symmetry.
    return {section(2, 0).n_kgf, section(-10, 0).n_kgf};
}

} // namespace capacity
