// Oblique bending against what is known without it: the neutral axis parallel
// to a face gives the N-M curve of that direction, mirrored directions give
// mirrored moments, uniform strains give the axial limits, and one inclined
// neutral axis on a square section is worked by hand.
#include "CapacityFixture.h"
#include "capacity/Oblique.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace capacity_test;

namespace {

struct SectionCase {
    const char* name;
    CapacitySection section;
};

CapacitySection wide() { // 60 x 25, 3 layers of 5 bars on the base faces, CA-50B
    CapacitySection s = column(SteelLaw::B);
    s.b_cm = 60;
    s.h_cm = 25;
    s.dPrime_cm = 3.5;
    s.layers = 3;
    s.barsOnBase = 5;
    s.barArea_cm2 = 1.25;
    return s;
}

CapacitySection heavy() { // 30 x 30, 5 layers, 5 bars on the base faces of 5 cm², CA-60A
    CapacitySection s = column(SteelLaw::A, 6000);
    s.b_cm = 30;
    s.h_cm = 30;
    s.dPrime_cm = 4;
    s.layers = 5;
    s.barsOnBase = 5;
    s.barArea_cm2 = 5;
    return s;
}

const SectionCase kSections[] = {
    {"column_CA50A", column()},
    {"column_CA25B", column(SteelLaw::B, 2500)},
    {"wide_CA50B", wide()},
    {"heavy_CA60A", heavy()},
};

double relative(double a, double b) {
    const double scale = std::max(std::fabs(a), std::fabs(b));
    return scale > 0 ? std::fabs(a - b) / scale : 0;
}

// Profiles of every domain, as strains at the compressed and the opposite face.
const double kFaceStrains[][2] = {
    {-10, -10},  {-4, -12}, {0, -11},   {2.1, -9}, {3.5, -6},
    {3.5, -1.2}, {3.5, 0},  {3.1, 0.4}, {2.75, 1}, {2, 2},
};

TEST(ObliqueClosedForms, NeutralAxisParallelToAFaceIsTheNMCurveOfThatDirection) {
    for (const auto& c : kSections) {
        const CapacitySection& s = c.section;
        ASSERT_TRUE(isValidObliqueSection(s)) << c.name;
        const CapacitySection base = baseDirectionSection(s);
        for (const auto& f : kFaceStrains) {
            const Resultant alongH = sectionResultant(s, {f[0], (f[0] - f[1]) / s.h_cm});
            const BiaxialResultant h =
                biaxialResultant(s, {directionAtDegrees(90), f[0], (f[0] - f[1]) / s.h_cm});
            EXPECT_LT(relative(h.n_kgf, alongH.n_kgf), 1e-12) << c.name << " " << f[0];
            EXPECT_LT(std::fabs(h.mh_kgfcm - alongH.m_kgfcm), 1e-12 * std::fabs(h.n_kgf) * s.h_cm)
                << c.name << " " << f[0];
            EXPECT_LT(std::fabs(h.mb_kgfcm), 1e-12 * std::fabs(h.n_kgf) * s.b_cm) << c.name;

            const Resultant alongB = sectionResultant(base, {f[0], (f[0] - f[1]) / s.b_cm});
            const BiaxialResultant b =
                biaxialResultant(s, {directionAtDegrees(0), f[0], (f[0] - f[1]) / s.b_cm});
            EXPECT_LT(relative(b.n_kgf, alongB.n_kgf), 1e-12) << c.name << " " << f[0];
            EXPECT_LT(std::fabs(b.mb_kgfcm - alongB.m_kgfcm), 1e-12 * std::fabs(b.n_kgf) * s.b_cm)
                << c.name << " " << f[0];
            EXPECT_LT(std::fabs(b.mh_kgfcm), 1e-12 * std::fabs(b.n_kgf) * s.h_cm) << c.name;
        }
    }
}

// The points of the Mx-My curve on its axes are MRd of the N-M curves of both
// directions, over the whole axial range.
TEST(ObliqueClosedForms, AxisPointsOfTheMomentCurveAreMRdOfBothDirections) {
    for (const auto& c : kSections) {
        const CapacitySection& s = c.section;
        const AxialLimits lim = axialLimits(s);
        for (double k : {0.002, 0.05, 0.2, 0.45, 0.6, 0.8, 0.95, 0.998}) {
            const double n = lim.nrdMin_kgf + k * (lim.nrdMax_kgf - lim.nrdMin_kgf);
            const double mrdH = mrdAtAxialForce(s, n);
            const double mrdB = mrdAtAxialForce(baseDirectionSection(s), n);
            const MomentPoint h = momentCurvePoint(s, n, 90), b = momentCurvePoint(s, n, 0);
            EXPECT_LT(relative(h.mh_kgfcm, mrdH), 1e-9) << c.name << " at " << k;
            EXPECT_EQ(h.mb_kgfcm, 0);
            EXPECT_LT(relative(b.mb_kgfcm, mrdB), 1e-9) << c.name << " at " << k;
            EXPECT_EQ(b.mh_kgfcm, 0);

            std::vector<MomentPoint> curve(kMaxMomentCurvePoints);
            const CurveResult r = momentCurve(s, n, curve);
            ASSERT_GT(r.count, 4 * kMomentCurveStartDirections / 4) << c.name;
            EXPECT_LT(relative(curve[0].mb_kgfcm, mrdB), 1e-9) << c.name;
            EXPECT_EQ(curve[0].mh_kgfcm, 0);
        }
    }
}

// Mirrored about either axis of the section, a strain field gives the same
// axial force and the moments mirrored; the design points (+-mh, +-mb) are
// used alike; the curve is closed and symmetric.
TEST(ObliqueClosedForms, SymmetricInBothMoments) {
    for (const auto& c : kSections) {
        const CapacitySection& s = c.section;
        for (double a : {17.0, 40.0, 63.5}) {
            const CompressionDirection d = directionAtDegrees(a);
            const BiaxialResultant r = biaxialResultant(s, {d, 3.5, 0.12});
            const BiaxialResultant mx = biaxialResultant(s, {{-d.cos, d.sin}, 3.5, 0.12});
            const BiaxialResultant my = biaxialResultant(s, {{d.cos, -d.sin}, 3.5, 0.12});
            const BiaxialResultant both = biaxialResultant(s, {{-d.cos, -d.sin}, 3.5, 0.12});
            const double tol = 1e-12 * r.n_kgf * s.h_cm;
            EXPECT_GT(r.mh_kgfcm, 0);
            EXPECT_GT(r.mb_kgfcm, 0);
            for (const auto& [m, sh, sb] : {std::tuple{mx, 1, -1}, {my, -1, 1}, {both, -1, -1}}) {
                EXPECT_LT(relative(m.n_kgf, r.n_kgf), 1e-13) << c.name << " " << a;
                EXPECT_NEAR(m.mh_kgfcm, sh * r.mh_kgfcm, tol) << c.name << " " << a;
                EXPECT_NEAR(m.mb_kgfcm, sb * r.mb_kgfcm, tol) << c.name << " " << a;
            }
        }
        const double n = 0.3 * axialLimits(s).nrdMax_kgf;
        const MomentPoint p = momentCurvePoint(s, n, 30);
        const double eta = biaxialUtilization(s, n, 0.7 * p.mh_kgfcm, 0.7 * p.mb_kgfcm).eta;
        EXPECT_NEAR(eta, 0.7, 1e-9) << c.name;
        for (int sh : {1, -1})
            for (int sb : {1, -1}) {
                const BiaxialUtilization u =
                    biaxialUtilization(s, n, sh * 0.7 * p.mh_kgfcm, sb * 0.7 * p.mb_kgfcm);
                EXPECT_EQ(u.eta, eta) << c.name;
                EXPECT_EQ(std::signbit(u.mhRd_kgfcm), sh < 0);
                EXPECT_EQ(std::signbit(u.mbRd_kgfcm), sb < 0);
            }

        std::vector<MomentPoint> curve(kMaxMomentCurvePoints);
        const int count = momentCurve(s, n, curve).count;
        ASSERT_EQ((count - 1) % 4, 0);
        const int q = (count - 1) / 4; // points per quarter turn
        EXPECT_EQ(curve[count - 1].mh_kgfcm, curve[0].mh_kgfcm);
        EXPECT_EQ(curve[count - 1].mb_kgfcm, curve[0].mb_kgfcm);
        for (int i = 0; i <= q; ++i) {
            EXPECT_EQ(curve[2 * q - i].mh_kgfcm, curve[i].mh_kgfcm);
            EXPECT_EQ(curve[2 * q - i].mb_kgfcm, -curve[i].mb_kgfcm);
            EXPECT_EQ(curve[2 * q + i].mh_kgfcm, -curve[i].mh_kgfcm);
            EXPECT_EQ(curve[2 * q + i].mb_kgfcm, -curve[i].mb_kgfcm);
        }
    }
}

// Uniform strains over the section in any direction: the axial limits, no
// moment. Between them the curve exists; at and beyond them it does not.
TEST(ObliqueClosedForms, PureCompressionAndPureTension) {
    for (const auto& c : kSections) {
        const CapacitySection& s = c.section;
        const AxialLimits lim = axialLimits(s);
        for (double a : {0.0, 25.0, 90.0, 200.0}) {
            const BiaxialResultant comp = biaxialResultant(s, {directionAtDegrees(a), 2, 0});
            const BiaxialResultant tens = biaxialResultant(s, {directionAtDegrees(a), -10, 0});
            EXPECT_LT(relative(comp.n_kgf, lim.nrdMax_kgf), 1e-13) << c.name << " " << a;
            EXPECT_LT(relative(tens.n_kgf, lim.nrdMin_kgf), 1e-13) << c.name << " " << a;
            for (const BiaxialResultant& r : {comp, tens}) {
                EXPECT_LT(std::fabs(r.mh_kgfcm), 1e-12 * lim.nrdMax_kgf * s.h_cm) << c.name;
                EXPECT_LT(std::fabs(r.mb_kgfcm), 1e-12 * lim.nrdMax_kgf * s.b_cm) << c.name;
            }
        }
        std::vector<MomentPoint> curve(kMaxMomentCurvePoints);
        for (double n : {lim.nrdMax_kgf, lim.nrdMin_kgf, 1.01 * lim.nrdMax_kgf})
            EXPECT_EQ(momentCurve(s, n, curve).count, 0) << c.name;
        EXPECT_GT(momentCurve(s, 0.999 * lim.nrdMax_kgf, curve).count, 0) << c.name;
        EXPECT_GT(momentCurve(s, 0.999 * lim.nrdMin_kgf, curve).count, 0) << c.name;
    }
}

// 40 x 40 with one bar of 3.15 cm² at each corner (d' 4), CA-50A, neutral
// axis at 45 degrees, 3.5 per mille at the corner (20, 20) and x = 20 cm across
// the neutral axis. The compressed concrete is the corner triangle, whose chord
// at depth z is 2z long: the constant part down to 3x/7 gives 9/49 sigma_cd x²,
// the parabola (strain e = 3.5 (1 - z/x)) 24/49 sigma_cd x²; their first moments
// about the corner, 18/343 and 1696/5145 sigma_cd x³, sum to 1966/5145. The
// bars, at depths 4√2 (2.51 per mille, yielded), 20√2 twice (-1.45 per mille,
// elastic) and 36√2 (-5.41, yielded), add 2 A Es e to N and 32 A fyd to each
// moment. The resultant lies on the diagonal: mh = mb.
TEST(ObliqueClosedForms, InclinedNeutralAxisOnASquareSectionWorkedByHand) {
    CapacitySection s = column();
    s.b_cm = s.h_cm = 40;
    s.layers = 2;
    s.barsOnBase = 2;
    s.barArea_cm2 = 3.15;
    const double x = 20, root2 = std::sqrt(2.0);
    const double f = fyd(5000), a = 3.15;
    const double elastic = 3.5 * (1 - 20 * root2 / x); // the two bars on the neutral diagonal
    ASSERT_NEAR(elastic, -1.4497, 1e-4);
    const double nc = 33.0 / 49 * kSigmaCd * x * x;
    const double firstMoment = 1966.0 / 5145 * kSigmaCd * x * x * x;
    const double arm = (20 * root2 - firstMoment / nc) / root2; // centroid's x = y
    const double n = nc + 2 * a * kEs * elastic / 1000;
    const double m = nc * arm + 32 * a * f;

    const BiaxialResultant r = biaxialResultant(s, {directionAtDegrees(45), 3.5, 3.5 / x});
    EXPECT_NEAR(r.n_kgf, n, 1e-10 * n);
    EXPECT_NEAR(r.mh_kgfcm, m, 1e-10 * m);
    EXPECT_NEAR(r.mb_kgfcm, m, 1e-10 * m);
    // A pivot-B profile is ultimate: the curve at this N passes through it,
    // and the design point itself uses the section fully.
    const MomentPoint p = momentCurvePoint(s, n, 45);
    EXPECT_NEAR(p.mh_kgfcm, m, 1e-9 * m);
    EXPECT_NEAR(p.mb_kgfcm, m, 1e-9 * m);
    const BiaxialUtilization u = biaxialUtilization(s, n, m, m);
    EXPECT_NEAR(u.eta, 1, 1e-9);
    EXPECT_NEAR(biaxialUtilization(s, n, 0.5 * m, 0.5 * m).eta, 0.5, 1e-9);
    // The same moment in one direction alone is far inside: MRd there is larger.
    EXPECT_LT(biaxialUtilization(s, n, m, 0).eta, 0.8);
}

} // namespace
