#pragma once
// Ultimate capacity of a rectangular reinforced-concrete section under an
// axial force and a bending moment about the axis parallel to its base: the
// N-M interaction curve of an arrangement of bars, the moment capacity at a
// given axial force and the utilization of a design point.
//
// An independent check of the zone method: it integrates the stresses of the
// ultimate strain profiles (pivots A, B and C, domains 1 to 5) exactly, with
// the same bar layers and materials, and shares no code with the analysis.
// The bar areas are not deducted from the concrete, as the zone method does
// not deduct them either.
//
// Units: cm, cm², kgf, kgf·cm, kgf/cm²; strains in per mille. Compression is
// positive; a positive moment compresses the top face, from which depths are
// measured. Nothing here allocates on the heap.
#include "capacity/Materials.h"

#include <optional>
#include <span>

namespace capacity {

inline constexpr int kMaxCapacityLayers = 500;

// Section b x h bending along h, with n >= 2 layers of bars along h: layer i
// (1..n) at depth (h - d') - (i - 1)(h - 2d')/(n - 1) from the top face, with
// barsOnBase bars in the first and the last layer and 2 in every other one.
struct CapacitySection {
    double b_cm = 0;
    double h_cm = 0;
    double dPrime_cm = 0;
    int layers = 0;
    double barsOnBase = 0;
    double barArea_cm2 = 0;    // area of one bar
    double sigmaCd_kgfcm2 = 0; // 0.85 fcd
    double fyd_kgfcm2 = 0;
    double es_kgfcm2 = 0;
    SteelLaw law = SteelLaw::A;
};

// Finite, positive dimensions and material values, 0 <= d' < h, 2 to 500
// layers, no negative bar count or area, and resultants inside the double
// range. Every function below answers an invalid section with zeros (and the
// utilization with valid = false), never with a NaN.
bool isValidSection(const CapacitySection& s);

// Number of bars of the arrangement: 2 barsOnBase + 2 (layers - 2).
double barCount(const CapacitySection& s);
// The same section with a total steel area spread evenly over its bars (the
// zone method's theoretical area on the adopted bars).
CapacitySection withTotalSteelArea(CapacitySection s, double as_cm2);

// Linear strain over the height: strain(y) = top - slope * y, y the depth in cm.
struct StrainProfile {
    double top_permille = 0;
    double slope_permillePerCm = 0;
};

// Resultants of a strain profile: the axial force and the moment about
// mid-height of the section, concrete and steel together.
struct Resultant {
    double n_kgf = 0;
    double m_kgfcm = 0;
};
Resultant sectionResultant(const CapacitySection& s, StrainProfile profile);

// Pure compression (the whole section at 2 per mille: Ac sigma_cd + As sigma_s(2))
// and pure tension (every bar at -10 per mille: -As fyd).
struct AxialLimits {
    double nrdMax_kgf = 0;
    double nrdMin_kgf = 0;
};
AxialLimits axialLimits(const CapacitySection& s);

// The closed interaction curve: from (NRd,min, 0) through M >= 0 to (NRd,max, 0),
// back through M <= 0 (the mirror image, the section being symmetric), and the
// first point again. The points are spaced so that the curve, with N divided
// by NRd,max - NRd,min and M by the largest MRd, lies within kChordTolerance
// of every chord.
inline constexpr double kChordTolerance = 0.001;
inline constexpr int kMaxHalfCurvePoints = 512;
inline constexpr int kMaxCurvePoints = 2 * kMaxHalfCurvePoints - 1;

struct CurvePoint {
    double n_kgf = 0;
    double m_kgfcm = 0;
};

struct CurveResult {
    int count = 0; // points written; 0 for an invalid section or a short buffer
    // False only when the point budget ran out before the tolerance was met
    // (no section of the program comes near it).
    bool withinTolerance = false;
};

// out must hold kMaxCurvePoints points; a shorter buffer gets nothing.
CurveResult interactionCurve(const CapacitySection& s, std::span<CurvePoint> out);

// Moment capacity MRd >= 0 at the axial force n (the M >= 0 side of the curve).
// 0 at and beyond the axial limits, where the section carries no moment.
double mrdAtAxialForce(const CapacitySection& s, double n_kgf);

// Utilization of a design point whose forces already include gamma_n.
// Between the axial limits: eta = |Md| / MRd(Nd) (infinite when MRd is 0 and
// Md is not). At or beyond them the case is axial: eta = Nd / NRd,max in
// compression, Nd / NRd,min in tension (infinite in tension without steel),
// and mrd is 0. etaN = Nd / NRd,max always, so that a column close to its
// axial capacity with a small moment does not look comfortable.
struct Utilization {
    bool valid = false; // false for an invalid section or non-finite forces
    bool axialCase = false;
    double mrd_kgfcm = 0;
    double eta = 0;
    double etaN = 0;
    double nrdMax_kgf = 0;
    double nrdMin_kgf = 0;
};
Utilization utilization(const CapacitySection& s, double nd_kgf, double md_kgfcm);

// Whether utilization(s, nd, md).eta <= limit, decided as soon as the
// bisection along the boundary brackets MRd closely enough to settle it
// (usually in a dozen steps instead of some fifty): empty when the point
// lies too near the limit to settle without the whole utilization, in the
// axial case and for an invalid section or force.
std::optional<bool> utilizationDecided(const CapacitySection& s, double nd_kgf, double md_kgfcm,
                                       double limit);

} // namespace capacity
