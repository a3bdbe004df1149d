// Four situations in which the zone method as first written gives wrong steel
// or never ends; the expected areas come from an independent integration of
// the ultimate strain domains. Fck 250, GammaC 1.4, GammaS 1.15, Es 2100000,
// precision 0.0001 unless a case says otherwise.
#include "AnalysisRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Every bar yielded at 0.5 - p: no steel resultant, and the boundary moment
// there would be built from a leftover Kappa (zero on a fresh state).
SectionInputs pureBendingYieldedBars() {
    SectionInputs in = referenceSection();
    in.DPrime = 4;
    in.BarsOnBase = 3;
    in.BarsOnHeight = 2;
    in.Nd = 0;
    in.Md = 2000000;
    return in;
}

TEST(ZoneSearchEdgeCases, CriticalCaseAtNuZeroNeedsASteelResultant) {
    AnalysisRun a;
    a.run(pureBendingYieldedBars());
    EXPECT_EQ(a.s.res.Zone, "C");
    EXPECT_EQ(a.s.an.MuCMinus, kNoSteelDepth);
    EXPECT_NE(a.s.an.BetaX, 0.5); // not the critical case (28.90 cm²)
    EXPECT_NEAR(a.areaCm2(), 21.77, 0.005);
    EXPECT_FALSE(a.s.anOutcome.Failed);
}

TEST(ZoneSearchEdgeCases, CriticalCaseDoesNotDependOnThePreviousSection) {
    AnalysisRun a;
    for (double nu : {0.5, 0.9, -0.3}) {
        a.run(withNuMu(referenceSection(), nu, 0.3));
        a.run(pureBendingYieldedBars());
        EXPECT_NEAR(a.areaCm2(), 21.77, 0.005) << "after nu " << nu;
    }
}

// d'/h = 0.4 is beyond EpsYd / (10 + EpsYd): the old start lay above the
// solution and the search never found a sign change.
TEST(ZoneSearchEdgeCases, ZoneESearchStartsBelowItsSolution) {
    SectionInputs in = referenceSection();
    in.Base = 60;
    in.Height = 15;
    in.DPrime = 6;
    in.BarsOnBase = 2;
    in.BarsOnHeight = 5;
    in.Steel = "Aço CA-60A";
    in.Fck = 200;
    in.GammaC = 1.5;
    in.Nd = -15300;
    in.Md = 45900;
    AnalysisRun a;
    a.run(in);
    EXPECT_EQ(a.s.res.Zone, "E");
    EXPECT_EQ(zoneESearchStart(a.s.der.DPrimeRatio, a.s.der.EpsYd), 0);
    EXPECT_FALSE(a.s.anOutcome.Failed);
    EXPECT_NEAR(a.areaCm2(), 4.20, 0.005);
}

TEST(ZoneSearchEdgeCases, ZoneESearchKeepsItsStartWhileTheInnermostLayerYields) {
    AnalysisRun a;
    a.run(withNuMu(referenceSection(), -0.15, 0.03));
    const double delta = a.s.der.DPrimeRatio, epsYd = a.s.der.EpsYd;
    ASSERT_LT(delta, epsYd / (10 + epsYd));
    EXPECT_DOUBLE_EQ(zoneESearchStart(delta, epsYd),
                     (10 * delta - epsYd * (1 - delta)) / (10 - epsYd));
}

// K1 vanishes over a whole interval of BetaX when every bar yields; the old
// residual had a pole there and its "K1 = 0" exits left Rho out of
// equilibrium (0 cm²).
TEST(ZoneSearchEdgeCases, ZoneCSearchCrossesTheYieldedInterval) {
    SectionInputs in = referenceSection();
    in.DPrime = 10;
    in.BarsOnBase = 5;
    in.BarsOnHeight = 2;
    AnalysisRun a;
    a.run(withNuMu(in, 0.9, 0.3));
    EXPECT_EQ(a.s.res.Zone, "C");
    EXPECT_FALSE(a.s.anOutcome.Failed);
    EXPECT_NEAR(a.areaCm2(), 33.03, 0.005);
    const ReducedForces f = integratedForces(a.s, a.s.an.EpsC1, a.s.an.Theta, a.s.res.Rho);
    EXPECT_NEAR(f.nu, 0.9, 5e-4);
    EXPECT_NEAR(f.mu, 0.3, 5e-4);
}

// nu between the concrete resultants at 0.5 - p and 0.5: the root lies above
// 0.5 - p, so the search range reaches 0.5.
TEST(ZoneSearchEdgeCases, ZoneCRangeReachesMidHeight) {
    SectionInputs in = referenceSection();
    in.Base = 65;
    in.Height = 36;
    in.DPrime = 3;
    in.BarsOnBase = 2;
    in.BarsOnHeight = 4;
    in.Fck = 400;
    in.GammaC = 1.5;
    in.Nd = 214643.3;
    in.Md = 8373648.6;
    AnalysisRun a;
    a.run(in);
    ASSERT_GT(a.s.der.Nu, a.s.an.EtaHalfMinus);
    ASSERT_LE(a.s.der.Nu, a.s.an.EtaHalf);
    EXPECT_EQ(a.s.res.Zone, "C");
    EXPECT_FALSE(a.s.anOutcome.Failed);
    EXPECT_DOUBLE_EQ(
        zoneCSearchRange(a.s.der.Nu, a.s.an.EtaHalf, in.Precision, a.s.der.DPrimeRatio).end, 0.5);
    // The residual is met within 0.0001 at BetaX 0.49994; the root is at
    // 0.499974 (162.19 cm² at a precision of 0.00001).
    EXPECT_NEAR(a.s.an.BetaX, 0.49997, 5e-5);
    EXPECT_NEAR(a.areaCm2(), 162.19, 0.03);
    in.Precision = 0.00001;
    a.run(in);
    EXPECT_NEAR(a.s.an.BetaX, 0.49997, 5e-6);
    EXPECT_NEAR(a.areaCm2(), 162.19, 0.005);
}
} // namespace
