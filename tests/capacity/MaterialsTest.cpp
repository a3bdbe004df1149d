// The capacity check's own concrete and steel laws.
#include "CapacityFixture.h"

#include <gtest/gtest.h>

using namespace capacity_test;

namespace {

struct StressCase {
    SteelLaw law;
    double fyk, strain, stress;
};

// Es 2 100 000, gamma_s 1.15. Law A yields at fyd/Es (CA-50: 2.0704 per mille),
// law B at fyd/Es + 2 after its curved part above 0.7 fyd.
const StressCase kStressCases[] = {
    {SteelLaw::A, 5000, 1, 2100},
    {SteelLaw::A, 5000, 2, 4200},
    {SteelLaw::A, 5000, 3, 5000 / 1.15},
    {SteelLaw::A, 5000, -3, -5000 / 1.15},
    {SteelLaw::A, 5000, -10, -5000 / 1.15},
    {SteelLaw::A, 5000, 0, 0},
    {SteelLaw::A, 2500, 2, 2500 / 1.15},
    {SteelLaw::B, 5000, 1, 2100},
    {SteelLaw::B, 5000, 2, 3554.7339732841747},
    {SteelLaw::B, 5000, 3, 4007.200374708623},
    {SteelLaw::B, 5000, -3, -4007.200374708623},
    {SteelLaw::B, 5000, 5, 5000 / 1.15},
    {SteelLaw::B, 5000, -10, -5000 / 1.15},
    {SteelLaw::B, 6000, 2, 3996.6126501824483},
    {SteelLaw::B, 2500, 2, 1994.3533136579556},
};

TEST(SteelLaw, StressOfAStrain) {
    for (const auto& c : kStressCases) {
        const SteelStressLaw law(c.law, fyd(c.fyk), kEs);
        EXPECT_NEAR(law.stress(c.strain), c.stress, 1e-9) << c.fyk << " " << c.strain;
    }
}

// The curved part of law B is the inverse of
// eps = sigma/Es + (sigma/fyd - 0.7)^2 / 45: it meets the straight part at
// 0.7 fyd and reaches fyd at fyd/Es + 2 per mille.
TEST(SteelLaw, CurvedPartOfLawBInvertsItsDefinition) {
    for (double fyk : {2500.0, 5000.0, 6000.0}) {
        const double f = fyd(fyk);
        const SteelStressLaw law(SteelLaw::B, f, kEs);
        EXPECT_NEAR(law.yieldStrain_permille(), 1000 * f / kEs + 2, 1e-12);
        for (int i = 0; i <= 12; ++i) {
            const double ratio = 0.7 + 0.025 * i;
            const double sigma = ratio * f;
            const double strain = 1000 * (sigma / kEs + (ratio - 0.7) * (ratio - 0.7) / 45);
            EXPECT_NEAR(law.stress(strain), sigma, 1e-8 * f) << fyk << " " << ratio;
            EXPECT_NEAR(law.stress(-strain), -sigma, 1e-8 * f) << fyk << " " << ratio;
        }
    }
    const SteelStressLaw a(SteelLaw::A, fyd(5000), kEs);
    EXPECT_NEAR(a.yieldStrain_permille(), 2.0704, 5e-5);
}

TEST(ConcreteLaw, ParabolaThenConstantAndNoTension) {
    const std::pair<double, double> cases[] = {{-1, 0}, {0, 0}, {1, 0.75}, {2, 1}, {3.5, 1}};
    for (auto [strain, ratio] : cases)
        EXPECT_DOUBLE_EQ(concreteStress(kSigmaCd, strain), ratio * kSigmaCd) << strain;
}

} // namespace
