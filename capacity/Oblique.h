#pragma once
// Ultimate capacity of the rectangular section in oblique bending: an axial
// force with moments in the direction of the height (the bending plane of the
// N-M curve) and in the direction of the base at once.
//
// The bars sit at their real positions: the barsOnBase bars of the two base
// faces (the first and the last layer) spread evenly between d' and b - d',
// the two bars of every intermediate layer at d' from the side faces. The
// ultimate strain profiles are those of the N-M curve with the neutral axis
// inclined: 10 per mille of tension at the bar farthest from the most
// compressed corner (pivot A), 3.5 per mille at that corner (pivot B), 2 per
// mille at 3/7 of the section's depth measured across the neutral axis
// (pivot C). The stresses are integrated exactly: the rotated rectangle is
// cut at its corners and where the concrete law changes, the chord width is
// linear within each slice, so a three-point Gauss rule is exact there.
//
// Coordinates from the centroid: x along the base, y along the height, y up
// towards the top face. Moments about the centroid: mh = sum of sigma y dA
// (positive compresses the top face, as Md of the window does), mb = sum of
// sigma x dA (positive compresses the face at x = +b/2). Same units and sign
// of the axial force as Capacity.h; nothing here allocates on the heap.
#include "capacity/Capacity.h"

#include <span>

namespace capacity {

// The capacity section read in the direction of the base: b and h swapped,
// the columns of bars across the base taken as its layers.
CapacitySection baseDirectionSection(const CapacitySection& s);

// A valid section for oblique bending: valid as for the N-M curve in both
// directions (d' < b as well), with a whole number of bars on the base faces,
// 2 to 500.
bool isValidObliqueSection(const CapacitySection& s);

// Unit vector from the centroid towards the compressed side, perpendicular to
// the neutral axis. (0, 1) compresses the top face: the N-M curve's bending;
// (1, 0) compresses the face at x = +b/2: the direction of the base.
struct CompressionDirection {
    double cos = 0; // x component
    double sin = 1; // y component
};
// The direction at the angle from the x axis, with exact components at every
// multiple of 90 degrees.
CompressionDirection directionAtDegrees(double degrees);

// Linear strain over the section: strain = top - slope * depth, the depth
// measured along -direction from the most compressed corner.
struct ObliqueProfile {
    CompressionDirection direction;
    double top_permille = 0;
    double slope_permillePerCm = 0;
};

struct BiaxialResultant {
    double n_kgf = 0;
    double mh_kgfcm = 0;
    double mb_kgfcm = 0;
};
// Zeros for an invalid section, a direction that is not a unit vector, or
// non-finite strains.
BiaxialResultant biaxialResultant(const CapacitySection& s, ObliqueProfile profile);

// The moment interaction curve (Mx-My) at the axial force n: the closed curve
// of (mh, mb) the ultimate profiles reach at n as the neutral axis turns a full
// circle, from the direction of the base (mh = 0, mb > 0) through mh > 0 and
// back to its first point. The section being symmetric about both axes, one
// quadrant is traced and mirrored. Directions start every 5 degrees and are
// halved until the curve, with mh divided by MRd in the direction of the
// height and mb by MRd in the direction of the base, lies within
// kChordTolerance of every chord. The curve need not be convex.
inline constexpr int kMomentCurveStartDirections = 72;
inline constexpr int kMaxQuadrantPoints = 256;
inline constexpr int kMaxMomentCurvePoints = 4 * (kMaxQuadrantPoints - 1) + 1;

struct MomentPoint {
    double mh_kgfcm = 0;
    double mb_kgfcm = 0;
};

// count 0 for an invalid section, a non-finite n, n at or beyond the axial
// limits (the section carries no moment there), or a buffer shorter than
// kMaxMomentCurvePoints.
CurveResult momentCurve(const CapacitySection& s, double n_kgf, std::span<MomentPoint> out);

// The point of the Mx-My curve at n whose neutral axis turns at the angle
// given (0 to 90 degrees: the first quadrant); zeros outside the axial limits.
MomentPoint momentCurvePoint(const CapacitySection& s, double n_kgf, double degrees);

// Utilization of a design point in oblique bending by the ray method, forces
// with gamma_n: between the axial limits eta = 1/lambda with
// (lambda mh, lambda mb) on the Mx-My curve at nd (infinite when the curve is
// the origin and the moment is not), found on the exact curve, not on its
// polyline. At or beyond the axial limits the axial ratio as utilization()
// gives it. A moment in one direction alone gives utilization()'s eta of that
// direction.
struct BiaxialUtilization {
    bool valid = false; // false for an invalid section or non-finite forces
    bool axialCase = false;
    double eta = 0;
    double etaN = 0;
    // The point of the curve on the ray, with the signs of the design point
    // (zeros in the axial case and for a point without moment).
    double mhRd_kgfcm = 0;
    double mbRd_kgfcm = 0;
    double nrdMax_kgf = 0;
    double nrdMin_kgf = 0;
};
BiaxialUtilization biaxialUtilization(const CapacitySection& s, double nd_kgf, double mh_kgfcm,
                                      double mb_kgfcm);

} // namespace capacity
