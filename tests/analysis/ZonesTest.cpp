#include "AnalysisRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
struct ZoneCase {
    double nu, mu;
    const char* zone;
    int code;
};

class Zones : public testing::TestWithParam<ZoneCase> {};

TEST_P(Zones, OfReducedForces) {
    const auto& c = GetParam();
    AnalysisRun a;
    a.run(withNuMu(referenceSection(), c.nu, c.mu));
    EXPECT_EQ(a.s.res.Zone, c.zone) << c.nu << " " << c.mu;
    EXPECT_EQ(static_cast<int>(a.s.res.ZoneCode), c.code);
    EXPECT_FALSE(a.s.anOutcome.Failed);
}

// 20 x 50, d' 4.125: NuE = 0.034, NuA = 0.743; at nu = 0 MuE = 0.021.
INSTANTIATE_TEST_SUITE_P(Plane, Zones,
                         testing::Values(ZoneCase{0.5, 0.001, "O", 4}, ZoneCase{0.5, 0.3, "C", 2},
                                         ZoneCase{1.2, 0, "A", 3}, ZoneCase{1.2, 0.5, "C", 2},
                                         ZoneCase{0.95, 0.02, "A", 3}, ZoneCase{0.95, 0.2, "C", 2},
                                         ZoneCase{-0.3, 0, "E", 1}, ZoneCase{-0.3, 0.5, "C", 2},
                                         ZoneCase{-0.01, 0, "E", 1}, ZoneCase{0.05, 0.02, "O", 4},
                                         ZoneCase{0.02, 0.015, "E", 1}, ZoneCase{0.05, 0.3, "C", 2},
                                         ZoneCase{0, 0, "O", 4}, ZoneCase{0, 0.01, "E", 1},
                                         ZoneCase{0, 0.1, "C", 2}, ZoneCase{1, 0.02, "A", 3}));

TEST(Zones, CharacteristicDepthsOfTheSection) {
    AnalysisRun a;
    a.run(withNuMu(referenceSection(), 0.5, 0.1));
    const auto& an = a.s.an;
    const double p = 0.0001, delta = 4.125 / 50;
    EXPECT_DOUBLE_EQ(an.BetaXCMinus, 0.5 - p);
    EXPECT_DOUBLE_EQ(an.BetaXCPlus, 0.5 + p);
    EXPECT_DOUBLE_EQ(an.BetaXA, 1 - delta);
    EXPECT_DOUBLE_EQ(an.BetaXE, delta);
    EXPECT_NEAR(an.EtaHalf, 34.0 / 84, 1e-12);
    EXPECT_EQ(an.NuCMinus, an.EtaHalfMinus);
    EXPECT_EQ(an.NuCPlus, an.EtaHalfPlus);
    EXPECT_LT(an.EtaHalfMinus, an.EtaHalf);
    EXPECT_GT(an.EtaHalfPlus, an.EtaHalf);
    // Zone E boundary in domain 2 (outermost layer at -10), zone A in domain 4.
    const double eps1E = 10 * delta / (1 - 2 * delta);
    EXPECT_NEAR(an.NuE, integratedConcrete(eps1E, eps1E / delta).eta, 1e-8);
    EXPECT_NEAR(an.NuA, integratedConcrete(3.5, 3.5 / (1 - delta)).eta, 1e-8);
}

// A boundary moment is the moment the section carries with the neutral axis
// at that depth and the steel that the axial force asks for there.
struct BoundaryCase {
    double nu;
    bool zoneA; // else zone E
};

class BoundaryMoments : public testing::TestWithParam<BoundaryCase> {};

TEST_P(BoundaryMoments, AreEquilibriumMomentsAtTheirDepth) {
    const auto& c = GetParam();
    AnalysisRun a;
    a.run(withNuMu(referenceSection(), c.nu, 0.01));
    auto& s = a.s;
    const double depth = c.zoneA ? s.an.BetaXA : s.an.BetaXE;
    const double boundary = c.zoneA ? s.an.MuA : s.an.MuE;
    s.an.BetaX = depth;
    strainStateFromDepth(s);
    steelResultant(s);
    const double rho = (c.nu - s.an.Eta) * s.der.SigmaCd / s.an.K1;
    const ReducedForces f = integratedForces(s, s.an.EpsC1, s.an.Theta, rho);
    EXPECT_NEAR(f.nu, c.nu, 1e-7);
    EXPECT_NEAR(f.mu, boundary, 1e-7);
}

INSTANTIATE_TEST_SUITE_P(AAndE, BoundaryMoments,
                         testing::Values(BoundaryCase{0.9, true}, BoundaryCase{1.5, true},
                                         BoundaryCase{0.05, false}, BoundaryCase{-0.4, false}));

// The concrete alone: Eta equals nu at the depth found, in both sweeps (the
// second one for nu above the resultant of a neutral axis at the bottom face).
class ConcreteOnlyMoment : public testing::TestWithParam<double> {};

TEST_P(ConcreteOnlyMoment, IsTheMomentOfTheConcreteThatCarriesNu) {
    const double nu = GetParam();
    AnalysisRun a;
    a.run(withNuMu(referenceSection(), nu, 0.001));
    const auto& an = a.s.an;
    EXPECT_FALSE(a.s.anOutcome.Failed);
    const ConcreteForces c = integratedConcrete(an.EpsC1, an.Theta);
    EXPECT_NEAR(c.eta, nu, 2e-4);
    EXPECT_NEAR(an.MuZero, 0.5 * c.eta - c.etaMoment, 1e-6);
    EXPECT_GT(an.MuZero, 0);
}

INSTANTIATE_TEST_SUITE_P(BothSweeps, ConcreteOnlyMoment, testing::Values(0.05, 0.3, 0.5, 0.8, 0.85, 0.99));

// MuZero is not computed for nu = 0 and nu = 1; the concrete carries no
// moment there, and what an earlier section left must not decide the zone.
TEST(ConcreteOnlyMoment, ZeroAtTheEndsOfTheRangeWhateverCameBefore) {
    for (double nu : {0.0, 1.0}) {
        AnalysisRun a;
        a.run(withNuMu(referenceSection(), 0.5, 0.001));
        ASSERT_GT(a.s.an.MuZero, 0.05);
        a.run(withNuMu(referenceSection(), nu, 0.03));
        EXPECT_EQ(a.s.an.MuZero, 0) << nu;
        EXPECT_NE(a.s.res.Zone, "O") << nu;
    }
}
} // namespace
