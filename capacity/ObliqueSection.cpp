// The section read in the direction of the base, the validity of a section
// for oblique bending, the directions of the neutral axis and the resultants
// of one strain field.
#include "capacity/ObliqueIntegral.h"

#include "model/PortableMath.h"

#include <cmath>

namespace capacity {

CapacitySection baseDirectionSection(const CapacitySection& s) {
    CapacitySection r = s;
    r.b_cm = s.h_cm;
    r.h_cm = s.b_cm;
    // The columns of bars across the base: barsOnBase of them, the two outer
    // ones holding a bar of every layer, the inner ones a bar of each base face.
    r.layers = int(std::lround(s.barsOnBase));
    r.barsOnBase = s.layers;
    return r;
}

bool isValidObliqueSection(const CapacitySection& s) {
    if (!isValidSection(s)) return false;
    if (!(s.barsOnBase >= 2 && s.barsOnBase <= kMaxCapacityLayers)) return false;
    if (s.barsOnBase != std::floor(s.barsOnBase)) return false;
    return isValidSection(baseDirectionSection(s));
}

CompressionDirection directionAtDegrees(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360;
    if (a == 0) return {1, 0};
    if (a == 90) return {0, 1};
    if (a == 180) return {-1, 0};
    if (a == 270) return {0, -1};
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
    return {portableCos(a * kRadiansPerDegree), portableSin(a * kRadiansPerDegree)};
}

BiaxialResultant biaxialResultant(const CapacitySection& s, ObliqueProfile p) {
    if (!isValidObliqueSection(s)) return {};
    const CompressionDirection d = p.direction;
    if (!std::isfinite(p.top_permille) || !std::isfinite(p.slope_permillePerCm) ||
        !std::isfinite(d.cos) || !std::isfinite(d.sin))
        return {};
    if (std::fabs(portableHypot(d.cos, d.sin) - 1) > 1e-12) return {};
    const BiaxialResultant r = detail::ObliqueIntegral(s)(d, p.top_permille, p.slope_permillePerCm);
    if (!std::isfinite(r.n_kgf) || !std::isfinite(r.mh_kgfcm) || !std::isfinite(r.mb_kgfcm))
        return {};
    return r;
}

} // namespace capacity
