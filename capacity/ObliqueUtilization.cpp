// Utilization of a design point in oblique bending by the ray method: the
// direction of the neutral axis whose ultimate moment at Nd points along the
// design moment, found on the exact curve.
#include "capacity/ObliqueBoundary.h"

#include "model/PortableMath.h"

#include <cmath>
#include <limits>

namespace capacity {

namespace {

using detail::DirectionBoundary;
using detail::ObliqueIntegral;

struct RayPoint {
    double radians;
    MomentPoint p;
    double side; // cross product with the ray: < 0 before it, > 0 past it
};

// The point of the first quadrant's curve on the ray along the unit vector
// (mh, mb), both > 0. Along the quarter turn the moment swings from the direction of the base
// (mh = 0) to that of the height (mb = 0) and crosses the ray once: regula
// falsi (Illinois) on the angle between the two axis points.
MomentPoint pointOnRay(const ObliqueIntegral& integral, const AxialLimits& lim, double n, double mh,
                       double mb) {
    // Each direction's solution starts from the last one's.
    double guess = 0;
    const auto pointAt = [&](double radians) {
        const CompressionDirection d{portableCos(radians), portableSin(radians)};
        const BiaxialResultant r = DirectionBoundary(integral, d, lim).atAxialForce(n, guess);
        return MomentPoint{r.mh_kgfcm, r.mb_kgfcm};
    };
    const auto side = [&](MomentPoint p) { return p.mh_kgfcm * mb - p.mb_kgfcm * mh; };
    constexpr double kQuarter = 1.57079632679489661923;
    const BiaxialResultant alongBase =
        DirectionBoundary(integral, directionAtDegrees(0), lim).atAxialForce(n, guess);
    const BiaxialResultant alongHeight =
        DirectionBoundary(integral, directionAtDegrees(90), lim).atAxialForce(n, guess);
    RayPoint lo{0, {0, alongBase.mb_kgfcm}, 0};
    RayPoint hi{kQuarter, {alongHeight.mh_kgfcm, 0}, 0};
    lo.side = side(lo.p);
    hi.side = side(hi.p);
    double sLo = lo.side, sHi = hi.side;
    int last = 0, slowSteps = 0;
    double lastWidth = hi.radians - lo.radians;
    for (int i = 0; i < 200 && sLo < 0 && sHi > 0; ++i) {
        double a = hi.radians - sHi * (hi.radians - lo.radians) / (sHi - sLo);
        if (slowSteps >= 2 || !(a > lo.radians && a < hi.radians)) {
            a = (lo.radians + hi.radians) / 2;
            slowSteps = 0;
        }
        if (!(a > lo.radians && a < hi.radians)) break;
        const MomentPoint p = pointAt(a);
        const double sp = side(p);
        if (std::fabs(sp) <= 1e-14 * portableHypot(p.mh_kgfcm, p.mb_kgfcm)) return p;
        if (sp < 0) {
            lo = {a, p, sp};
            sLo = sp;
            if (last == -1) sHi /= 2;
            last = -1;
        } else {
            hi = {a, p, sp};
            sHi = sp;
            if (last == 1) sLo /= 2;
            last = 1;
        }
        const double width = hi.radians - lo.radians;
        slowSteps = width > lastWidth / 2 ? slowSteps + 1 : 0;
        if (width <= lastWidth / 2) lastWidth = width;
    }
    // Where the chord between the last two directions crosses the ray.
    const double ds = hi.side - lo.side;
    if (!(ds > 0)) return lo.side >= 0 ? lo.p : hi.p;
    const double k = -lo.side / ds;
    return {lo.p.mh_kgfcm + k * (hi.p.mh_kgfcm - lo.p.mh_kgfcm),
            lo.p.mb_kgfcm + k * (hi.p.mb_kgfcm - lo.p.mb_kgfcm)};
}

} // namespace

BiaxialUtilization biaxialUtilization(const CapacitySection& s, double nd_kgf, double mh_kgfcm,
                                      double mb_kgfcm) {
    BiaxialUtilization u;
    if (!isValidObliqueSection(s) || !std::isfinite(nd_kgf) || !std::isfinite(mh_kgfcm) ||
        !std::isfinite(mb_kgfcm))
        return u;
    // A moment in one direction: the N-M curve of that direction.
    if (mh_kgfcm == 0 || mb_kgfcm == 0) {
        const bool alongBase = mh_kgfcm == 0 && mb_kgfcm != 0;
        const Utilization one = alongBase ? utilization(baseDirectionSection(s), nd_kgf, mb_kgfcm)
                                          : utilization(s, nd_kgf, mh_kgfcm);
        u.valid = one.valid;
        u.axialCase = one.axialCase;
        u.eta = one.eta;
        u.etaN = one.etaN;
        u.nrdMax_kgf = one.nrdMax_kgf;
        u.nrdMin_kgf = one.nrdMin_kgf;
        const double m = alongBase ? mb_kgfcm : mh_kgfcm;
        const double mrd = m == 0 ? 0 : std::copysign(one.mrd_kgfcm, m);
        (alongBase ? u.mbRd_kgfcm : u.mhRd_kgfcm) = mrd;
        return u;
    }
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const AxialLimits lim = axialLimits(s);
    u.valid = true;
    u.nrdMax_kgf = lim.nrdMax_kgf;
    u.nrdMin_kgf = lim.nrdMin_kgf;
    u.etaN = nd_kgf / lim.nrdMax_kgf;
    if (!(nd_kgf > lim.nrdMin_kgf && nd_kgf < lim.nrdMax_kgf)) {
        // The axial ratio, as the N-M check gives it (a moment is present).
        u.axialCase = true;
        if (nd_kgf >= lim.nrdMax_kgf)
            u.eta = nd_kgf / lim.nrdMax_kgf;
        else
            u.eta = lim.nrdMin_kgf < 0 ? nd_kgf / lim.nrdMin_kgf : kInfinity;
        return u;
    }
    // The ray by its unit vector, so that no moment overflows or vanishes
    // in a product.
    const double length = portableHypot(mh_kgfcm, mb_kgfcm);
    const double eh = std::fabs(mh_kgfcm) / length, eb = std::fabs(mb_kgfcm) / length;
    const MomentPoint p = pointOnRay(ObliqueIntegral(s), lim, nd_kgf, eh, eb);
    // The capacity along the ray is p . e, and eta = |m| / (p . e).
    const double along = p.mh_kgfcm * eh + p.mb_kgfcm * eb;
    u.eta = along > 0 ? length / along : kInfinity;
    u.mhRd_kgfcm = std::copysign(std::max(p.mh_kgfcm, 0.0), mh_kgfcm);
    u.mbRd_kgfcm = std::copysign(std::max(p.mb_kgfcm, 0.0), mb_kgfcm);
    return u;
}

} // namespace capacity
