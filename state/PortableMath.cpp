#include "state/PortableMath.h"

#include <algorithm>
#include <cmath>

// The correction below relies on each product and sum being rounded on its
// own: no fused multiply-add may be formed from them.
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif

namespace {
// Beyond these the squares could overflow, or lose bits below the normal
// range, and the operands are scaled by kScale first; below kNegligible
// times the larger one the smaller operand cannot change the root.
constexpr double kLarge = 0x1p+511;
constexpr double kTiny = 0x1p-459;
constexpr double kScale = 0x1p-600;
constexpr double kNegligible = 0x1p-54;

// ax >= ay > 0, neither extreme.
double correctedRoot(double ax, double ay) {
    double h = std::sqrt(ax * ax + ay * ay);
    double t1, t2;
    if (h <= 2 * ay) {
        const double delta = h - ay;
        t1 = ax * (2 * delta - ax);
        t2 = (delta - 2 * (ax - ay)) * delta;
    } else {
        const double delta = h - ax;
        t1 = 2 * delta * (ax - 2 * ay);
        t2 = (4 * delta - ay) * ay + delta * delta;
    }
    // t1 + t2 is h² − (ax² + ay²) to first order: one Newton step.
    h -= (t1 + t2) / (2 * h);
    return h;
}
} // namespace

double portableHypot(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        if (std::isinf(x) || std::isinf(y)) return HUGE_VAL;
        return x + y; // NaN
    }
    x = std::fabs(x);
    y = std::fabs(y);
    const double ax = std::max(x, y), ay = std::min(x, y);
    if (ax > kLarge) {
        if (ay <= ax * kNegligible) return ax + ay;
        return correctedRoot(ax * kScale, ay * kScale) / kScale;
    }
    if (ay < kTiny) {
        if (ax >= ay / kNegligible) return ax + ay;
        return correctedRoot(ax / kScale, ay / kScale) * kScale;
    }
    if (ay <= ax * kNegligible) return ax + ay;
    return correctedRoot(ax, ay);
}
