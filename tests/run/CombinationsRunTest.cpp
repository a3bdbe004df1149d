// The run with several load combinations: the design points of every row,
// the steel that holds them all, the minimum steel of the most compressed
// row and the guard naming the combination and the point.
#include "run/CalculationRun.h"
#include "run/CapacityCheck.h"
#include "run/DesignPoints.h"
#include "support/Column.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct ExpectedPoint {
    int combination;
    DesignPointKind kind;
    DesignDirection direction;
    double nd_kgf, mh_kgfcm, mb_kgfcm;
};

void expectPoints(const VerdictState& v, const std::vector<ExpectedPoint>& expected) {
    ASSERT_EQ(v.points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        const DesignPoint& p = v.points[i];
        const ExpectedPoint& e = expected[i];
        EXPECT_EQ(p.combination, e.combination);
        EXPECT_EQ(p.kind, e.kind);
        EXPECT_EQ(p.direction, e.direction);
        EXPECT_NEAR(p.nd_kgf, e.nd_kgf, 1e-6);
        EXPECT_NEAR(p.mh_kgfcm, e.mh_kgfcm, 1e-6);
        EXPECT_NEAR(p.mb_kgfcm, e.mb_kgfcm, 1e-6);
    }
}

// 20 x 50 (γn = 1): row 1 400 kN, 10000 kN·cm; a corner row bending both
// ways above its minimum moments; a row in tension, which has none; a row
// whose moments are below the minimum in both directions.
TEST(CombinationsRun, EveryRowHasItsDesignPoints) {
    ColumnRun x;
    x.f.combinations.more = {{"Canto", "300", "5000", "-3000"},
                             {"Tração", "-50", "2000", "0"},
                             {"Leve", "200", "100", "100"}};
    calculate(x.r);
    ASSERT_EQ(x.f.status.text, "Ok");
    using K = DesignPointKind;
    using D = DesignDirection;
    // M1d,mín = Nd (1,5 + 0,03 h) = 3 Nd; M1d,mín,b = Nd (1,5 + 0,03 b) = 2,1 Nd.
    expectPoints(x.s.verdict, {
                                  {0, K::MinimumHeight, D::Height, 40000, 1000000, 0},
                                  {0, K::MinimumBase, D::Base, 40000, 0, 84000},
                                  {1, K::MinimumHeight, D::Height, 30000, 500000, 0},
                                  {1, K::MinimumBase, D::Base, 30000, 0, -300000},
                                  {1, K::Oblique, D::Oblique, 30000, 500000, -300000},
                                  {2, K::MinimumHeight, D::Height, -5000, 200000, 0},
                                  {2, K::MinimumBase, D::Base, -5000, 0, 0},
                                  {3, K::MinimumHeight, D::Height, 20000, 60000, 0},
                                  {3, K::MinimumBase, D::Base, 20000, 0, 42000},
                                  {3, K::Oblique, D::Oblique, 20000, 10000, 10000},
                              });
    EXPECT_EQ(x.s.verdict.points[1].source, DesignMomentSource::MinimumMoment);
    EXPECT_EQ(x.s.verdict.points[3].source, DesignMomentSource::Typed);
    EXPECT_TRUE(x.s.verdict.resists);
    for (const DesignPoint& p : x.s.verdict.points) EXPECT_TRUE(p.checked);
}

// With the second-order check on and no end moments typed, a row equal to
// row 1 gets the same second-order points from its own first-order moments,
// and a row bending in the direction of the Base takes Mh along.
TEST(CombinationsRun, SecondOrderPointsOfEveryRow) {
    ColumnRun x;
    x.f.nd.text = "800";
    x.f.md.text = "2400";
    x.f.combinations.firstMdBase = "1500";
    x.f.combinations.more = {{"Igual", "800", "2400", "1500"}};
    x.f.secondOrder.verify.value = 1;
    x.f.secondOrder.le.text = "510";
    calculate(x.r);
    const VerdictState& v = x.s.verdict;
    std::vector<const DesignPoint*> first, same;
    for (const DesignPoint& p : v.points) (p.combination == 0 ? first : same).push_back(&p);
    ASSERT_EQ(first.size(), same.size());
    ASSERT_EQ(first.size(), 5u) << "both directions need the second order at le = 510 cm";
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(first[i]->kind, same[i]->kind);
        EXPECT_NEAR(first[i]->mh_kgfcm, same[i]->mh_kgfcm, 1e-6 * std::fabs(first[i]->mh_kgfcm));
        EXPECT_NEAR(first[i]->mb_kgfcm, same[i]->mb_kgfcm, 1e-6 * std::fabs(first[i]->mb_kgfcm));
    }
    const DesignPoint& soBase = *first[4];
    EXPECT_EQ(soBase.kind, DesignPointKind::SecondOrderBase);
    EXPECT_EQ(soBase.direction, DesignDirection::Oblique);
    EXPECT_NEAR(soBase.mh_kgfcm, 240000, 1e-6) << "the first-order moment of the height";
    EXPECT_NEAR(soBase.mb_kgfcm, *x.s.secondOrder.result.other_direction.md_tot_kgfcm, 1e-9);
    EXPECT_GT(std::fabs(soBase.mb_kgfcm), 150000);
}

// The steel holds every point of every row: "Teórica" is the least area
// whose section holds the worst of them; the minimum steel is that of the
// most compressed row (0,15 γn Nd / fyd).
TEST(CombinationsRun, SteelForEveryRowAndMinimumSteelOfTheLargestForce) {
    ColumnRun alone;
    calculate(alone.r);
    ColumnRun x;
    x.f.combinations.more = {{"Vento", "300", "2000", "6000"}, {"Peso", "1200", "0", "0"}};
    calculate(x.r);
    ASSERT_EQ(x.f.status.text, "Ok");
    EXPECT_GT(x.s.res.AsRequired, alone.s.res.AsRequired);
    const VerdictState& v = x.s.verdict;
    ASSERT_GE(v.governing, 0);
    EXPECT_LE(v.points[std::size_t(v.governing)].eta, 1.01);
    EXPECT_NEAR(x.s.det.AsMin, 0.15 * 120000 / x.s.der.Fyd, 1e-9);
    EXPECT_GT(x.s.det.AsMin, alone.s.det.AsMin);

    // The area is the least that holds them: a little less leaves the
    // governing point outside.
    const capacity::CapacitySection less =
        capacity::withTotalSteelArea(capacitySectionOf(x.s), 0.999 * x.s.res.AsRequired);
    bool oneOutside = false;
    for (const DesignPoint& p : v.points)
        if (pointUtilization(less, p).eta > 1) oneOutside = true;
    EXPECT_TRUE(oneOutside);
}

// The guard names the combination and the point: a row the largest bars
// cannot hold (5000 kN on 20 x 50, at its minimum moment in the direction of
// the Base), the governing point of the verdict.
TEST(CombinationsRun, GuardNamesTheCombinationAndThePoint) {
    ColumnRun x;
    x.f.combinations.more = {{"Vento", "300", "2000", "6000"}, {"Pilar cheio", "5000", "0", "0"}};
    calculate(x.r);
    EXPECT_EQ(x.f.status.text, "erro");
    ASSERT_FALSE(x.ui.messages.empty());
    const std::string text = x.ui.messages.back().text;
    EXPECT_EQ(
        text.rfind("A seção adotada não resiste à combinação Pilar cheio (1ª ordem na direção "
                   "da Base): Md = 10500,00 KN.cm, MRd = ",
                   0),
        0u)
        << text;
    const VerdictState& v = x.s.verdict;
    EXPECT_EQ(combinationNameOf(x.s.in, v.points[std::size_t(v.governing)].combination),
              "Pilar cheio");
    EXPECT_EQ(v.points[std::size_t(v.governing)].kind, DesignPointKind::MinimumBase);
}

TEST(CombinationsRun, TextOfAnObliquePointNotHeld) {
    ColumnRun x;
    x.f.combinations.more = {{"Canto", "300", "5000", "-3000"}};
    calculate(x.r);
    DesignPoint p = x.s.verdict.points[4];
    ASSERT_EQ(p.kind, DesignPointKind::Oblique);
    p.mrd_kgfcm = 450000;
    p.eta = 1.2956;
    EXPECT_EQ(pointNotHeldText(x.s, p, kComma),
              "A seção adotada não resiste à combinação Canto (flexão oblíqua): Mh = 5000,00 "
              "KN.cm, Mb = 3000,00 KN.cm, MRd = 4500,00 KN.cm na direção do momento (η = 1,30).");
    // One row bending in one plane keeps the words of a column with one loading.
    ColumnRun one;
    calculate(one.r);
    DesignPoint b = one.s.verdict.points[1];
    b.mrd_kgfcm = 70000;
    b.eta = 1.2;
    EXPECT_EQ(pointNotHeldText(one.s, b, kComma),
              "A seção adotada não resiste na direção da Base: Md = 840,00 KN.cm, MRd = 700,00 "
              "KN.cm (η = 1,20).");
}

} // namespace
