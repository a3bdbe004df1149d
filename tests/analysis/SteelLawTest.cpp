#include "AnalysisRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
struct ClassCase {
    const char* steel;
    int fyk;
    double epsYd; // per mille, GammaS 1.15, Es 2100000
    bool lawB;
};

class SteelClass : public testing::TestWithParam<ClassCase> {};

TEST_P(SteelClass, SetsYieldValues) {
    const auto& c = GetParam();
    AnalysisRun a;
    SectionInputs in;
    in.Steel = c.steel;
    a.prepare(in);
    EXPECT_EQ(a.s.der.Fyk, c.fyk);
    EXPECT_DOUBLE_EQ(a.s.der.Fyd, c.fyk / 1.15);
    EXPECT_NEAR(a.s.der.EpsYd, c.epsYd, 5e-5);
    EXPECT_EQ(a.s.an.SteelLawB, c.lawB);
}

INSTANTIATE_TEST_SUITE_P(AllClasses, SteelClass,
                         testing::Values(ClassCase{"Aço CA-25A", 2500, 1.03520, false},
                                         ClassCase{"Aço CA-50A", 5000, 2.07039, false},
                                         ClassCase{"Aço CA-60A", 6000, 2.48447, false},
                                         ClassCase{"Aço CA-25B", 2500, 3.03520, true},
                                         ClassCase{"Aço CA-50B", 5000, 4.07039, true},
                                         ClassCase{"Aço CA-60B", 6000, 4.48447, true}));

TEST(SteelClass, UnknownTextKeepsTheYieldStrengthAndUsesLawA) {
    AnalysisRun a;
    SectionInputs in;
    in.Steel = "Aço CA-60B";
    a.prepare(in);
    in.Steel = "CA-60B"; // not one of the list texts
    a.prepare(in);
    EXPECT_EQ(a.s.der.Fyk, 6000);
    EXPECT_FALSE(a.s.an.SteelLawB);
    EXPECT_NEAR(a.s.der.EpsYd, 2.48447, 5e-5);
}

struct LawCase {
    const char* steel;
    double strain; // per mille
    double stress; // kgf/cm²
    double tolerance;
};

class SteelLaw : public testing::TestWithParam<LawCase> {};

TEST_P(SteelLaw, StressOfStrain) {
    const auto& c = GetParam();
    AnalysisRun a;
    SectionInputs in;
    in.Steel = c.steel;
    a.prepare(in);
    EXPECT_NEAR(steelStress(a.s, c.strain), c.stress, c.tolerance) << c.steel << " " << c.strain;
}

constexpr double kFyd50 = 5000 / 1.15;

INSTANTIATE_TEST_SUITE_P(
    LawsAAndB, SteelLaw,
    testing::Values(
        // Law A: linear up to EpsYd, then fyd; the sign follows the strain.
        LawCase{"Aço CA-50A", 2, 4200, 1e-9}, LawCase{"Aço CA-50A", 3, kFyd50, 1e-9},
        LawCase{"Aço CA-50A", -3, -kFyd50, 1e-9}, LawCase{"Aço CA-50A", -1, -2100, 1e-9},
        LawCase{"Aço CA-50A", 0, 0, 0}, LawCase{"Aço CA-50A", 10, kFyd50, 1e-9},
        // Exactly at the yield strain the stress is fyd.
        LawCase{"Aço CA-50A", 5000 / 1.15 * 1000 / 2100000, kFyd50, 1e-9},
        // Law B: linear below 0.7 fyd, curved up to EpsYd, then fyd.
        LawCase{"Aço CA-50B", 1, 2100, 1e-9}, LawCase{"Aço CA-50B", 3, 4007.2, 0.05},
        LawCase{"Aço CA-50B", -3, -4007.2, 0.05}, LawCase{"Aço CA-50B", 4.1, kFyd50, 1e-9},
        LawCase{"Aço CA-50B", -10, -kFyd50, 1e-9}, LawCase{"Aço CA-50B", 0, 0, 0},
        // The curve meets the linear part at 0.7 fyd and reaches fyd at EpsYd.
        LawCase{"Aço CA-50B", 0.7 * kFyd50 * 1000 / 2100000 + 1e-9, 0.7 * kFyd50, 0.01},
        LawCase{"Aço CA-50B", 2 + kFyd50 * 1000 / 2100000 - 1e-9, kFyd50, 0.01}));

// The constant term of the law B quadratic is a single-precision value; its
// rounding moves the stress of the curved part by a few 1e-4 kgf/cm², which
// the steel areas carry along.
TEST(SteelLaw, CurvedPartUsesTheSinglePrecisionConstantTerm) {
    AnalysisRun a;
    SectionInputs in;
    in.Steel = "Aço CA-50B";
    a.prepare(in);
    EXPECT_NEAR(steelStress(a.s, 1.5), 3131.062316045, 2e-8);
    EXPECT_GT(std::fabs(steelStress(a.s, 1.5) - 3131.062751744), 4e-4); // double constant
}

TEST(SteelLaw, StressAtTwoPerMilleIsStoredForUniformCompression) {
    AnalysisRun a;
    SectionInputs in;
    a.prepare(in);
    EXPECT_DOUBLE_EQ(a.s.der.SigmaS2, 4200);
    in.Steel = "Aço CA-50B";
    a.prepare(in);
    EXPECT_NEAR(a.s.der.SigmaS2, 3554.7338, 1e-3);
}

// A steel modulus so small that the law B yield strain reaches 10 per mille
// must not break the zone E start (it divides by 10 - EpsYd).
TEST(SteelLaw, YieldStrainBeyondTenPerMilleStillGivesASteelRatio) {
    AnalysisRun a;
    SectionInputs in = withNuMu(referenceSection(), -0.1, 0.02);
    in.Steel = "Aço CA-60B";
    in.Es = 600000;
    a.run(in);
    EXPECT_GE(a.s.der.EpsYd, 10);
    EXPECT_EQ(a.s.res.Zone, "E");
    EXPECT_FALSE(a.s.anOutcome.Failed);
    EXPECT_TRUE(std::isfinite(a.s.res.Rho));
    EXPECT_GT(a.s.res.Rho, 0);
}
} // namespace
