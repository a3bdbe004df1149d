// The zone method and the capacity check agree where both are right: with
// the theoretical area of a whole calculation run spread over its bars, the
// bending plane's design point (gamma_n Nd and gamma_n Md, or the minimum
// moment where it governs) lies on the interaction curve, within 1 % of MRd,
// at the precision 0.00001. Left out are the runs the zone method answers
// without an ultimate strain state: no steel and an axial force alone. The
// small moments of zone A, without the minimum moment, are searched for like
// the others.
#include "CapacityFixture.h"
#include "run/CalculationRun.h"
#include "support/Column.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace capacity_test;

namespace {

struct AgreementCase {
    const char* name;
    const char* base_cm;
    const char* height_cm;
    const char* barsOnBase;
    const char* barsOnHeight;
    const char* nd_kN;
    const char* md_kNcm;
    const char* fck_MPa;
    const char* steel;
    const char* zone;
    int minimumMoment = 1; // "Aplicar o momento mínimo"
};

const AgreementCase kRuns[] = {
    {"initial_column", "20", "50", "2", "4", "400", "10000", "20", "Aço CA-50A", "C"},
    {"initial_column_law_b", "20", "50", "2", "4", "400", "10000", "20", "Aço CA-50B", "C"},
    {"large_moment", "20", "50", "2", "4", "400", "25000", "20", "Aço CA-50A", "C"},
    {"large_moment_law_b", "20", "50", "2", "4", "400", "25000", "20", "Aço CA-50B", "C"},
    {"small_axial_force", "20", "50", "2", "4", "50", "12000", "25", "Aço CA-50A", "C"},
    {"tension_and_moment", "20", "50", "2", "4", "-300", "5000", "20", "Aço CA-50A", "C"},
    {"tension_and_moment_law_b", "20", "50", "2", "4", "-300", "5000", "20", "Aço CA-60B", "C"},
    {"tension_and_small_moment", "20", "50", "3", "4", "-600", "1500", "30", "Aço CA-25A", "E"},
    {"tension_and_small_moment_law_b", "20", "50", "3", "4", "-600", "1500", "30", "Aço CA-50B",
     "E"},
    {"tension_two_layers", "25", "40", "3", "2", "-250", "900", "25", "Aço CA-60A", "E"},
    {"compression_and_small_moment", "20", "50", "2", "4", "1800", "3000", "20", "Aço CA-50A", "A"},
    {"compression_and_small_moment_law_b", "20", "50", "2", "4", "1800", "3000", "20", "Aço CA-50B",
     "A"},
    {"high_compression", "30", "60", "3", "5", "3500", "12000", "25", "Aço CA-60A", "A"},
    {"large_section_law_b", "40", "80", "3", "6", "3000", "60000", "30", "Aço CA-60B", "C"},
    {"many_layers", "30", "100", "3", "10", "2000", "80000", "25", "Aço CA-50B", "C"},
    {"slender_base_gamma_n", "15", "40", "2", "3", "300", "4000", "20", "Aço CA-50A", "C"},
    {"square_ca25b", "35", "35", "4", "4", "900", "14000", "20", "Aço CA-25B", "C"},
    {"zone_a_tiny_moment", "20", "50", "2", "4", "1400", "275", "20", "Aço CA-50A", "A", 0},
    {"zone_a_tiny_moment_law_b", "20", "50", "2", "4", "1393", "275", "20", "Aço CA-50B", "A", 0},
};

class ZoneAgreement : public testing::TestWithParam<AgreementCase> {};

TEST_P(ZoneAgreement, DesignPointLiesOnTheTheoreticalAreaCurve) {
    const AgreementCase& c = GetParam();
    ColumnRun w;
    w.f.otherValues.precision.text = "0.00001";
    w.f.base.text = c.base_cm;
    w.f.height.text = c.height_cm;
    w.f.barsAlongBase.text = c.barsOnBase;
    w.f.barsAlongHeight.text = c.barsOnHeight;
    w.f.nd.text = c.nd_kN;
    w.f.md.text = c.md_kNcm;
    w.f.fck.text = c.fck_MPa;
    w.f.steelClass = c.steel;
    w.f.secondOrder.minimumMoment.value = c.minimumMoment;
    calculate(w.r);
    const DesignState& s = w.s;

    // The run is one the agreement is about.
    ASSERT_EQ(s.res.Zone, c.zone);
    ASSERT_GT(s.res.AsTheoretical, 0);
    ASSERT_NE(s.der.Mu, 0);
    // The analysis of the last pass saw the d' the state ends with.
    ASSERT_DOUBLE_EQ(s.der.DPrimeRatio * s.in.Height, s.in.DPrime);

    CapacitySection theoretical;
    theoretical.b_cm = s.in.Base;
    theoretical.h_cm = s.in.Height;
    theoretical.dPrime_cm = s.in.DPrime;
    theoretical.layers = s.in.BarsOnHeight;
    theoretical.barsOnBase = s.in.BarsOnBase;
    theoretical.sigmaCd_kgfcm2 = s.der.SigmaCd;
    theoretical.fyd_kgfcm2 = s.der.Fyd;
    theoretical.es_kgfcm2 = s.in.Es;
    theoretical.law = findSteelClass(c.steel)->law;
    ASSERT_EQ(barCount(theoretical), s.lay.TotalBars);
    theoretical = withTotalSteelArea(theoretical, s.res.AsTheoretical);
    EXPECT_DOUBLE_EQ(theoretical.barArea_cm2, s.res.AsTheoretical / s.lay.TotalBars);

    const double nd = s.der.GammaN * s.in.Nd;
    const double md = std::fabs(s.der.DesignMd);
    const double mrd = mrdAtAxialForce(theoretical, nd);
    ASSERT_GT(mrd, 0);
    EXPECT_NEAR(md, mrd, 0.01 * mrd);
    const Utilization u = utilization(theoretical, nd, md);
    EXPECT_FALSE(u.axialCase);
    EXPECT_NEAR(u.eta, 1, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Runs, ZoneAgreement, testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
