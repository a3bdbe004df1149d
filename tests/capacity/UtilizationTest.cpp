// Utilization of a design point: by the moment between the axial limits, by
// the axial force at and beyond them, and the axial ratio always.
#include "CapacityFixture.h"

#include <gtest/gtest.h>

#include <limits>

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
