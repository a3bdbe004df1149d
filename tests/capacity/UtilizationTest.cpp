// Utilization of a design point: by the moment between the axial limits, by
// the axial force at and beyond them, and the axial ratio always.
#include "CapacityFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>

using namespace capacity_test;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct UtilizationCase {
    const char* name;
    double steelArea_cm2; // over the 8 bars of the column
    double nd_ofNrdMax;   // Nd as a fraction of NRd,max (or of NRd,min when tensile)
    bool tensile;
    double md_ofMrd; // |Md| as a fraction of MRd(Nd), or a plain kgf·cm when axial
    double eta;
    bool axial;
};

const UtilizationCase kCases[] = {
    {"half_the_moment", 16, 0.4, false, 0.5, 0.5, false},
    {"moment_of_the_other_sign", 16, 0.4, false, -0.5, 0.5, false},
    {"exactly_the_capacity", 16, 0.7, false, 1, 1, false},
    {"twice_the_capacity", 16, 0.2, false, 2, 2, false},
    {"tension_with_moment", 16, 0.5, true, 0.8, 0.8, false},
    {"no_moment", 16, 0.4, false, 0, 0, false},
    {"at_the_compression_limit", 16, 1, false, 1000, 1, true},
    {"beyond_the_compression_limit", 16, 1.1, false, 1000, 1.1, true},
    {"at_the_tension_limit", 16, 1, true, 1000, 1, true},
    {"beyond_the_tension_limit", 16, 1.25, true, 0, 1.25, true},
    {"tension_without_steel", 0, -0.1, false, 0, kInf, true},
    {"nothing_at_all_without_steel", 0, 0, false, 0, 0, true},
    {"moment_without_axial_force_or_steel", 0, 0, false, 1000, kInf, true},
};

class Utilizations : public testing::TestWithParam<UtilizationCase> {};

TEST_P(Utilizations, ByMomentInsideTheAxialLimitsAndByAxialForceOutside) {
    const UtilizationCase& c = GetParam();
    const CapacitySection s = withTotalSteelArea(column(), c.steelArea_cm2);
    const AxialLimits lim = axialLimits(s);
    const double nd = c.tensile ? c.nd_ofNrdMax * lim.nrdMin_kgf : c.nd_ofNrdMax * lim.nrdMax_kgf;
    const double md = c.axial ? c.md_ofMrd : c.md_ofMrd * mrdAtAxialForce(s, nd);

    const Utilization u = utilization(s, nd, md);
    EXPECT_TRUE(u.valid);
    EXPECT_EQ(u.axialCase, c.axial);
    if (c.eta == kInf)
        EXPECT_EQ(u.eta, kInf);
    else
        EXPECT_NEAR(u.eta, c.eta, 1e-12);
    EXPECT_NEAR(u.etaN, nd / lim.nrdMax_kgf, 1e-15);
    EXPECT_EQ(u.nrdMax_kgf, lim.nrdMax_kgf);
    EXPECT_EQ(u.nrdMin_kgf, lim.nrdMin_kgf);
    if (c.axial)
        EXPECT_EQ(u.mrd_kgfcm, 0);
    else
        EXPECT_EQ(u.mrd_kgfcm, mrdAtAxialForce(s, nd));
}

INSTANTIATE_TEST_SUITE_P(DesignPoints, Utilizations, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A column at 99 % of its axial capacity with a tiny moment: the moment ratio
// alone looks comfortable, the axial ratio does not.
TEST(Utilization, CloseToTheAxialCapacityTheAxialRatioTellsTheTruth) {
    const CapacitySection s = column();
    const double nd = 0.99 * axialLimits(s).nrdMax_kgf;
    const Utilization u = utilization(s, nd, 1000);
    EXPECT_FALSE(u.axialCase);
    EXPECT_LT(u.eta, 0.2);
    EXPECT_NEAR(u.etaN, 0.99, 1e-12);
}

// MRd falls to 0 at both axial limits, and is largest between them.
TEST(Utilization, MomentCapacityVanishesAtTheAxialLimits) {
    const CapacitySection s = column();
    const AxialLimits lim = axialLimits(s);
    const double span = lim.nrdMax_kgf - lim.nrdMin_kgf;
    EXPECT_EQ(mrdAtAxialForce(s, lim.nrdMax_kgf), 0);
    EXPECT_EQ(mrdAtAxialForce(s, lim.nrdMin_kgf), 0);
    EXPECT_EQ(mrdAtAxialForce(s, lim.nrdMax_kgf + 1), 0);
    EXPECT_EQ(mrdAtAxialForce(s, lim.nrdMin_kgf - 1), 0);
    const double nearMax = mrdAtAxialForce(s, lim.nrdMax_kgf - 1e-6 * span);
    const double nearMin = mrdAtAxialForce(s, lim.nrdMin_kgf + 1e-6 * span);
    const double middle = mrdAtAxialForce(s, lim.nrdMin_kgf + 0.5 * span);
    EXPECT_GT(nearMax, 0);
    EXPECT_GT(nearMin, 0);
    EXPECT_LT(nearMax, 0.01 * middle);
    EXPECT_LT(nearMin, 0.01 * middle);
}

} // namespace

// The early decision agrees with the utilization it stands for on random
// sections, forces and limits, those close to the limit included, and
// leaves undecided only what lies within a hair of it.
TEST(UtilizationDecided, AgreesWithTheUtilization) {
    std::mt19937 g(6118);
    const auto real = [&g](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(g);
    };
    int decided = 0, undecided = 0;
    for (int i = 0; i < 4000; ++i) {
        CapacitySection s = column(i % 2 ? SteelLaw::B : SteelLaw::A, i % 3 ? 5000 : 6000);
        s.b_cm = real(12, 80);
        s.h_cm = real(12, 120);
        s.dPrime_cm = real(2, std::min(8.0, s.h_cm / 2.5));
        s.layers = 2 + i % 6;
        s.barsOnBase = 2 + i % 4;
        s.barArea_cm2 = real(0, 8);
        const AxialLimits lim = axialLimits(s);
        const double nd = real(lim.nrdMin_kgf, lim.nrdMax_kgf);
        const double mrd = mrdAtAxialForce(s, nd);
        // Half the points within 2 % of the boundary, some within 1e-6.
        const double ratio = i % 4 == 0 ? 1 + real(-1e-6, 1e-6)
                             : i % 2    ? real(0.98, 1.02)
                                        : real(0, 2);
        const double md = (i % 5 ? 1 : -1) * ratio * mrd;
        for (const double limit : {1.0, 1.015}) {
            SCOPED_TRACE(i);
            const std::optional<bool> d = utilizationDecided(s, nd, md, limit);
            if (!d) {
                ++undecided;
                continue;
            }
            ++decided;
            EXPECT_EQ(*d, utilization(s, nd, md).eta <= limit) << ratio << " " << limit;
        }
    }
    EXPECT_GT(decided, 5000);
    EXPECT_GT(undecided, 0);
}

TEST(UtilizationDecided, AxialCaseAndBadInputAreLeftToTheUtilization) {
    const CapacitySection s = column();
    const AxialLimits lim = axialLimits(s);
    EXPECT_FALSE(utilizationDecided(s, lim.nrdMax_kgf * 1.01, 0, 1));
    EXPECT_FALSE(utilizationDecided(s, lim.nrdMin_kgf * 1.01, 0, 1));
    EXPECT_FALSE(utilizationDecided(s, NAN, 1000, 1));
    EXPECT_FALSE(utilizationDecided(CapacitySection{}, 1000, 1000, 1));
    EXPECT_EQ(utilizationDecided(s, 50000, 0, 1), std::optional<bool>(true));
}
