// The Mx-My curve against a dense reference, the ray method against the
// curve, and what a design point outside the section's reach gets.
#include "CapacityFixture.h"
#include "capacity/Oblique.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace capacity_test;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

CapacitySection heavyAtLowForce() { // 25 x 60, 6 layers of 4 bars of 8 cm², CA-50A
    CapacitySection s = column();
    s.b_cm = 25;
    s.h_cm = 60;
    s.layers = 6;
    s.barsOnBase = 4;
    s.barArea_cm2 = 8;
    return s;
}

std::vector<MomentPoint> curveAt(const CapacitySection& s, double n, CurveResult* result) {
    std::vector<MomentPoint> curve(kMaxMomentCurvePoints);
    *result = momentCurve(s, n, curve);
    curve.resize(result->count);
    return curve;
}

// The ray from the origin through (mh, mb) meets the polyline where?
double polylineLambda(const std::vector<MomentPoint>& curve, double mh, double mb) {
    double best = kInf;
    for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
        const MomentPoint a = curve[i], b = curve[i + 1];
        // a + t (b - a) = lambda (mh, mb)
        const double dx = b.mh_kgfcm - a.mh_kgfcm, dy = b.mb_kgfcm - a.mb_kgfcm;
        const double det = mh * (-dy) - mb * (-dx);
        if (det == 0) continue;
        const double lambda = (a.mh_kgfcm * (-dy) - a.mb_kgfcm * (-dx)) / det;
        const double t = (mh * a.mb_kgfcm - mb * a.mh_kgfcm) / det;
        if (t >= 0 && t <= 1 && lambda > 0) best = std::min(best, lambda);
    }
    return best;
}

struct CurveCase {
    const char* name;
    CapacitySection section;
    double nOfMax;
};

const CurveCase kCurves[] = {
    {"column_low", column(), 0.05},
    {"column_balanced", column(), 0.4},
    {"column_high", column(SteelLaw::B), 0.9},
    {"heavy_tension", heavyAtLowForce(), -0.3},
    {"heavy_low", heavyAtLowForce(), 0.02},
};

// Every point of a dense sweep of the neutral axis lies within the chord
// tolerance of the polyline (scaled by MRd of each direction), and the ray
// method's exact point agrees with where the ray crosses the polyline.
TEST(MomentCurve, WithinTheChordToleranceAndCrossedOnceByEveryRay) {
    for (const auto& c : kCurves) {
        const CapacitySection& s = c.section;
        const AxialLimits lim = axialLimits(s);
        const double n = c.nOfMax > 0 ? c.nOfMax * lim.nrdMax_kgf : -c.nOfMax * lim.nrdMin_kgf;
        CurveResult r;
        const std::vector<MomentPoint> curve = curveAt(s, n, &r);
        ASSERT_TRUE(r.withinTolerance) << c.name;
        const double kh = momentCurvePoint(s, n, 90).mh_kgfcm;
        const double kb = momentCurvePoint(s, n, 0).mb_kgfcm;
        double worst = 0;
        for (int i = 0; i <= 3600; ++i) {
            const MomentPoint p = momentCurvePoint(s, n, i / 40.0);
            double best = kInf;
            for (std::size_t j = 0; j + 1 < curve.size(); ++j)
                best = std::min(best, distanceToSegment(
                                          p.mb_kgfcm / kb, p.mh_kgfcm / kh, curve[j].mb_kgfcm / kb,
                                          curve[j].mh_kgfcm / kh, curve[j + 1].mb_kgfcm / kb,
                                          curve[j + 1].mh_kgfcm / kh));
            worst = std::max(worst, best);
        }
        EXPECT_LE(worst, kChordTolerance) << c.name;

        for (double a : {3.0, 20.0, 45.0, 71.0, 88.0, 123.0, 250.0, 301.0}) {
            const double mh = std::sin(a * M_PI / 180) * kh, mb = std::cos(a * M_PI / 180) * kb;
            const BiaxialUtilization u = biaxialUtilization(s, n, mh, mb);
            ASSERT_TRUE(u.valid);
            EXPECT_FALSE(u.axialCase);
            EXPECT_NEAR(u.eta * polylineLambda(curve, mh, mb), 1, 2 * kChordTolerance)
                << c.name << " at " << a;
            // The capacity point is on the curve and on the ray.
            EXPECT_NEAR(u.mhRd_kgfcm, mh / u.eta, 1e-9 * kh) << c.name << " at " << a;
            EXPECT_NEAR(u.mbRd_kgfcm, mb / u.eta, 1e-9 * kb) << c.name << " at " << a;
        }
    }
}

struct OutsideCase {
    const char* name;
    double steelArea_cm2;
    double nOfMax; // of NRd,max, or of NRd,min when negative
    double eta;
};

const OutsideCase kOutside[] = {
    {"at_the_compression_limit", 16, 1, 1},    {"beyond_the_compression_limit", 16, 1.2, 1.2},
    {"at_the_tension_limit", 16, -1, 1},       {"beyond_the_tension_limit", 16, -1.5, 1.5},
    {"tension_without_steel", 0, -0.01, kInf}, {"no_axial_force_without_steel", 0, 0, kInf},
};

// Outside the axial range the moment has nothing to act on: the axial ratio,
// as for the N-M check, never a NaN.
TEST(BiaxialUtilization, OutsideTheAxialRangeTheAxialRatio) {
    for (const auto& c : kOutside) {
        const CapacitySection s = withTotalSteelArea(column(), c.steelArea_cm2);
        const AxialLimits lim = axialLimits(s);
        const double nd = c.nOfMax >= 0 ? c.nOfMax * lim.nrdMax_kgf
                                        : (c.steelArea_cm2 > 0 ? -c.nOfMax * lim.nrdMin_kgf
                                                               : c.nOfMax * lim.nrdMax_kgf);
        const BiaxialUtilization u = biaxialUtilization(s, nd, 5e5, -3e5);
        EXPECT_TRUE(u.valid) << c.name;
        EXPECT_TRUE(u.axialCase) << c.name;
        if (c.eta == kInf)
            EXPECT_EQ(u.eta, kInf) << c.name;
        else
            EXPECT_NEAR(u.eta, c.eta, 1e-12) << c.name;
        EXPECT_EQ(u.mhRd_kgfcm, 0);
        EXPECT_EQ(u.mbRd_kgfcm, 0);
        // The same as the N-M check of either direction.
        EXPECT_EQ(u.eta, utilization(s, nd, 5e5).eta) << c.name;
    }
}

TEST(BiaxialUtilization, MomentsOfEveryMagnitudeGiveAFiniteRatio) {
    const CapacitySection s = column();
    const double n = 0.3 * axialLimits(s).nrdMax_kgf;
    const BiaxialUtilization none = biaxialUtilization(s, n, 0, 0);
    EXPECT_TRUE(none.valid);
    EXPECT_EQ(none.eta, 0);
    for (double m : {1e-200, 1e-3, 1e6, 1e300}) {
        const BiaxialUtilization u = biaxialUtilization(s, n, m, 0.3 * m);
        ASSERT_TRUE(std::isfinite(u.eta)) << m;
        EXPECT_NEAR(u.eta / m, biaxialUtilization(s, n, 1, 0.3).eta, 1e-9 * u.eta / m) << m;
    }
}

TEST(BiaxialUtilization, AnInvalidSectionOrForceIsRefused) {
    CapacitySection halfBar = column();
    halfBar.barsOnBase = 2.5;
    CapacitySection thin = column();
    thin.b_cm = 4; // d' 4 reaches the other face
    CapacitySection oneOnBase = column();
    oneOnBase.barsOnBase = 1;
    for (const CapacitySection& s : {halfBar, thin, oneOnBase}) {
        EXPECT_FALSE(isValidObliqueSection(s));
        EXPECT_FALSE(biaxialUtilization(s, 1000, 1000, 1000).valid);
        std::vector<MomentPoint> curve(kMaxMomentCurvePoints);
        EXPECT_EQ(momentCurve(s, 1000, curve).count, 0);
        const BiaxialResultant r = biaxialResultant(s, {directionAtDegrees(30), 3.5, 0.1});
        EXPECT_EQ(r.n_kgf, 0);
    }
    const CapacitySection s = column();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(biaxialUtilization(s, nan, 1000, 1000).valid);
    EXPECT_FALSE(biaxialUtilization(s, 1000, kInf, 1000).valid);
    EXPECT_FALSE(biaxialUtilization(s, 1000, 1000, nan).valid);
    // Not a unit vector.
    EXPECT_EQ(biaxialResultant(s, {{1, 1}, 3.5, 0.1}).n_kgf, 0);
    std::vector<MomentPoint> shortBuffer(kMaxMomentCurvePoints - 1);
    EXPECT_EQ(momentCurve(s, 1000, shortBuffer).count, 0);
}

} // namespace
