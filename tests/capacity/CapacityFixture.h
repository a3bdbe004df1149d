#pragma once
// Sections for the capacity tests, and a reference for the interaction curve
// built here from the definitions of the ultimate strain profiles, sampled
// densely and independently of the library's own parametrization.
#include "capacity/Capacity.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace capacity_test {

using namespace capacity;

constexpr double kEs = 2100000;
// fck 25 MPa (250 kgf/cm²), gamma_c 1.4: sigma_cd = 0.85 x 250 / 1.4.
constexpr double kSigmaCd = 0.85 * 250 / 1.4;

inline double fyd(double fyk) {
    return fyk / 1.15;
}

// 20 x 50, d' 4, 2 x 4 bars of 2 cm² (16 mm), CA-50A.
inline CapacitySection column(SteelLaw law = SteelLaw::A, double fyk = 5000) {
    CapacitySection s;
    s.b_cm = 20;
    s.h_cm = 50;
    s.dPrime_cm = 4;
    s.layers = 4;
    s.barsOnBase = 2;
    s.barArea_cm2 = 2;
    s.sigmaCd_kgfcm2 = kSigmaCd;
    s.fyd_kgfcm2 = fyd(fyk);
    s.es_kgfcm2 = kEs;
    s.law = law;
    return s;
}

inline double steelArea(const CapacitySection& s) {
    return barCount(s) * s.barArea_cm2;
}

// The ultimate profiles of the M >= 0 side written from their definitions:
// 10 per mille of tension at the deepest layer (pivot A), 3.5 per mille at the
// top face (pivot B), 2 per mille at 3/7 of the height (pivot C). Each profile
// is given by its strains at the top and the bottom face.
inline std::vector<Resultant> referenceBoundary(const CapacitySection& s, int perDomain = 3000) {
    const double h = s.h_cm;
    const double d = std::max(h - s.dPrime_cm, s.dPrime_cm);
    std::vector<std::pair<double, double>> faces; // (top, bottom)
    const auto throughA = [&](double top) { faces.push_back({top, top - (top + 10) * h / d}); };
    for (int i = 0; i <= perDomain; ++i) throughA(-10 + 13.5 * i / perDomain);
    // Pivot B: neutral axis depth x from 3.5 d / 13.5 to h.
    const double x0 = 3.5 * d / 13.5;
    for (int i = 0; i <= perDomain; ++i) {
        const double x = x0 + (h - x0) * i / perDomain;
        faces.push_back({3.5, 3.5 * (1 - h / x)});
    }
    // Pivot C: bottom from 0 to 2, top by the line through (3h/7, 2).
    for (int i = 0; i <= perDomain; ++i) {
        const double bottom = 2.0 * i / perDomain;
        faces.push_back({2 + (2 - bottom) * 3 / 4, bottom});
    }
    std::vector<Resultant> r;
    for (auto [top, bottom] : faces) r.push_back(sectionResultant(s, {top, (top - bottom) / h}));
    return r;
}

struct Scale {
    double n, m;
};

inline double distanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// Largest scaled distance of any point of `points` from the polyline `line`.
template <class P, class L>
double farthestFrom(const std::vector<P>& points, const std::vector<L>& line, Scale k) {
    double worst = 0;
    for (const auto& p : points) {
        double best = INFINITY;
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
            best = std::min(best,
                            distanceToSegment(p.n_kgf / k.n, p.m_kgfcm / k.m, line[i].n_kgf / k.n,
                                              line[i].m_kgfcm / k.m, line[i + 1].n_kgf / k.n,
                                              line[i + 1].m_kgfcm / k.m));
        worst = std::max(worst, best);
    }
    return worst;
}

inline std::vector<CurvePoint> curveOf(const CapacitySection& s, CurveResult* result = nullptr) {
    std::vector<CurvePoint> buffer(kMaxCurvePoints);
    const CurveResult r = interactionCurve(s, buffer);
    if (result) *result = r;
    buffer.resize(r.count);
    return buffer;
}

} // namespace capacity_test
