/*
 * Checks how a neutral-axis depth or a bottom strain is turned into strains, and those strains
 * into the concrete resultant Eta and its moment EtaMoment. Each test prepares its own section,
 * writes inputs straight into the shared analysis state, calls one function and reads the results
 * from that same state. Theta is the strain lost over the full height, so the strain at relative
 * depth y is EpsC1 - Theta * y.
 */
#include "AnalysisRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// A section with d'/h = 0.06 (3 cm on 50 cm): betaX23 = 3.5 * 0.94 / 13.5.
AnalysisRun& sectionDelta006(AnalysisRun& a) {
    SectionInputs in;
    in.DPrime = 3;
    a.prepare(in);
    return a;
}

TEST(StrainState, MidHeightNeutralAxis) {
    AnalysisRun a;
    auto& s = sectionDelta006(a).s;
    s.an.BetaX = 0.5;
    strainStateFromDepth(s);
    EXPECT_DOUBLE_EQ(s.an.EpsC1, 3.5);
    EXPECT_DOUBLE_EQ(s.an.Theta, 7);
    EXPECT_DOUBLE_EQ(s.an.EpsC2, 0);
    EXPECT_EQ(s.an.ParabolaCase, 2);
    // Rectangle 3/14 deep plus parabola 2/7 deep at 2/3 fullness: 17/42. The moment is taken about
    // the compressed face.
    EXPECT_NEAR(s.an.Eta, 34.0 / 84, 1e-12);
    EXPECT_NEAR(s.an.EtaMoment, 198.0 / (48 * 49), 1e-12);
}

TEST(StrainState, WholeSectionCompressedPivotsAboutThreeSevenths) {
    AnalysisRun a;
    auto& s = sectionDelta006(a).s;
    s.an.BetaX = 1.2;
    strainStateFromDepth(s);
    // With 2 per mille held at 3/7, EpsC1 is 14 * BetaX / (7 * BetaX - 3), here about 3.11.
    EXPECT_NEAR(s.an.EpsC1, 16.8 / 5.4, 1e-12);
    EXPECT_NEAR(s.an.EpsC2, 16.8 / 5.4 - 16.8 / 5.4 / 1.2, 1e-12);
    EXPECT_NEAR(s.an.EpsC2, 0.519, 5e-4);
    EXPECT_EQ(s.an.ParabolaCase, 2);
    // 2 per mille at 3/7 of the height.
    EXPECT_NEAR(s.an.EpsC1 - s.an.Theta * 3 / 7, 2, 1e-12);
}

TEST(StrainState, NeutralAxisAboveTheSectionLeavesNoConcrete) {
    AnalysisRun a;
    auto& s = sectionDelta006(a).s;
    for (double bx : {0.0, -0.3}) {
        s.an.BetaX = bx;
        // Nonzero leftovers, so the zeros below must come from the call itself.
        s.an.Eta = 0.7;
        s.an.EtaMoment = 0.2;
        strainStateFromDepth(s);
        EXPECT_EQ(s.an.Eta, 0) << bx;
        EXPECT_EQ(s.an.EtaMoment, 0) << bx;
        // The outermost layer stays at -10 per mille.
        EXPECT_NEAR(s.an.EpsC1 - s.an.Theta * 0.94, -10, 1e-12) << bx;
    }
}

// The closed forms against a slice integration of the parabola-rectangle
// diagram, in every domain: a wrong coefficient shows at once.
class ConcreteClosedForms : public testing::TestWithParam<double> {};

TEST_P(ConcreteClosedForms, MatchTheIntegratedStresses) {
    AnalysisRun a;
    auto& s = sectionDelta006(a).s;
    s.an.BetaX = GetParam();
    strainStateFromDepth(s);
    // The integration takes the strains just computed, so a wrong strain state would pass here;
    // only the closed forms are tested.
    const ConcreteForces c = integratedConcrete(s.an.EpsC1, s.an.Theta);
    EXPECT_NEAR(s.an.Eta, c.eta, 1e-8) << "BetaX " << GetParam();
    EXPECT_NEAR(s.an.EtaMoment, c.etaMoment, 1e-8) << "BetaX " << GetParam();
}

// 0.2437 lies just below betaX23 (0.243704), and 1.0 is where the bottom strain becomes 0.
INSTANTIATE_TEST_SUITE_P(AllDomains, ConcreteClosedForms,
                         testing::Values(0.02, 0.1, 0.2, 0.2437, 0.3, 0.45, 0.5, 0.62, 0.8, 0.94,
                                         1.0, 1.05, 1.2, 1.6, 3.0, 20.0));

TEST(StrainState, BetaXIsRecomputedFromTheStrains) {
    // concreteResultant writes back EpsC1 / Theta; later trials start from that value.
    AnalysisRun a;
    auto& s = sectionDelta006(a).s;
    s.an.BetaX = 0.1;
    strainStateFromDepth(s);
    EXPECT_EQ(s.an.BetaX, s.an.EpsC1 / s.an.Theta);
    EXPECT_NEAR(s.an.BetaX, 0.1, 1e-15);
}

TEST(StrainState, NearlyUniformCompressionActsAtMidHeight) {
    AnalysisRun a;
    auto& s = sectionDelta006(a).s;
    // The strains run from about 2.02 to 1.97 per mille, which leaves Eta about 4e-5 below 1.
    s.an.BetaX = 40; // Eta within p of 1
    strainStateFromDepth(s);
    ASSERT_LE(std::fabs(s.an.Eta - 1), s.in.Precision);
    EXPECT_DOUBLE_EQ(s.an.EtaMoment, s.an.Eta / 2);
}

TEST(StrainState, InvalidStatesCarryNoConcrete) {
    AnalysisRun a;
    auto& s = sectionDelta006(a).s;
    struct Case {
        double eps1, theta;
    };
    // Beyond 3.5 at the face; uniform beyond 2; more than 2 at 3/7 of the
    // height; the outermost layer beyond -10.
    for (const Case c : {Case{3.6, 3}, Case{2.1, 0}, Case{3.5, 2}, Case{1, 20}}) {
        // Set by hand, since the states derived from a depth keep within these limits.
        s.an.EpsC1 = c.eps1;
        s.an.Theta = c.theta;
        s.an.Eta = 0.5;
        concreteResultant(s);
        EXPECT_EQ(s.an.Eta, 0) << c.eps1 << " " << c.theta;
    }
}

struct BottomCase {
    double epsBottom;
    double betaX;
    double eps1;
};

class BottomStrain : public testing::TestWithParam<BottomCase> {};

TEST_P(BottomStrain, GivesTheStrainState) {
    const auto& c = GetParam();
    AnalysisRun a;
    auto& s = sectionDelta006(a).s;
    strainStateFromBottomStrain(s, c.epsBottom);
    EXPECT_NEAR(s.an.BetaX, c.betaX, 1e-12);
    EXPECT_NEAR(s.an.EpsC1, c.eps1, 1e-12);
    EXPECT_NEAR(s.an.EpsC1 - s.an.Theta, c.epsBottom, 1e-12);
}

// Up to bottom strain 0 the face stays at 3.5. Above it the pivot is 2 per mille at 3/7: bottom 1
// gives Theta = 1 / (4/7) = 1.75, EpsC1 = 2.75 and BetaX = 11/7.
INSTANTIATE_TEST_SUITE_P(PivotBAndC, BottomStrain,
                         testing::Values(BottomCase{-3.5, 0.5, 3.5}, BottomCase{0, 1, 3.5},
                                         BottomCase{1, 11.0 / 7, 2.75},
                                         BottomCase{1.9, 8.3 / 0.7,
                                                    14 * (8.3 / 0.7) / (8.3 / 0.1 - 3)}));

TEST(BottomStrain, ExactlyTwoPerMilleIsUniformCompression) {
    AnalysisRun a;
    auto& s = sectionDelta006(a).s;
    // Theta would be 0 here, so EpsC1 / Theta has no finite value, yet BetaX must stay finite.
    strainStateFromBottomStrain(s, 2);
    EXPECT_TRUE(std::isfinite(s.an.BetaX));
    EXPECT_DOUBLE_EQ(s.an.Eta, 1);
    EXPECT_DOUBLE_EQ(s.an.EtaMoment, 0.5);
}
} // namespace
