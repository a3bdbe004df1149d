#include "AnalysisRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// 20 x 50, d' 3 (delta 0.06), 2 bars on the base faces, 4 layers.
AnalysisRun& section(AnalysisRun& a, const char* steel = "Aço CA-50A") {
    SectionInputs in;
    in.DPrime = 3;
    in.Steel = steel;
    a.prepare(in);
    return a;
}

struct LayerStrainCase {
    double betaX;
    int layer;
    double strain; // per mille
};

class LayerStrains : public testing::TestWithParam<LayerStrainCase> {};

TEST_P(LayerStrains, FollowTheDomainOfTheNeutralAxis) {
    const auto& c = GetParam();
    AnalysisRun a;
    auto& s = section(a).s;
    s.an.BetaX = c.betaX;
    EXPECT_NEAR(layerStrain(s, c.layer), c.strain, 1e-9) << c.betaX;
}

INSTANTIATE_TEST_SUITE_P(Domains, LayerStrains,
                         testing::Values(
                             // Domain 2: the outermost layer (layer 1, y = 0.94) at -10.
                             LayerStrainCase{0.2, 1, -10},
                             LayerStrainCase{0.2, 4, 10 * (0.2 - 0.06) / 0.74},
                             // Domains 3 and 4: 3.5 at the face.
                             LayerStrainCase{0.5, 1, 3.5 * (0.5 - 0.94) / 0.5},
                             LayerStrainCase{0.5, 4, 3.5 * 0.44 / 0.5},
                             // Domain 5: 2 per mille at 3/7 of the height.
                             LayerStrainCase{1.2, 4, 14 * (1.2 - 0.06) / 5.4},
                             LayerStrainCase{1.2, 1, 14 * 0.26 / 5.4},
                             // Neutral axis above the section: all in tension.
                             LayerStrainCase{-0.5, 4, 10 * (-0.56) / 1.44}));

TEST(SteelResultant, SumsTheLayerStresses) {
    AnalysisRun a;
    auto& s = section(a).s;
    s.an.BetaX = 0.3;
    strainStateFromDepth(s);
    steelResultant(s);
    double k1 = 0, k2 = 0;
    for (int i = 1; i <= 4; ++i) {
        const double sigma = steelStress(s, layerStrain(s, i));
        k1 += sigma * 2 / 8;
        k2 += sigma * 2 / 8 * s.lay.LayerDepthRatio[i];
    }
    EXPECT_NEAR(s.an.K1, k1, 1e-9);
    EXPECT_NEAR(s.an.K2, k2, 1e-9);
    EXPECT_DOUBLE_EQ(s.an.BetaS, s.an.K2 / s.an.K1);
    EXPECT_DOUBLE_EQ(s.an.Kappa, s.an.EtaMoment - s.an.BetaS * s.an.Eta);
}

// Mid-height neutral axis with every bar yielded (d' large enough): tension
// and compression cancel, so K1 is zeroed, BetaS has no value and Kappa keeps
// whatever the previous state left, as its callers expect.
TEST(SteelResultant, VanishingResultantZeroesK1AndKeepsKappa) {
    AnalysisRun a;
    SectionInputs in;
    in.DPrime = 4;
    in.BarsOnBase = 3;
    in.BarsOnHeight = 2;
    a.prepare(in);
    auto& s = a.s;
    s.an.Kappa = 0.123;
    s.an.BetaX = 0.5;
    strainStateFromDepth(s);
    steelResultant(s);
    EXPECT_EQ(s.an.K1, 0);
    EXPECT_EQ(s.an.BetaS, kNoSteelDepth);
    EXPECT_EQ(s.an.Kappa, 0.123);
    EXPECT_LT(s.an.K2, 0);
}

TEST(SteelResultant, LawBStressesEnterTheResultant) {
    AnalysisRun a, b;
    auto& sa = section(a, "Aço CA-50A").s;
    auto& sb = section(b, "Aço CA-50B").s;
    for (auto* s : {&sa, &sb}) {
        s->an.BetaX = 0.7;
        strainStateFromDepth(*s);
        steelResultant(*s);
    }
    // The cold-worked steel is softer between 0.7 fyd and its yield strain.
    EXPECT_LT(sb.an.K1, sa.an.K1);
}
} // namespace
