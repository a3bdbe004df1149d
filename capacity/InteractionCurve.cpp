// The ultimate strain profiles of the section (pivots A, B and C), the N-M
// interaction curve they trace, the moment capacity at an axial force and the
// utilization of a design point.
#include "capacity/SectionIntegral.h"
#include "model/PortableMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace capacity {

namespace {

// The M >= 0 half of the ultimate boundary, from pure tension to pure
// compression, as one parameter u in [0, 5]; each unit is one piece in which
// the profile turns linearly about its pivot:
//   0  pivot A (-10 at the deepest layer), top face from -10 to 0   domain 1
//   1  pivot A, top face from 0 to 3.5                              domain 2
//   2  pivot B (3.5 at the top), deepest layer from -10 to 0        domains 3, 4
//   3  pivot B, bottom face from its strain at x = d to 0           domain 4a
//   4  pivot C (2 at 3/7 h), bottom face from 0 to 2                domain 5
// Every strain rises with u (the bars below pivot A are none, the concrete
// above pivot C is on its constant part, the steel law is concave in
// compression), so N never decreases along the boundary.
constexpr double kEndOfBoundary = 5;

class UltimateBoundary {
  public:
    explicit UltimateBoundary(const CapacitySection& s)
        : integral_(s), h_(integral_.height_cm()), d_(integral_.deepestLayer_cm()),
          limits_(axialLimits(s)) {}

    const AxialLimits& limits() const { return limits_; }

    // The end points are the uniform strain states, whose moment is nil by
    // symmetry; in between, a moment below zero can only be rounding, as a
    // strain falling with depth over a symmetric section gives M >= 0.
    Resultant at(double u) const {
        if (u <= 0) return {limits_.nrdMin_kgf, 0};
        if (u >= kEndOfBoundary) return {limits_.nrdMax_kgf, 0};
        const StrainProfile p = profile(u);
        Resultant r = integral_(p.top_permille, p.slope_permillePerCm);
        r.m_kgfcm = std::max(r.m_kgfcm, 0.0);
        return r;
    }

  private:
    StrainProfile profile(double u) const {
        const int piece = std::min(int(u), 4);
        const double t = u - piece;
        switch (piece) {
        case 0: {
            const double top = -10 + 10 * t;
            return {top, (top + 10) / d_};
        }
        case 1: {
            const double top = 3.5 * t;
            return {top, (top + 10) / d_};
        }
        case 2: {
            const double atLayer = -10 + 10 * t;
            return {3.5, (3.5 - atLayer) / d_};
        }
        case 3: {
            const double bottomStart = 3.5 * (1 - h_ / d_);
            const double bottom = bottomStart * (1 - t);
            return {3.5, (3.5 - bottom) / h_};
        }
        default: {
            const double bottom = 2 * t;
            const double slope = (2 - bottom) / (h_ * 4 / 7);
            return {2 + slope * (h_ * 3 / 7), slope};
        }
        }
    }

    detail::SectionIntegral integral_;
    double h_, d_;
    AxialLimits limits_;
};

// The chord test: the curve point halfway (in u) between two vertices may lie
// at most half the tolerance from their chord. The half covers the worst case
// of a kink near one end of the chord, where the farthest point of the curve
// lies up to twice as far from the chord as the halfway point.
constexpr double kMidpointTolerance = kChordTolerance / 2;
constexpr int kGridPerPiece = 4;
constexpr int kGridPoints = 5 * kGridPerPiece + 1;
constexpr int kMaxDepth = 12;

struct Scale {
    double n_kgf, m_kgfcm;
};

double distanceToChord(const Resultant& a, const Resultant& b, const Resultant& p, Scale k) {
    const double ax = a.n_kgf / k.n_kgf, ay = a.m_kgfcm / k.m_kgfcm;
    const double dx = b.n_kgf / k.n_kgf - ax, dy = b.m_kgfcm / k.m_kgfcm - ay;
    const double px = p.n_kgf / k.n_kgf - ax, py = p.m_kgfcm / k.m_kgfcm - ay;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
    return portableHypot(px - t * dx, py - t * dy);
}

struct Vertex {
    double u;
    Resultant r;
    int depth; // halvings of the grid interval that led to the chord ending here
};

// Writes the M >= 0 half into out, from pure tension to pure compression.
class HalfCurveWriter {
  public:
    HalfCurveWriter(const UltimateBoundary& boundary, std::span<CurvePoint> out)
        : boundary_(boundary), out_(out) {}

    int write() {
        std::array<Vertex, kGridPoints> grid;
        double mMax = 0;
        for (int j = 0; j < kGridPoints; ++j) {
            const double u = double(j) / kGridPerPiece;
            grid[j] = {u, boundary_.at(u), 0};
            mMax = std::max(mMax, grid[j].r.m_kgfcm);
        }
        // The largest moment of the grid is at most the largest of the curve:
        // scaling by it is, if anything, stricter than asked.
        const AxialLimits& lim = boundary_.limits();
        scale_ = {lim.nrdMax_kgf - lim.nrdMin_kgf, mMax > 0 ? mMax : 1};
        emit(grid[0].r, false);
        for (int j = 0; j + 1 < kGridPoints; ++j)
            refine(grid[j], grid[j + 1], kGridPoints - (j + 2));
        return count_;
    }

    bool withinTolerance() const { return withinTolerance_; }

  private:
    // Depth-first halving of the chord a-b; `remaining` grid vertices follow b.
    void refine(Vertex a, Vertex b, int remaining) {
        std::array<Vertex, kMaxDepth + 2> stack;
        int top = 0;
        stack[top++] = b;
        Vertex current = a;
        while (top > 0) {
            Vertex& end = stack[top - 1];
            const double u = (current.u + end.u) / 2;
            const Resultant mid = boundary_.at(u);
            const bool bends = distanceToChord(current.r, end.r, mid, scale_) > kMidpointTolerance;
            const bool room = count_ + top + 1 + remaining <= kMaxHalfCurvePoints;
            if (bends && end.depth < kMaxDepth && room) {
                const int depth = ++end.depth;
                stack[top++] = {u, mid, depth};
                continue;
            }
            if (bends) withinTolerance_ = false;
            emit(end.r, remaining == 0 && top == 1);
            current = end;
            --top;
        }
    }

    // A point that repeats the last one (bars all yielded, no concrete yet) is
    // left out; the last point of the half replaces its repetition.
    void emit(const Resultant& r, bool last) {
        if (count_ > 0) {
            const CurvePoint& p = out_[count_ - 1];
            if (std::fabs(p.n_kgf - r.n_kgf) <= 1e-12 * scale_.n_kgf &&
                std::fabs(p.m_kgfcm - r.m_kgfcm) <= 1e-12 * scale_.m_kgfcm) {
                if (last) out_[count_ - 1] = {r.n_kgf, r.m_kgfcm};
                return;
            }
        }
        out_[count_++] = {r.n_kgf, r.m_kgfcm};
    }

    const UltimateBoundary& boundary_;
    std::span<CurvePoint> out_;
    Scale scale_{1, 1};
    int count_ = 0;
    bool withinTolerance_ = true;
};

} // namespace

CurveResult interactionCurve(const CapacitySection& s, std::span<CurvePoint> out) {
    if (!isValidSection(s) || out.size() < std::size_t(kMaxCurvePoints)) return {};
    const UltimateBoundary boundary(s);
    HalfCurveWriter writer(boundary, out);
    const int half = writer.write();
    // The M <= 0 half is the mirror image (the layers are symmetric about
    // mid-height), back to the first point. 0 - m keeps a nil moment +0.
    int n = half;
    for (int i = half - 2; i >= 1; --i) out[n++] = {out[i].n_kgf, 0.0 - out[i].m_kgfcm};
    out[n++] = out[0];
    return {n, writer.withinTolerance()};
}

namespace {
// What the halving search of MRd knows before it evaluates a point: the
// largest u whose N lies surely below the force sought and the smallest whose
// N lies surely above it. N rises with u along the boundary, and its computed
// value differs from the exact one only by the rounding of a sum over the
// layers and the concrete pieces: with 500 layers at most some 1e-13 of the
// axial range. The margin is a hundred times that, so a point u below
// sureBelow has a computed N below the force, exactly as an evaluation would
// find, and likewise above sureAbove: the halvings, and MRd, are those of a
// search that evaluates every point.
constexpr double kSureMargin = 1e-11; // of the axial range

struct SureBounds {
    double n_kgf, margin_kgf;
    double sureBelow = -1, sureAbove = kEndOfBoundary + 1;

    void learn(double u, double n) {
        if (n < n_kgf - margin_kgf) sureBelow = std::max(sureBelow, u);
        if (n > n_kgf + margin_kgf) sureAbove = std::min(sureAbove, u);
    }
};

// A few steps of the Illinois form of the secant method close in on the u
// of the force from both sides, then one point on either side a little
// beyond the margin: every halving outside the two is then decided without
// an evaluation. The steps only add knowledge; a step that lands badly costs
// one evaluation and changes nothing of the result.
void closeIn(const UltimateBoundary& boundary, SureBounds& sure) {
    const AxialLimits& lim = boundary.limits();
    double a = 0, fa = lim.nrdMin_kgf - sure.n_kgf;
    double b = kEndOfBoundary, fb = lim.nrdMax_kgf - sure.n_kgf;
    int side = 0;
    double x = 0, fx = 0;
    constexpr int kSecantSteps = 10;
    for (int k = 0; k < kSecantSteps; ++k) {
        x = b - fb * ((b - a) / (fb - fa));
        if (!(x > a && x < b)) x = a + (b - a) / 2;
        fx = boundary.at(x).n_kgf - sure.n_kgf;
        sure.learn(x, fx + sure.n_kgf);
        if (fx < 0) {
            a = x;
            fa = fx;
            if (side < 0) fb /= 2;
            side = -1;
        } else if (fx > 0) {
            b = x;
            fb = fx;
            if (side > 0) fa /= 2;
            side = 1;
        } else {
            break;
        }
        if (std::fabs(fx) < sure.margin_kgf) break;
    }
    // The local slope gives the step that takes N past the margin on each side.
    const double slope = (fb - fa) / (b - a);
    if (!(slope > 0 && std::isfinite(slope))) return;
    const double step = 4 * sure.margin_kgf / slope;
    for (const double u : {x - step, x + step})
        if (u > 0 && u < kEndOfBoundary) sure.learn(u, boundary.at(u).n_kgf);
}
} // namespace

double mrdAtAxialForce(const CapacitySection& s, double n_kgf) {
    if (!isValidSection(s) || !std::isfinite(n_kgf)) return 0;
    const UltimateBoundary boundary(s);
    const AxialLimits& lim = boundary.limits();
    if (!(n_kgf > lim.nrdMin_kgf && n_kgf < lim.nrdMax_kgf)) return 0;
    SureBounds sure{n_kgf, kSureMargin * (lim.nrdMax_kgf - lim.nrdMin_kgf)};
    closeIn(boundary, sure);
    // N rises along the boundary: bisection in u, until u cannot be halved
    // further (about 52 steps), evaluating only the halvings that the sure
    // bounds leave open (a dozen or two).
    double lo = 0, hi = kEndOfBoundary;
    Resultant rLo = boundary.at(lo), rHi = boundary.at(hi);
    bool loKnown = true, hiKnown = true;
    for (int i = 0; i < 200; ++i) {
        const double u = (lo + hi) / 2;
        if (!(u > lo && u < hi)) break;
        if (u <= sure.sureBelow) {
            lo = u;
            loKnown = false;
            continue;
        }
        if (u >= sure.sureAbove) {
            hi = u;
            hiKnown = false;
            continue;
        }
        const Resultant r = boundary.at(u);
        sure.learn(u, r.n_kgf);
        if (r.n_kgf == n_kgf) return r.m_kgfcm;
        if (r.n_kgf < n_kgf) {
            lo = u;
            rLo = r;
            loKnown = true;
        } else {
            hi = u;
            rHi = r;
            hiKnown = true;
        }
    }
    if (!loKnown) rLo = boundary.at(lo);
    if (!hiKnown) rHi = boundary.at(hi);
    const double dn = rHi.n_kgf - rLo.n_kgf;
    if (!(dn > 0)) return rHi.m_kgfcm;
    return rLo.m_kgfcm + (n_kgf - rLo.n_kgf) / dn * (rHi.m_kgfcm - rLo.m_kgfcm);
}

Utilization utilization(const CapacitySection& s, double nd_kgf, double md_kgfcm) {
    Utilization u;
    if (!isValidSection(s) || !std::isfinite(nd_kgf) || !std::isfinite(md_kgfcm)) return u;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const AxialLimits lim = axialLimits(s);
    const double md = std::fabs(md_kgfcm);
    u.valid = true;
    u.nrdMax_kgf = lim.nrdMax_kgf;
    u.nrdMin_kgf = lim.nrdMin_kgf;
    u.etaN = nd_kgf / lim.nrdMax_kgf;
    if (nd_kgf > lim.nrdMin_kgf && nd_kgf < lim.nrdMax_kgf) {
        u.mrd_kgfcm = mrdAtAxialForce(s, nd_kgf);
        u.eta = md == 0 ? 0 : (u.mrd_kgfcm > 0 ? md / u.mrd_kgfcm : kInfinity);
        return u;
    }
    u.axialCase = true;
    if (nd_kgf >= lim.nrdMax_kgf)
        u.eta = nd_kgf / lim.nrdMax_kgf;
    else if (lim.nrdMin_kgf < 0)
        u.eta = nd_kgf / lim.nrdMin_kgf;
    else // no steel: no tension, and at N = 0 no moment either
        u.eta = (nd_kgf < 0 || md > 0) ? kInfinity : 0;
    return u;
}

} // namespace capacity

namespace capacity {

namespace {
// Bisection steps before the bracket may decide: the chord of the bracket
// is then a few thousandths of one piece of the boundary long, over which
// the curve is smooth but for a pivot change the deviation below measures.
constexpr int kStepsBeforeDeciding = 10;
// The chord's deviation at the new vertex bounds the error of interpolating
// in the halved bracket with this margin (a quadratic error quarters).
constexpr double kDeviationMargin = 4;
} // namespace

std::optional<bool> utilizationDecided(const CapacitySection& s, double nd_kgf, double md_kgfcm,
                                       double limit) {
    if (!isValidSection(s) || !std::isfinite(nd_kgf) || !std::isfinite(md_kgfcm)) return {};
    const UltimateBoundary boundary(s);
    const AxialLimits& lim = boundary.limits();
    const double md = std::fabs(md_kgfcm);
    if (!(nd_kgf > lim.nrdMin_kgf && nd_kgf < lim.nrdMax_kgf)) return {};
    if (md == 0) return 0 <= limit;
    double lo = 0, hi = kEndOfBoundary;
    Resultant rLo = boundary.at(lo), rHi = boundary.at(hi);
    const auto along = [](const Resultant& a, const Resultant& b, double n) {
        const double dn = b.n_kgf - a.n_kgf;
        return dn > 0 ? a.m_kgfcm + (n - a.n_kgf) / dn * (b.m_kgfcm - a.m_kgfcm) : b.m_kgfcm;
    };
    for (int i = 0; i < 200; ++i) {
        const double u = (lo + hi) / 2;
        if (!(u > lo && u < hi)) break;
        const Resultant r = boundary.at(u);
        const double deviation = std::fabs(r.m_kgfcm - along(rLo, rHi, r.n_kgf));
        if (r.n_kgf < nd_kgf) {
            lo = u;
            rLo = r;
        } else {
            hi = u;
            rHi = r;
        }
        if (i + 1 < kStepsBeforeDeciding) continue;
        const double mrd = along(rLo, rHi, nd_kgf);
        const double error = kDeviationMargin * deviation + 1e-9 * std::fabs(mrd);
        if (md <= limit * (mrd - error)) return true;
        if (md >= limit * (mrd + error)) return false;
    }
    return {};
}

} // namespace capacity
