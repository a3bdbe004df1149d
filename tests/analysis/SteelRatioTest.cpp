#include "AnalysisRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// The converged state, with the steel ratio found, carries the forces: a
// slice integration of that state must give back nu and mu, and the neutral
// axis must lie in the domain of the zone.
struct EquilibriumCase {
    const char* name;
    SectionInputs section;
    double nu, mu;
    const char* zone;
};

SectionInputs steel(SectionInputs in, const char* s) {
    in.Steel = s;
    return in;
}

SectionInputs large() {
    SectionInputs in = referenceSection();
    in.Base = 100;
    in.Height = 100;
    in.DPrime = 5;
    in.BarsOnBase = 20;
    in.BarsOnHeight = 20;
    return in;
}

class SteelRatio : public testing::TestWithParam<EquilibriumCase> {};

TEST_P(SteelRatio, ConvergedStateCarriesTheForces) {
    const auto& c = GetParam();
    AnalysisRun a;
    a.run(withNuMu(c.section, c.nu, c.mu));
    const auto& s = a.s;
    ASSERT_FALSE(s.anOutcome.Failed);
    ASSERT_EQ(s.res.Zone, c.zone);
    ASSERT_GT(s.res.Rho, 0);
    const ReducedForces f = integratedForces(s, s.an.EpsC1, s.an.Theta, s.res.Rho);
    // The searches stop within the precision 0.0001 of the residual.
    EXPECT_NEAR(f.nu, c.nu, 5e-4);
    EXPECT_NEAR(f.mu, c.mu, 5e-4);
    const double delta = s.der.DPrimeRatio, slack = 1e-3;
    if (s.res.Zone == "A") {
        EXPECT_GE(s.an.BetaX, 1 - delta - slack);
    } else if (s.res.Zone == "E") {
        EXPECT_LE(s.an.BetaX, delta + slack);
    } else {
        EXPECT_GE(s.an.BetaX, delta - slack);
        EXPECT_LE(s.an.BetaX, 1 - delta + slack);
    }
}

const SectionInputs kRef = referenceSection();

INSTANTIATE_TEST_SUITE_P(
    EveryZone, SteelRatio,
    testing::Values(EquilibriumCase{"A_near_full", kRef, 0.95, 0.05, "A"},
                    EquilibriumCase{"A_high", kRef, 1.3, 0.1, "A"},
                    EquilibriumCase{"A_small_moment", kRef, 1.5, 0.02, "A"},
                    EquilibriumCase{"C_initial", kRef, 0.35, 0.18, "C"},
                    EquilibriumCase{"C_above_mid", kRef, 0.9, 0.3, "C"},
                    EquilibriumCase{"C_high_nu", kRef, 1.2, 0.5, "C"},
                    EquilibriumCase{"C_low_nu", kRef, 0.05, 0.3, "C"},
                    EquilibriumCase{"C_pure_bending", kRef, 0, 0.26, "C"},
                    EquilibriumCase{"C_tension", kRef, -0.3, 0.5, "C"},
                    EquilibriumCase{"E_tension", kRef, -0.15, 0.03, "E"},
                    EquilibriumCase{"E_small_nu", kRef, 0.02, 0.015, "E"},
                    EquilibriumCase{"E_large_tension", kRef, -0.6, 0.05, "E"},
                    EquilibriumCase{"C_lawB", steel(kRef, "Aço CA-50B"), 0.5, 0.3, "C"},
                    EquilibriumCase{"E_lawB", steel(kRef, "Aço CA-60B"), -0.2, 0.05, "E"},
                    EquilibriumCase{"A_lawB", steel(kRef, "Aço CA-25B"), 1.1, 0.06, "A"},
                    EquilibriumCase{"C_large_section", large(), 0.6, 0.3, "C"},
                    EquilibriumCase{"A_large_section", large(), 1.2, 0.05, "A"},
                    EquilibriumCase{"E_large_section", large(), -0.3, 0.03, "E"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SteelRatio, UniformCompressionUsesTheStressAtTwoPerMille) {
    AnalysisRun a;
    a.run(withNuMu(kRef, 1.3, 0));
    EXPECT_EQ(a.s.an.BetaX, 10000);
    EXPECT_DOUBLE_EQ(a.s.der.SigmaS2, 4200);
    EXPECT_NEAR(a.s.res.Rho, 0.3 * a.s.der.SigmaCd / 4200, 1e-14);
}

TEST(SteelRatio, UniformTensionYieldsEveryBar) {
    AnalysisRun a;
    a.run(withNuMu(kRef, -0.2, 0));
    EXPECT_EQ(a.s.an.BetaX, -10000);
    EXPECT_NEAR(a.s.res.Rho, 0.2 * a.s.der.SigmaCd / a.s.der.Fyd, 1e-14);
}

// Designed as uniform compression, a tiny moment of zone A was left outside
// its steel; it is searched for like any other: the state found is no
// uniform compression, its moment equilibrium holds within the precision and
// it needs more steel than uniform compression would give.
TEST(SteelRatio, ZoneAWithATinyMomentIsSearchedFor) {
    for (const double mu : {0.004, 0.0005}) {
        SCOPED_TRACE(mu);
        AnalysisRun a;
        a.run(withNuMu(kRef, 1.1, mu));
        EXPECT_EQ(a.s.res.Zone, "A");
        EXPECT_NE(a.s.an.BetaX, 10000);
        const double residual = (0.5 - a.s.an.BetaS) * a.s.der.Nu - a.s.der.Mu - a.s.an.Kappa;
        EXPECT_LE(std::fabs(residual), a.s.in.Precision);
        EXPECT_GT(a.s.res.Rho, 0.1 * a.s.der.SigmaCd / 4200);
    }
}

TEST(SteelRatio, ZoneONeedsNoSteel) {
    AnalysisRun a;
    a.run(withNuMu(kRef, 0.5, 0.05));
    EXPECT_EQ(a.s.res.Zone, "O");
    EXPECT_EQ(a.s.res.Rho, 0);
    EXPECT_EQ(a.areaCm2(), 0);
}

TEST(SteelRatio, NoForcesNoSteel) {
    AnalysisRun a;
    a.run(withNuMu(kRef, 0, 0));
    EXPECT_EQ(a.s.res.Zone, "O");
    EXPECT_EQ(a.s.res.Rho, 0);
}

// Just below the concrete resultant at 0.5 - p the boundary moment there is
// small, and a larger moment is the critical case: solved at BetaX = 0.5
// exactly from the moment equation, without a search.
TEST(SteelRatio, CriticalCaseSolvesAtMidHeight) {
    SectionInputs in = kRef;
    in.DPrime = 3;
    AnalysisRun probe;
    probe.run(withNuMu(in, 0.3, 0.2));
    const double nu = probe.s.an.EtaHalfMinus - 1e-7;
    AnalysisRun a;
    a.run(withNuMu(in, nu, 0.3));
    ASSERT_EQ(a.s.res.Zone, "C");
    ASSERT_LT(a.s.an.MuCMinus, 0.3);
    EXPECT_EQ(a.s.an.BetaX, 0.5);
    const ReducedForces f = integratedForces(a.s, a.s.an.EpsC1, a.s.an.Theta, a.s.res.Rho);
    // The moment equation holds exactly; nu is met within the difference of
    // the concrete resultants at 0.5 - p and 0.5.
    EXPECT_NEAR(f.mu, 0.3, 1e-4);
    EXPECT_NEAR(f.nu, nu, 1e-4);
}

// The initial inputs of the window with d' = 4.125 typed by hand: the last
// pass of the whole-run example.
TEST(SteelRatio, InitialInputs) {
    AnalysisRun a;
    a.run(SectionInputs{});
    EXPECT_EQ(a.s.res.Zone, "C");
    EXPECT_NEAR(a.s.an.BetaX, 0.459, 5e-4);
    EXPECT_NEAR(a.areaCm2(), 6.57, 0.005);
    EXPECT_TRUE(a.ui.messages.empty());
}
} // namespace
