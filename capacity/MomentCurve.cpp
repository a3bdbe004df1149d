// The Mx-My interaction curve at an axial force: one quadrant traced by
// turning the neutral axis, refined by halving the angle where the curve
// bends away from its chords, and mirrored into the other three.
#include "capacity/ObliqueBoundary.h"

#include "model/PortableMath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace capacity {

namespace {

using detail::DirectionBoundary;
using detail::ObliqueIntegral;

// The first quadrant, 0 to 90 degrees: compression towards x > 0 and y > 0,
// where both moments are >= 0 (a stress that rises towards the compressed
// corner over a doubly symmetric section); below zero only by rounding. The
// axis directions give exactly one moment each.
// guess: the boundary parameter of a nearby direction's solution, replaced by
// this one's.
MomentPoint quadrantPoint(const ObliqueIntegral& integral, const AxialLimits& lim, double n,
                          double degrees, double& guess) {
    const CompressionDirection d = directionAtDegrees(degrees);
    const BiaxialResultant r = DirectionBoundary(integral, d, lim).atAxialForce(n, guess);
    MomentPoint p{std::max(r.mh_kgfcm, 0.0), std::max(r.mb_kgfcm, 0.0)};
    if (degrees <= 0) p.mh_kgfcm = 0;
    if (degrees >= 90) p.mb_kgfcm = 0;
    return p;
}

constexpr int kGridIntervals = kMomentCurveStartDirections / 4;
constexpr double kGridStep_degrees = 90.0 / kGridIntervals;
constexpr double kMidpointTolerance = kChordTolerance / 2; // as for the N-M curve
constexpr int kMaxDepth = 12;

struct Scale {
    double mh, mb;
};

double distanceToChord(MomentPoint a, MomentPoint b, MomentPoint p, Scale k) {
    const double ax = a.mb_kgfcm / k.mb, ay = a.mh_kgfcm / k.mh;
    const double dx = b.mb_kgfcm / k.mb - ax, dy = b.mh_kgfcm / k.mh - ay;
    const double px = p.mb_kgfcm / k.mb - ax, py = p.mh_kgfcm / k.mh - ay;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
    return portableHypot(px - t * dx, py - t * dy);
}

struct Vertex {
    double degrees;
    MomentPoint p;
    int depth;
};

// Writes the quadrant from 0 to 90 degrees into out; returns the count.
class QuadrantWriter {
  public:
    QuadrantWriter(const ObliqueIntegral& integral, const AxialLimits& lim, double n,
                   std::span<MomentPoint> out)
        : integral_(integral), lim_(lim), n_(n), out_(out) {}

    int write() {
        std::array<Vertex, kGridIntervals + 1> grid;
        for (int j = 0; j <= kGridIntervals; ++j) {
            const double a = j == kGridIntervals ? 90.0 : j * kGridStep_degrees;
            grid[j] = {a, quadrantPoint(integral_, lim_, n_, a, guess_), 0};
        }
        const double mh = grid[kGridIntervals].p.mh_kgfcm, mb = grid[0].p.mb_kgfcm;
        scale_ = {mh > 0 ? mh : 1, mb > 0 ? mb : 1};
        out_[count_++] = grid[0].p;
        for (int j = 0; j < kGridIntervals; ++j)
            refine(grid[j], grid[j + 1], kGridIntervals - (j + 1));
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
            const double degrees = (current.degrees + end.degrees) / 2;
            const MomentPoint mid = quadrantPoint(integral_, lim_, n_, degrees, guess_);
            const bool bends = distanceToChord(current.p, end.p, mid, scale_) > kMidpointTolerance;
            const bool room = count_ + top + 1 + remaining <= kMaxQuadrantPoints;
            if (bends && end.depth < kMaxDepth && room) {
                const int depth = ++end.depth;
                stack[top++] = {degrees, mid, depth};
                continue;
            }
            if (bends) withinTolerance_ = false;
            out_[count_++] = end.p;
            current = end;
            --top;
        }
    }

    const ObliqueIntegral& integral_;
    const AxialLimits& lim_;
    double n_;
    std::span<MomentPoint> out_;
    Scale scale_{1, 1};
    double guess_ = 0; // each direction starts from the last one's solution
    int count_ = 0;
    bool withinTolerance_ = true;
};

bool insideAxialLimits(const CapacitySection& s, double n, AxialLimits& lim) {
    if (!isValidObliqueSection(s) || !std::isfinite(n)) return false;
    lim = axialLimits(s);
    return n > lim.nrdMin_kgf && n < lim.nrdMax_kgf;
}

} // namespace

CurveResult momentCurve(const CapacitySection& s, double n_kgf, std::span<MomentPoint> out) {
    AxialLimits lim;
    if (out.size() < std::size_t(kMaxMomentCurvePoints) || !insideAxialLimits(s, n_kgf, lim))
        return {};
    const ObliqueIntegral integral(s);
    QuadrantWriter writer(integral, lim, n_kgf, out);
    const int q = writer.write();
    // Mirror images about the two axes of the section, in the order of the
    // turning neutral axis: 90 to 180 degrees (mb < 0), 180 to 270 (both < 0),
    // 270 to 360 (mh < 0) and the first point again. 0 - m keeps a nil
    // moment +0.
    int n = q;
    for (int i = q - 2; i >= 0; --i) out[n++] = {out[i].mh_kgfcm, 0.0 - out[i].mb_kgfcm};
    for (int i = 1; i < q; ++i) out[n++] = {0.0 - out[i].mh_kgfcm, 0.0 - out[i].mb_kgfcm};
    for (int i = q - 2; i >= 1; --i) out[n++] = {0.0 - out[i].mh_kgfcm, out[i].mb_kgfcm};
    out[n++] = out[0];
    return {n, writer.withinTolerance()};
}

MomentPoint momentCurvePoint(const CapacitySection& s, double n_kgf, double degrees) {
    AxialLimits lim;
    if (!insideAxialLimits(s, n_kgf, lim) || !(degrees >= 0 && degrees <= 90)) return {};
    double guess = 0;
    return quadrantPoint(ObliqueIntegral(s), lim, n_kgf, degrees, guess);
}

} // namespace capacity
