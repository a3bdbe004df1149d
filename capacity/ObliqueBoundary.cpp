// Ultimate profiles of an inclined neutral axis and the solution of the one
// at a given axial force.
#include "capacity/ObliqueBoundary.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace capacity::detail {

namespace {
constexpr double kEndOfBoundary = 5;
} // namespace

DirectionBoundary::DirectionBoundary(const ObliqueIntegral& integral, CompressionDirection d,
                                     const AxialLimits& limits)
    : integral_(integral), d_(d), depth_(integral.depths(d)), limits_(limits) {}

BiaxialResultant DirectionBoundary::at(double u) const {
    if (u <= 0) return {limits_.nrdMin_kgf, 0, 0};
    if (u >= kEndOfBoundary) return {limits_.nrdMax_kgf, 0, 0};
    const double h = depth_.section_cm, d = depth_.deepestBar_cm;
    const int piece = std::min(int(u), 4);
    const double t = u - piece;
    double top, slope;
    switch (piece) {
    case 0: // pivot A, most compressed corner from -10 to 0: domain 1
        top = -10 + 10 * t;
        slope = (top + 10) / d;
        break;
    case 1: // pivot A, corner from 0 to 3.5: domain 2
        top = 3.5 * t;
        slope = (top + 10) / d;
        break;
    case 2: { // pivot B, the farthest bar from -10 to 0: domains 3 and 4
        const double atBar = -10 + 10 * t;
        top = 3.5;
        slope = (3.5 - atBar) / d;
        break;
    }
    case 3: { // pivot B, the opposite corner from its strain at x = d to 0: domain 4a
        const double far = 3.5 * (1 - h / d) * (1 - t);
        top = 3.5;
        slope = (3.5 - far) / h;
        break;
    }
    default: { // pivot C (2 per mille at 3/7 of the depth), opposite corner 0 to 2: domain 5
        const double far = 2 * t;
        slope = (2 - far) / (h * 4 / 7);
        top = 2 + slope * (h * 3 / 7);
        break;
    }
    }
    return integral_(d_, top, slope);
}

BiaxialResultant DirectionBoundary::atAxialForce(double n, double& guess) const {
    struct Point {
        double u;
        BiaxialResultant r;
        double f; // N - n
    };
    const auto point = [&](double u) {
        const BiaxialResultant r = at(u);
        return Point{u, r, r.n_kgf - n};
    };
    const double tolerance_kgf = 1e-14 * (limits_.nrdMax_kgf - limits_.nrdMin_kgf);
    // A guess (the solution of a nearby direction) gives a narrow bracket:
    // steps away from it, growing fourfold, until N passes n.
    Point a = point(0), b = point(kEndOfBoundary);
    if (guess > 0 && guess < kEndOfBoundary) {
        Point g = point(guess);
        double step = g.f < 0 ? 0.01 : -0.01;
        while (g.f != 0) {
            const Point next = point(std::clamp(g.u + step, 0.0, kEndOfBoundary));
            if ((next.f < 0) != (g.f < 0)) {
                a = g;
                b = next;
                break;
            }
            g = next;
            step *= 4;
        }
        if (g.f == 0) {
            guess = g.u;
            return g.r;
        }
    }
    // Brent's method: inverse quadratic interpolation or the secant where
    // they step well inside the bracket [a, b], halving otherwise.
    if (std::fabs(a.f) < std::fabs(b.f)) std::swap(a, b);
    Point c = a;
    double d = 0;
    bool halved = true;
    for (int i = 0; i < 200; ++i) {
        if (std::fabs(b.f) <= tolerance_kgf) {
            guess = b.u;
            return b.r;
        }
        if (!(std::fabs(b.u - a.u) > 4e-16 * kEndOfBoundary)) break;
        double u;
        if (a.f != c.f && b.f != c.f)
            u = a.u * b.f * c.f / ((a.f - b.f) * (a.f - c.f)) +
                b.u * a.f * c.f / ((b.f - a.f) * (b.f - c.f)) +
                c.u * a.f * b.f / ((c.f - a.f) * (c.f - b.f));
        else
            u = b.u - b.f * (b.u - a.u) / (b.f - a.f);
        const double quarter = (3 * a.u + b.u) / 4;
        const bool outside = !((u > quarter && u < b.u) || (u < quarter && u > b.u));
        const double lastStep = halved ? std::fabs(b.u - c.u) : std::fabs(c.u - d);
        if (outside || std::fabs(u - b.u) >= lastStep / 2) {
            u = (a.u + b.u) / 2;
            halved = true;
        } else {
            halved = false;
        }
        const Point p = point(u);
        d = c.u;
        c = b;
        if ((a.f < 0) != (p.f < 0))
            b = p;
        else
            a = p;
        if (std::fabs(a.f) < std::fabs(b.f)) std::swap(a, b);
    }
    // The bracket cannot shrink further: the point between its ends.
    const Point& lo = a.f < b.f ? a : b;
    const Point& hi = a.f < b.f ? b : a;
    guess = (lo.u + hi.u) / 2;
    const double dn = hi.r.n_kgf - lo.r.n_kgf;
    if (!(dn > 0)) return hi.r;
    const double k = (n - lo.r.n_kgf) / dn;
    return {n, lo.r.mh_kgfcm + k * (hi.r.mh_kgfcm - lo.r.mh_kgfcm),
            lo.r.mb_kgfcm + k * (hi.r.mb_kgfcm - lo.r.mb_kgfcm)};
}

} // namespace capacity::detail
