// Precisions far from the default, and inputs only a file can bring, end every
// search: with a message in normal mode, silently in search mode, never with
// a hang or a division by zero.
#include "AnalysisRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
const char* const kNotConverged =
    "A busca da linha neutra não convergiu: o valor da precisão em "
    "\"Outros valores\" é muito pequeno ou muito grande para esta seção.";

struct PrecisionCase {
    double nu, mu;
};

class TinyPrecision : public testing::TestWithParam<PrecisionCase> {};

TEST_P(TinyPrecision, EndsWithOneMessage) {
    const auto& c = GetParam();
    SectionInputs in = withNuMu(referenceSection(), c.nu, c.mu);
    in.Precision = 1e-18;
    AnalysisRun a;
    a.run(in);
    EXPECT_TRUE(a.s.anOutcome.Failed);
    ASSERT_EQ(a.ui.messages.size(), 1u);
    EXPECT_EQ(a.ui.messages[0].text, kNotConverged);
    EXPECT_EQ(a.s.run.ErrorFlag, Flag::Yes);
    EXPECT_EQ(a.s.res.Rho, 0);
}

TEST_P(TinyPrecision, IsSilentInSearchMode) {
    const auto& c = GetParam();
    SectionInputs in = withNuMu(referenceSection(), c.nu, c.mu);
    in.Precision = 1e-18;
    in.searchMode = true;
    AnalysisRun a;
    a.run(in);
    EXPECT_TRUE(a.s.anOutcome.Failed);
    EXPECT_TRUE(a.ui.messages.empty());
}

// One case per search: zone A, C (with its zone E fallback), E, and the
// sweeps of the concrete-alone moment.
INSTANTIATE_TEST_SUITE_P(EverySearch, TinyPrecision,
                         testing::Values(PrecisionCase{1.3, 0.1}, PrecisionCase{0.35, 0.18},
                                         PrecisionCase{0.02, 0.015}, PrecisionCase{0.9, 0.3},
                                         PrecisionCase{0.5, 0.001}));

TEST(SearchBounds, ModeratelySmallPrecisionStillConverges) {
    SectionInputs in = SectionInputs{};
    in.Precision = 1e-12;
    AnalysisRun a;
    a.run(in);
    EXPECT_FALSE(a.s.anOutcome.Failed);
    EXPECT_NEAR(a.areaCm2(), 6.5702, 1e-4);
}

struct OddCase {
    const char* name;
    double precision;
    double nu, mu;
};

class OddInputs : public testing::TestWithParam<OddCase> {};

TEST_P(OddInputs, EndWithAFiniteRatio) {
    const auto& c = GetParam();
    SectionInputs in = withNuMu(referenceSection(), c.nu, c.mu);
    in.Precision = c.precision;
    AnalysisRun a;
    a.run(in);
    EXPECT_TRUE(std::isfinite(a.s.res.Rho));
    EXPECT_GE(a.s.res.Rho, 0);
    EXPECT_LE(a.ui.messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(FromFiles, OddInputs,
                         testing::Values(OddCase{"huge_precision", 1, 0.35, 0.18},
                                         OddCase{"half_precision", 0.5, 0.9, 0.3},
                                         OddCase{"zero_precision", 0, 0.35, 0.18},
                                         OddCase{"nan_precision", NAN, 0.35, 0.18},
                                         OddCase{"huge_compression", 0.0001, 1e6, 1e3},
                                         OddCase{"huge_tension", 0.0001, -1e6, 1e3},
                                         OddCase{"huge_moment", 0.0001, 0.3, 1e6},
                                         OddCase{"nan_force", 0.0001, NAN, 0.1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SearchBounds, ThinSectionsWithManyLayersEnd) {
    SectionInputs in = referenceSection();
    in.Base = 12;
    in.Height = 1000;
    in.DPrime = 5.9;
    in.BarsOnHeight = 500;
    for (const auto& [nu, mu] : {std::pair{0.3, 0.2}, {-0.2, 0.05}, {1.2, 0.1}}) {
        AnalysisRun a;
        a.run(withNuMu(in, nu, mu));
        EXPECT_FALSE(a.s.anOutcome.Failed) << nu;
        EXPECT_GT(a.s.res.Rho, 0) << nu;
    }
}
} // namespace

namespace {
// Only a corrupted state can have no bars at all; the resultants must not
// divide by the bar count, and each search still ends.
TEST(SearchBounds, NoBarsDividesByNothing) {
    for (const auto& [nu, mu] : {std::pair{0.35, 0.18}, {1.3, 0.1}, {-0.15, 0.03}}) {
        SectionInputs in = withNuMu(referenceSection(), nu, mu);
        in.BarsOnBase = 0;
        in.BarsOnHeight = 2;
        AnalysisRun a;
        a.run(in);
        EXPECT_EQ(a.s.lay.TotalBars, 0);
        EXPECT_TRUE(std::isfinite(a.s.an.K1)) << nu;
        EXPECT_TRUE(std::isfinite(a.s.res.Rho)) << nu;
        EXPECT_GE(a.s.res.Rho, 0) << nu;
    }
}
} // namespace
