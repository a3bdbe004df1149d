// The interaction curve against a dense reference traced from the definitions
// of the ultimate profiles: same boundary, chords within the tolerance, the
// points in the promised order, and the moment capacity on the same boundary.
#include "CapacityFixture.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace capacity_test;

namespace {

struct CurveCase {
    const char* name;
    CapacitySection section;
};

CapacitySection with(CapacitySection s, auto change) {
    change(s);
    return s;
}

const CurveCase kCurveCases[] = {
    {"ca50a", column()},
    {"ca50b", column(SteelLaw::B)},
    {"ca25a", column(SteelLaw::A, 2500)},
    {"ca60b", column(SteelLaw::B, 6000)},
    // Heavy class-B steel (8 % of the concrete) on two layers: the curved part
    // of the law bends the curve between the balanced point and pure bending.
    {"ca50b_heavy_two_layers", with(column(SteelLaw::B),
                                    [](auto& s) {
                                        s.layers = 2;
                                        s.barsOnBase = 5;
                                        s.barArea_cm2 = 8;
                                    })},
    {"ca50a_ten_layers", with(column(),
                              [](auto& s) {
                                  s.b_cm = 40;
                                  s.h_cm = 100;
                                  s.layers = 10;
                                  s.barsOnBase = 6;
                                  s.barArea_cm2 = 3.15;
                              })},
    {"no_steel", with(column(), [](auto& s) { s.barArea_cm2 = 0; })},
    // d' just below h/2: every layer at mid-height, pivot A there too.
    {"layers_almost_coincide", with(column(SteelLaw::B), [](auto& s) { s.dPrime_cm = 24.999; })},
    {"layers_coincide", with(column(), [](auto& s) { s.dPrime_cm = 25; })},
    {"bars_at_the_faces", with(column(), [](auto& s) { s.dPrime_cm = 0; })},
    {"tiny_steel", with(column(), [](auto& s) { s.barArea_cm2 = 1e-6; })},
    {"five_hundred_layers", with(column(SteelLaw::B),
                                 [](auto& s) {
                                     s.h_cm = 600;
                                     s.layers = 500;
                                     s.barArea_cm2 = 0.5;
                                 })},
};

class Curve : public testing::TestWithParam<CurveCase> {};

TEST_P(Curve, FollowsTheUltimateBoundaryWithinTheChordTolerance) {
    const CapacitySection& s = GetParam().section;
    CurveResult result;
    const std::vector<CurvePoint> curve = curveOf(s, &result);
    ASSERT_GE(result.count, 3);
    EXPECT_TRUE(result.withinTolerance);

    // Both halves of the reference: M >= 0 as traced, M <= 0 mirrored.
    std::vector<Resultant> reference = referenceBoundary(s);
    const AxialLimits lim = axialLimits(s);
    double mMax = 0;
    for (const auto& r : reference) mMax = std::max(mMax, r.m_kgfcm);
    const std::size_t half = reference.size();
    for (std::size_t i = half; i-- > 0;)
        reference.push_back({reference[i].n_kgf, -reference[i].m_kgfcm});
    const Scale k{lim.nrdMax_kgf - lim.nrdMin_kgf, mMax};

    // Every point of the true curve lies within the tolerance of the chords,
    // and every vertex lies on the true curve (as far as the reference,
    // itself a fine polyline, can tell).
    EXPECT_LT(farthestFrom(reference, curve, k), kChordTolerance);
    EXPECT_LT(farthestFrom(curve, reference, k), 1e-4);
    // Adapted, not uniformly fine: the diagram gets a few hundred points.
    EXPECT_LT(result.count, 400);
    RecordProperty("points", result.count);
}

TEST_P(Curve, RunsFromPureTensionThroughPositiveMomentsToPureCompressionAndBack) {
    const CapacitySection& s = GetParam().section;
    const std::vector<CurvePoint> c = curveOf(s);
    ASSERT_GE(c.size(), 3u);
    const AxialLimits lim = axialLimits(s);
    const std::size_t n = c.size();
    ASSERT_EQ(n % 2, 1u);
    const std::size_t top = n / 2; // (NRd,max, 0)

    EXPECT_EQ(c[0].n_kgf, lim.nrdMin_kgf);
    EXPECT_EQ(c[0].m_kgfcm, 0);
    EXPECT_EQ(c[top].n_kgf, lim.nrdMax_kgf);
    EXPECT_EQ(c[top].m_kgfcm, 0);
    EXPECT_EQ(c[n - 1].n_kgf, c[0].n_kgf);
    EXPECT_EQ(c[n - 1].m_kgfcm, c[0].m_kgfcm);
    for (std::size_t i = 0; i < top; ++i) {
        EXPECT_LE(c[i].n_kgf, c[i + 1].n_kgf) << i;
        EXPECT_GE(c[i].m_kgfcm, 0) << i;
        // The other half mirrors this one.
        EXPECT_EQ(c[n - 1 - i].n_kgf, c[i].n_kgf) << i;
        EXPECT_EQ(c[n - 1 - i].m_kgfcm, -c[i].m_kgfcm) << i;
    }
    // No repeated point in a row.
    for (std::size_t i = 0; i + 1 < n; ++i)
        EXPECT_FALSE(c[i].n_kgf == c[i + 1].n_kgf && c[i].m_kgfcm == c[i + 1].m_kgfcm) << i;
}

// MRd at the axial force of every vertex is the moment of that vertex: the
// root search and the curve trace the same boundary.
TEST_P(Curve, MomentCapacityAtTheAxialForceOfEveryVertex) {
    const CapacitySection& s = GetParam().section;
    const std::vector<CurvePoint> c = curveOf(s);
    double mMax = 0;
    for (const auto& p : c) mMax = std::max(mMax, p.m_kgfcm);
    const AxialLimits lim = axialLimits(s);
    for (std::size_t i = 1; i < c.size() / 2; ++i) {
        // Where N hardly changes along the boundary, a tiny error in N is a
        // large one in M: compare only where the curve is not vertical.
        const double dn = (c[i + 1].n_kgf - c[i - 1].n_kgf) / (lim.nrdMax_kgf - lim.nrdMin_kgf);
        const double dm = std::fabs(c[i + 1].m_kgfcm - c[i - 1].m_kgfcm) / mMax;
        if (dn < 1e-3 * dm) continue;
        EXPECT_NEAR(mrdAtAxialForce(s, c[i].n_kgf), c[i].m_kgfcm, 1e-9 * mMax) << i;
    }
}

TEST_P(Curve, AllocatesNothing) {
    const CapacitySection& s = GetParam().section;
    static std::array<CurvePoint, kMaxCurvePoints> buffer;
    startCountingAllocations();
    const CurveResult r = interactionCurve(s, buffer);
    const double mrd = mrdAtAxialForce(s, 0.3 * axialLimits(s).nrdMax_kgf);
    const Utilization u = utilization(s, 1000, 1000);
    const long allocations = stopCountingAllocations();
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(r.count, 0);
    EXPECT_GT(mrd, 0);
    EXPECT_TRUE(u.valid);
}

INSTANTIATE_TEST_SUITE_P(Sections, Curve, testing::ValuesIn(kCurveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Curve, BufferShorterThanTheMaximumGetsNothing) {
    std::array<CurvePoint, kMaxCurvePoints - 1> shortBuffer{};
    EXPECT_EQ(interactionCurve(column(), shortBuffer).count, 0);
    EXPECT_EQ(shortBuffer[0].n_kgf, 0);
}

} // namespace
