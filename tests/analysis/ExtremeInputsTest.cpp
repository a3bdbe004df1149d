// Finite inputs at the ends of the double range (only a file brings them): the
// analysis never divides by zero and never hands a non-finite steel ratio to
// the detailing; what it cannot compute ends the pass like a failed search.
#include "AnalysisRun.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace {
const char* const kOutOfRange = "Os valores dados levam a números fora do alcance do cálculo; "
                                "verifique γc, γs, Es e os esforços.";

bool dividedByZero() {
    return std::fetestexcept(FE_DIVBYZERO) != 0;
}

// nu just below 1 with a precision far too small to converge: the second
// sweep of the concrete-alone moment steps back onto a bottom strain of
// exactly 2 per mille, where the neutral axis lies at infinity.
TEST(ExtremeInputs, ConcreteAloneSweepReachesUniformStrain) {
    AnalysisRun a;
    SectionInputs in = referenceSection();
    in.Precision = 1e-16;
    a.prepare(withNuMu(in, 1 - std::ldexp(1.0, -20), 0.001));
    a.s.der.Nu = 1 - std::ldexp(1.0, -20);
    std::feclearexcept(FE_ALL_EXCEPT);
    concreteOnlyMoment(a.s);
    EXPECT_FALSE(dividedByZero());
    EXPECT_TRUE(std::isfinite(a.s.an.MuZero));
    EXPECT_TRUE(std::isfinite(a.s.an.BetaX));
}

// Law B needs fyd² in its quadratic; a GammaS near the ends of the range
// underflows or overflows it.
class LawBExtremeGammaS : public testing::TestWithParam<double> {};

TEST_P(LawBExtremeGammaS, GivesAFiniteStress) {
    AnalysisRun a;
    SectionInputs in;
    in.Steel = "Aço CA-50B";
    in.GammaS = GetParam();
    in.Es = in.GammaS < 1 ? 1e230 : 1e-170; // strains of the curved part exist
    a.prepare(in);
    const double fyd = a.s.der.Fyd;
    for (double strain : {-1.5, -0.001, 0.7, 1.9}) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const double sigma = steelStress(a.s, strain);
        EXPECT_FALSE(dividedByZero()) << strain;
        ASSERT_TRUE(std::isfinite(sigma)) << strain;
        EXPECT_LE(std::fabs(sigma), fyd) << strain;
        EXPECT_EQ(std::signbit(sigma), std::signbit(strain)) << strain;
    }
}

INSTANTIATE_TEST_SUITE_P(BothEnds, LawBExtremeGammaS, testing::Values(1e200, 1e-200));

// A steel modulus so small that the stress at 2 per mille underflows to 0:
// uniform compression has no steel stress to divide by.
TEST(ExtremeInputs, UniformCompressionWithoutSteelStress) {
    SectionInputs in = withNuMu(referenceSection(), 1.3, 0);
    in.GammaS = 1.7e308;
    in.Es = 1e-322;
    AnalysisRun a;
    a.prepare(in);
    ASSERT_EQ(a.s.der.SigmaS2, 0);
    std::feclearexcept(FE_ALL_EXCEPT);
    a.analyse();
    EXPECT_FALSE(dividedByZero());
    EXPECT_TRUE(a.s.anOutcome.Failed);
    EXPECT_EQ(a.s.res.Rho, 0);
    ASSERT_EQ(a.ui.messages.size(), 1u);
    EXPECT_EQ(a.ui.messages[0].text, kOutOfRange);
}

// A tiny Es with a large force: the ratio overflows (nu 1e6), or the area the
// run forms from it does (nu 100). Normal mode says so, search mode rejects
// the candidate silently.
TEST(ExtremeInputs, OverflowingRatioIsNoAnswer) {
    for (double nu : {1e6, 100.0})
        for (bool search : {false, true}) {
            SectionInputs in = withNuMu(referenceSection(), nu, 0);
            in.Es = 1e-300;
            in.searchMode = search;
            AnalysisRun a;
            a.run(in);
            EXPECT_TRUE(a.s.anOutcome.Failed) << nu << " " << search;
            EXPECT_EQ(a.s.res.Rho, 0) << nu << " " << search;
            if (search) {
                EXPECT_TRUE(a.ui.messages.empty());
            } else {
                ASSERT_EQ(a.ui.messages.size(), 1u);
                EXPECT_EQ(a.ui.messages[0].text, kOutOfRange);
                EXPECT_EQ(a.s.run.ErrorFlag, Flag::Yes);
            }
        }
}

} // namespace
