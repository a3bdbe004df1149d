// Sections and forces the check cannot use are answered with zeros and
// valid = false, never with a NaN; extreme but usable ones give finite curves.
#include "CapacityFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

using namespace capacity_test;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One way of making the fixture's good column unusable. The spoiler is a plain function pointer,
// so the lambdas in the table must capture nothing.
struct BadCase {
    const char* name;
    void (*spoil)(CapacitySection&);
};

// Each entry is applied to a fresh column(), so one defect at a time, or one pair of sizes, is
// what gets rejected. The names become test names, so they must be unique and use only letters,
// digits and underscores.
const BadCase kBadSections[] = {
    {"zero_base", [](CapacitySection& s) { s.b_cm = 0; }},
    {"negative_height", [](CapacitySection& s) { s.h_cm = -50; }},
    {"nan_height", [](CapacitySection& s) { s.h_cm = kNaN; }},
    {"infinite_base", [](CapacitySection& s) { s.b_cm = kInf; }},
    {"negative_d_prime", [](CapacitySection& s) { s.dPrime_cm = -1; }},
    {"d_prime_at_the_height", [](CapacitySection& s) { s.dPrime_cm = 50; }},
    {"nan_d_prime", [](CapacitySection& s) { s.dPrime_cm = kNaN; }},
    {"one_layer", [](CapacitySection& s) { s.layers = 1; }},
    {"no_layer", [](CapacitySection& s) { s.layers = 0; }},
    {"too_many_layers", [](CapacitySection& s) { s.layers = kMaxCapacityLayers + 1; }},
    {"negative_bar_count", [](CapacitySection& s) { s.barsOnBase = -2; }},
    {"negative_bar_area", [](CapacitySection& s) { s.barArea_cm2 = -1; }},
    {"nan_bar_area", [](CapacitySection& s) { s.barArea_cm2 = kNaN; }},
    {"zero_concrete_stress", [](CapacitySection& s) { s.sigmaCd_kgfcm2 = 0; }},
    {"zero_fyd", [](CapacitySection& s) { s.fyd_kgfcm2 = 0; }},
    {"negative_modulus", [](CapacitySection& s) { s.es_kgfcm2 = -kEs; }},
    {"infinite_modulus", [](CapacitySection& s) { s.es_kgfcm2 = kInf; }},
    // Finite values whose resultants leave the double range.
    {"overflowing_steel", [](CapacitySection& s) { s.barArea_cm2 = 1e306; }},
    {"overflowing_moment",
     [](CapacitySection& s) {
         // Each size is finite, but b times h is already 1e310, beyond the largest double of about
         // 1.8e308.
         s.b_cm = 1e150;
         s.h_cm = 1e160;
     }},
};

class BadSection : public testing::TestWithParam<BadCase> {};

// Runs every entry point on the same spoiled section. The comparisons with 0 also reject NaN,
// which equals nothing.
TEST_P(BadSection, GivesNothingButZeros) {
    CapacitySection s = column();
    GetParam().spoil(s);
    EXPECT_FALSE(isValidSection(s));

    // Full length, because a shorter buffer also yields a count of 0 and would hide the reason for
    // the refusal.
    std::array<CurvePoint, kMaxCurvePoints> buffer{};
    const CurveResult r = interactionCurve(s, buffer);
    EXPECT_EQ(r.count, 0);
    EXPECT_FALSE(r.withinTolerance);
    EXPECT_EQ(buffer[0].n_kgf, 0);

    const AxialLimits lim = axialLimits(s);
    EXPECT_EQ(lim.nrdMax_kgf, 0);
    EXPECT_EQ(lim.nrdMin_kgf, 0);
    // 1000 kgf lies well inside the good column's range, about -69 565 to 218 986 kgf, so the zero
    // comes from the section and not from the force.
    EXPECT_EQ(mrdAtAxialForce(s, 1000), 0);
    // 3.5 per mille at the top, falling by 0.1 per cm: on the good column the neutral axis would
    // be 35 cm deep and the bottom face at -1.5.
    const Resultant res = sectionResultant(s, {3.5, 0.1});
    EXPECT_EQ(res.n_kgf, 0);
    EXPECT_EQ(res.m_kgfcm, 0);

    const Utilization u = utilization(s, 1000, 1000);
    EXPECT_FALSE(u.valid);
    EXPECT_EQ(u.eta, 0);
    EXPECT_EQ(u.etaN, 0);
    EXPECT_EQ(u.mrd_kgfcm, 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, BadSection, testing::ValuesIn(kBadSections),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BadForces, NonFiniteForcesAreNotChecked) {
    const CapacitySection s = column();
    // The section is good and each pair has just one non-finite member, so N and M are each tested
    // alone. The first pair spells out its type so that the others can be bare braces.
    for (auto [nd, md] : {std::pair{kNaN, 0.0}, {0.0, kNaN}, {kInf, 1.0}, {1.0, -kInf}}) {
        const Utilization u = utilization(s, nd, md);
        EXPECT_FALSE(u.valid);
        EXPECT_EQ(u.eta, 0);
        EXPECT_EQ(u.etaN, 0);
    }
    EXPECT_EQ(mrdAtAxialForce(s, kNaN), 0);
    EXPECT_EQ(mrdAtAxialForce(s, kInf), 0);
    EXPECT_EQ(mrdAtAxialForce(s, -kInf), 0);
}

// Usable but far from any real column: steel that never yields (a tiny Es),
// steel that yields at once, a huge and a tiny section, bars at the faces, a
// section made almost only of steel.
TEST(ExtremeSections, GiveFiniteClosedCurves) {
    // Every change must leave the section valid. column() defaults to law A, so the law B entries
    // set the law themselves.
    const std::pair<const char*, void (*)(CapacitySection&)> cases[] = {
        {"tiny_modulus", [](CapacitySection& s) { s.es_kgfcm2 = 1e-3; }},
        {"tiny_modulus_law_b",
         [](CapacitySection& s) {
             // Yield would need about 4.3e9 per mille, while the ultimate profiles stop at 10 in
             // tension.
             s.es_kgfcm2 = 1e-3;
             s.law = SteelLaw::B;
         }},
        {"huge_modulus_law_b",
         [](CapacitySection& s) {
             // The elastic part of the yield strain all but vanishes, leaving the 2 per mille that
             // law B adds.
             s.es_kgfcm2 = 1e300;
             s.law = SteelLaw::B;
         }},
        {"tiny_fyd", [](CapacitySection& s) { s.fyd_kgfcm2 = 1e-300; }},
        {"huge_section",
         [](CapacitySection& s) {
             // The moment scale b h² sigma_cd is about 1.5e302, still within the double range.
             s.b_cm = 1e100;
             s.h_cm = 1e100;
             s.dPrime_cm = 1e99;
         }},
        {"tiny_section",
         [](CapacitySection& s) {
             // d' has to shrink with the height, since the column's 4 cm would lie far outside the
             // section.
             s.b_cm = 1e-100;
             s.h_cm = 1e-100;
             s.dPrime_cm = 1e-101;
         }},
        {"almost_only_steel", [](CapacitySection& s) { s.barArea_cm2 = 1e8; }},
        {"d_prime_beyond_mid_height", [](CapacitySection& s) { s.dPrime_cm = 40; }},
    };
    for (const auto& [name, change] : cases) {
        CapacitySection s = column();
        change(s);
        ASSERT_TRUE(isValidSection(s)) << name;
        const std::vector<CurvePoint> c = curveOf(s);
        // Must stop the test on failure: front() and back() below are undefined on an empty curve.
        ASSERT_GE(c.size(), 3u) << name;
        bool finite = true;
        for (const auto& p : c)
            finite = finite && std::isfinite(p.n_kgf) && std::isfinite(p.m_kgfcm);
        EXPECT_TRUE(finite) << name;
        EXPECT_EQ(c.front().n_kgf, c.back().n_kgf) << name;
        const AxialLimits lim = axialLimits(s);
        EXPECT_LT(lim.nrdMin_kgf, lim.nrdMax_kgf) << name;
        // Halfway between the limits is strictly inside the axial range, where a positive moment
        // capacity must exist.
        const double mrd = mrdAtAxialForce(s, (lim.nrdMin_kgf + lim.nrdMax_kgf) / 2);
        EXPECT_TRUE(std::isfinite(mrd) && mrd > 0) << name;
        const Utilization u = utilization(s, (lim.nrdMin_kgf + lim.nrdMax_kgf) / 2, mrd / 2);
        EXPECT_TRUE(u.valid) << name;
        // The moment is half of MRd at the same N, so the utilization must be one half whatever
        // the scale of the section.
        EXPECT_NEAR(u.eta, 0.5, 1e-12) << name;
    }
}

} // namespace
