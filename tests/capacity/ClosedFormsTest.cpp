// The capacity of sections worked out by hand: the axial limits, the balanced
// point of a two-layer section, a class-B point on the curved part of the
// law, the concrete alone. The concrete block of a neutral axis within the
// section (pivot B) carries 17/21 b x sigma_cd at 99/238 x from the top.
#include "CapacityFixture.h"

#include <gtest/gtest.h>

using namespace capacity_test;

namespace {

constexpr double kBlock = 17.0 / 21.0;
constexpr double kBlockDepth = 99.0 / 238.0;

struct AxialCase {
    const char* name;
    SteelLaw law;
    double fyk;
    double stressAt2; // steel stress at 2 per mille
};

const AxialCase kAxialCases[] = {
    {"CA-50A", SteelLaw::A, 5000, 4200},
    {"CA-25A", SteelLaw::A, 2500, 2500 / 1.15}, // yields before 2 per mille
    {"CA-60A", SteelLaw::A, 6000, 4200},
    {"CA-50B", SteelLaw::B, 5000, 3554.7339732841747},
    {"CA-60B", SteelLaw::B, 6000, 3996.6126501824483},
    {"CA-25B", SteelLaw::B, 2500, 1994.3533136579556},
};

TEST(ClosedForms, AxialLimitsAreTheUniformStrainStates) {
    for (const auto& c : kAxialCases) {
        const CapacitySection s = column(c.law, c.fyk);
        const double as = steelArea(s);
        ASSERT_DOUBLE_EQ(as, 16);
        const AxialLimits lim = axialLimits(s);
        EXPECT_NEAR(lim.nrdMax_kgf, 20 * 50 * kSigmaCd + as * c.stressAt2, 1e-7) << c.name;
        EXPECT_NEAR(lim.nrdMin_kgf, -as * fyd(c.fyk), 1e-7) << c.name;
        const Resultant compression = sectionResultant(s, {2, 0});
        EXPECT_NEAR(compression.n_kgf, lim.nrdMax_kgf, 1e-7) << c.name;
        EXPECT_NEAR(compression.m_kgfcm, 0, 1e-6) << c.name;
    }
}

// Two layers of 3 bars of 2 cm², d' 4 in 20 x 50, CA-50A. At the balanced
// point the top face is at 3.5 and the bottom layer just yields (-2.0704):
// both layers carry fyd, their forces cancel and N is the concrete's.
TEST(ClosedForms, BalancedPointOfATwoLayerSection) {
    CapacitySection s = column();
    s.layers = 2;
    s.barsOnBase = 3;
    const double f = fyd(5000);
    const double epsYd = 1000 * f / kEs;
    const double d = 46;
    const double x = 3.5 / (3.5 + epsYd) * d;
    ASSERT_GT(3.5 * (1 - 4 / x), epsYd); // top layer yielded as well
    const double nc = kBlock * 20 * x * kSigmaCd;
    const double n = nc;
    const double m = nc * (25 - kBlockDepth * x) + 2 * (6 * f * 21);

    const Resultant r = sectionResultant(s, {3.5, (3.5 + epsYd) / d});
    EXPECT_NEAR(r.n_kgf, n, 1e-8 * n);
    EXPECT_NEAR(r.m_kgfcm, m, 1e-9 * m);
    EXPECT_NEAR(mrdAtAxialForce(s, n), m, 1e-9 * m);
}

// 20 x 56, d' 4, two layers of 3 bars of 2 cm², CA-50B, x = h/2: the top
// layer at +3 and the bottom layer at -3 per mille, both on the curved part of
// law B (4007.2 kgf/cm², 0.92 fyd). Law A would give them fyd and a moment
// 4 % larger.
TEST(ClosedForms, ClassBPointOnTheCurvedPartOfTheLaw) {
    CapacitySection s = column(SteelLaw::B);
    s.h_cm = 56;
    s.layers = 2;
    s.barsOnBase = 3;
    const double x = 28;
    const double sigma = 4007.200374708623;
    const double nc = kBlock * 20 * x * kSigmaCd;
    const double m = nc * (28 - kBlockDepth * x) + 2 * (6 * sigma * 24);

    const Resultant r = sectionResultant(s, {3.5, 3.5 / x});
    EXPECT_NEAR(r.n_kgf, nc, 1e-8 * nc);
    EXPECT_NEAR(r.m_kgfcm, m, 1e-9 * m);
    EXPECT_NEAR(mrdAtAxialForce(s, nc), m, 1e-9 * m);

    CapacitySection lawA = s;
    lawA.law = SteelLaw::A;
    EXPECT_GT(mrdAtAxialForce(lawA, nc), 1.04 * m);
}

// A fully compressed section (pivot C) by hand: bottom face at 1 per mille,
// top at 2 + 3/4 = 2.75. From the top, constant stress down to the depth of
// 2 per mille (3/7 h), then the parabola down to 1 per mille at the bottom.
TEST(ClosedForms, FullyCompressedSectionAboutPivotC) {
    CapacitySection s = column();
    const double h = 50, b = 20;
    const double top = 2.75, bottom = 1;
    const double yC = 3 * h / 7;
    // Parabola part: strain e from 2 to 1 over the depth h - yC, linear in y.
    // Integrals of e - e^2/4 over e in [1, 2]: 11/12; of the same times e:
    // 67/48; the depth is y = yC + (2 - e) (h - yC).
    const double length = h - yC;
    const double nParabola = b * kSigmaCd * length * (11.0 / 12.0);
    // First moment about the top face.
    const double yMomentParabola =
        b * kSigmaCd * length * ((yC + 2 * length) * (11.0 / 12.0) - length * (67.0 / 48.0));
    const double nRect = b * kSigmaCd * yC;
    const double nConcrete = nRect + nParabola;
    const double mConcrete = nRect * (h / 2 - yC / 2) + nParabola * h / 2 - yMomentParabola;
    // Bars (Es 2.1e6, CA-50A): strain at depth y is top - (top - bottom) y / h.
    double nSteel = 0, mSteel = 0;
    const double depths[] = {46, 46 - 14, 46 - 28, 4};
    for (double y : depths) {
        const double e = top - (top - bottom) * y / h;
        const double sigma = std::min(kEs * e / 1000, fyd(5000));
        nSteel += 2 * 2 * sigma;
        mSteel += 2 * 2 * sigma * (h / 2 - y);
    }
    const Resultant r = sectionResultant(s, {top, (top - bottom) / h});
    EXPECT_NEAR(r.n_kgf, nConcrete + nSteel, 1e-8 * r.n_kgf);
    EXPECT_NEAR(r.m_kgfcm, mConcrete + mSteel, 1e-8 * r.m_kgfcm);
    EXPECT_NEAR(mrdAtAxialForce(s, r.n_kgf), r.m_kgfcm, 1e-8 * r.m_kgfcm);
}

// Without bars the curve is the concrete's alone: no tension, Ac sigma_cd in
// compression, and at half of it the block of depth x = 0.5 h · 21/17.
TEST(ClosedForms, ConcreteAlone) {
    CapacitySection s = column();
    s.barArea_cm2 = 0;
    const AxialLimits lim = axialLimits(s);
    EXPECT_EQ(lim.nrdMin_kgf, 0);
    EXPECT_NEAR(lim.nrdMax_kgf, 1000 * kSigmaCd, 1e-9);
    const double n = 500 * kSigmaCd;
    const double x = n / (kBlock * 20 * kSigmaCd);
    EXPECT_NEAR(mrdAtAxialForce(s, n), n * (25 - kBlockDepth * x), 1e-6);
}

} // namespace
