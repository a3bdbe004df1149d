// The model of the interaction diagram: what the painter draws, in the units
// of the unit boxes and with the decimal separator of shown numbers.
#include "run/CalculationRun.h"
#include "support/Column.h"

#include "run/CapacityCheck.h"
#include "run/DesignPoints.h"
#include "run/InteractionDiagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const DiagramMarker* marker(const InteractionDiagram& d, DiagramMarkKind kind) {
    for (const auto& m : d.markers)
        if (m.kind == kind) return &m;
    return nullptr;
}

const DiagramCurve* curve(const InteractionDiagram& d, DiagramCurveKind kind) {
    for (const auto& c : d.curves)
        if (c.kind == kind) return &c;
    return nullptr;
}

bool inside(const DiagramAxis& a, double v) {
    return v >= a.min && v <= a.max;
}

TEST(InteractionDiagram, InitialColumnInKilonewtons) {
    ColumnRun x;
    calculate(x.r);
    const InteractionDiagram d = interactionDiagramOf(x.s, kComma);
    ASSERT_TRUE(d.available);
    EXPECT_EQ(d.verdict, "η = 0,84 — a seção resiste");
    EXPECT_TRUE(d.resists);
    EXPECT_EQ(d.m.title, "M (KN.cm)");
    EXPECT_EQ(d.n.title, "N (KN), compressão positiva");
    EXPECT_EQ(d.subtitle, "Seção 20 x 50 cm, d' = 4,125 cm, Aço CA-50A, γn = 1,00");

    // The theoretical area is drawn first, under the adopted bars.
    ASSERT_EQ(d.curves.size(), 2u);
    EXPECT_EQ(d.curves[0].kind, DiagramCurveKind::Theoretical);
    EXPECT_EQ(d.curves[0].legend, "Área teórica: As = 6,57 cm²");
    EXPECT_EQ(d.curves[1].legend, "Arranjo adotado: 8 barras de 12,5 mm, As,ef = 10,00 cm²");
    const auto& adopted = curve(d, DiagramCurveKind::Adopted)->points;
    const auto raw = interactionCurvePoints(capacitySectionOf(x.s));
    ASSERT_EQ(adopted.size(), raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        EXPECT_DOUBLE_EQ(adopted[i].n, raw[i].n_kgf / 100);
        EXPECT_DOUBLE_EQ(adopted[i].m, raw[i].m_kgfcm / 100);
    }

    const DiagramMarker* design = marker(d, DiagramMarkKind::DesignPoint);
    ASSERT_NE(design, nullptr);
    EXPECT_DOUBLE_EQ(design->at.m, 10000);
    EXPECT_DOUBLE_EQ(design->at.n, 400);
    EXPECT_EQ(design->legend, "Solicitação: γn·Nd = 400,00 KN, γn·Md = 10000,00 KN.cm");
    const DiagramMarker* capacity = marker(d, DiagramMarkKind::CapacityPoint);
    ASSERT_NE(capacity, nullptr);
    EXPECT_DOUBLE_EQ(capacity->at.n, 400);
    EXPECT_NEAR(capacity->at.m, 11845.00, 0.01);
    EXPECT_EQ(capacity->legend, "Capacidade em γn·Nd: MRd = 11845,00 KN.cm");
    EXPECT_EQ(marker(d, DiagramMarkKind::PureCompression)->label,
              "Compressão pura: NRd,máx = 1553,33 KN");
    EXPECT_EQ(marker(d, DiagramMarkKind::PureTension)->label, "Tração pura: NRd,mín = -434,78 KN");
    // The balanced point is the largest moment of a symmetric arrangement.
    const DiagramMarker* balanced = marker(d, DiagramMarkKind::Balanced);
    ASSERT_NE(balanced, nullptr);
    double mMax = 0;
    for (const auto& p : adopted) mMax = std::max(mMax, p.m);
    EXPECT_GT(balanced->at.m, 0.97 * mMax);
    EXPECT_LE(balanced->at.m, mMax * (1 + 1e-9));

    // Every curve point and marker lies on the axes, the moment axis is
    // symmetric, the grid values use the comma.
    for (const auto& c : d.curves)
        for (const auto& p : c.points) EXPECT_TRUE(inside(d.m, p.m) && inside(d.n, p.n));
    for (const auto& mk : d.markers) EXPECT_TRUE(inside(d.m, mk.at.m) && inside(d.n, mk.at.n));
    EXPECT_EQ(d.m.min, -d.m.max);
    for (const auto& t : d.n.ticks) EXPECT_EQ(t.text.find('.'), std::string::npos) << t.text;
}

// The same column in other units: every value of the model is the one in
// kN and kN·cm converted, every text names the unit.
TEST(InteractionDiagram, FollowsTheUnitBoxesOfTheRun) {
    ColumnRun kn;
    calculate(kn.r);
    const InteractionDiagram a = interactionDiagramOf(kn.s, kPoint);
    ColumnRun tf(Column().nd(40, "Tf").md(10, "Tf.m"));
    calculate(tf.r);
    // An edit of the box after the run does not change the run's diagram.
    tf.f.forceUnit = "N";
    const InteractionDiagram b = interactionDiagramOf(tf.s, kPoint);
    ASSERT_TRUE(b.available);
    EXPECT_EQ(b.m.title, "M (Tf.m)");
    EXPECT_EQ(b.n.title, "N (Tf), compressão positiva");
    EXPECT_EQ(marker(b, DiagramMarkKind::PureCompression)->label,
              "Compressão pura: NRd,máx = 155.33 Tf");
    ASSERT_EQ(a.markers.size(), b.markers.size());
    for (std::size_t i = 0; i < a.markers.size(); ++i) {
        EXPECT_NEAR(b.markers[i].at.n, a.markers[i].at.n / 10, 1e-9);
        EXPECT_NEAR(b.markers[i].at.m, a.markers[i].at.m / 1000, 1e-9);
    }
}

// 20 x 60, 1500 kN, 5000 kN·cm with bars up to 12,5 mm: the bending plane
// holds its point, the direction of the base does not, and its η is the
// verdict of both diagrams.
TEST(InteractionDiagram, ArrangementThatDoesNotResist) {
    ColumnRun x;
    x.f.height.text = "60";
    x.f.nd.text = "1500";
    x.f.md.text = "5000";
    x.f.otherValues.largestBar = "12.5 mm (1/2'')";
    calculate(x.r);
    const InteractionDiagram d = interactionDiagramOf(x.s, kComma);
    EXPECT_EQ(d.verdict, "η = 1,61 (direção da Base) — a seção não resiste");
    EXPECT_FALSE(d.resists);
    EXPECT_GT(marker(d, DiagramMarkKind::CapacityPoint)->at.m,
              marker(d, DiagramMarkKind::DesignPoint)->at.m);
    const InteractionDiagram b = interactionDiagramOf(x.s, kComma, DesignDirection::Base);
    ASSERT_TRUE(b.available);
    EXPECT_EQ(b.title, "Diagrama de interação N–M na direção da Base");
    EXPECT_EQ(b.verdict, d.verdict);
    EXPECT_LT(marker(b, DiagramMarkKind::CapacityPoint)->at.m,
              marker(b, DiagramMarkKind::DesignPoint)->at.m);
    EXPECT_NEAR(marker(b, DiagramMarkKind::DesignPoint)->at.m, 3150, 1e-9);
    EXPECT_EQ(marker(b, DiagramMarkKind::DesignPoint)->legend,
              "Solicitação: γn·Nd = 1500,00 KN, Md = 3150,00 KN.cm (M1d,mín,b)");
    // The same axial limits in both directions: the same bars.
    EXPECT_EQ(marker(b, DiagramMarkKind::PureCompression)->label,
              marker(d, DiagramMarkKind::PureCompression)->label);
}

// 1,01 is read as held within the precision of the zone method.
TEST(InteractionDiagram, VerdictWithinThePrecisionOfTheMethod) {
    ColumnRun x;
    calculate(x.r);
    for (const auto& [eta, text] :
         {std::pair{1.0, "η = 1,00 — a seção resiste"},
          std::pair{1.0123, "η = 1,01 — a seção resiste, dentro da precisão do método"},
          std::pair{1.0151, "η = 1,02 — a seção não resiste"}}) {
        x.s.verdict.points[0].eta = eta;
        EXPECT_EQ(governingVerdictText(x.s, kComma), text);
    }
}

// Beyond NRd,max there is no capacity at the axial force to mark; the design
// point is still on the axes.
TEST(InteractionDiagram, AxialCaseHasNoCapacityPoint) {
    ColumnRun x;
    calculate(x.r);
    for (DesignPoint& p : x.s.verdict.points) p.nd_kgf = 200000;
    checkAdoptedArrangement(x.s);
    runCapacityCheck(x.r);
    const InteractionDiagram d = interactionDiagramOf(x.s, kComma);
    EXPECT_EQ(marker(d, DiagramMarkKind::CapacityPoint), nullptr);
    const DiagramMarker* design = marker(d, DiagramMarkKind::DesignPoint);
    ASSERT_NE(design, nullptr);
    EXPECT_TRUE(inside(d.n, design->at.n));
    EXPECT_EQ(d.verdict, "η = 1,29 — a seção não resiste");
}

TEST(InteractionDiagram, NoArrangementNoDiagram) {
    ColumnRun x;
    x.f.fck.text = "";
    calculate(x.r);
    const InteractionDiagram d = interactionDiagramOf(x.s, kComma);
    EXPECT_FALSE(d.available);
    EXPECT_FALSE(d.message.empty());
    EXPECT_TRUE(d.curves.empty());
    EXPECT_TRUE(d.markers.empty());
}

struct AxisCase {
    double low, high;
    double min, max, step;
    const char* first;
};

class NiceAxis : public testing::TestWithParam<AxisCase> {};

TEST_P(NiceAxis, EndsOnGridLinesOfARoundStep) {
    const AxisCase& c = GetParam();
    const DiagramAxis a = niceAxis("N", c.low, c.high, kComma);
    EXPECT_DOUBLE_EQ(a.min, c.min);
    EXPECT_DOUBLE_EQ(a.max, c.max);
    ASSERT_GE(a.ticks.size(), 4u);
    ASSERT_LE(a.ticks.size(), 10u);
    EXPECT_EQ(a.ticks.front().text, c.first);
    for (std::size_t i = 1; i < a.ticks.size(); ++i)
        EXPECT_NEAR(a.ticks[i].value - a.ticks[i - 1].value, c.step, 1e-9 * c.step);
    for (const auto& t : a.ticks) EXPECT_NE(t.text, "-0") << t.text;
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, NiceAxis,
    testing::Values(AxisCase{-478.3, 1708.7, -500, 2000, 500, "-500"},
                    AxisCase{-13266.4, 13266.4, -15000, 15000, 5000, "-15000"},
                    AxisCase{0, 1, 0, 1, 0.2, "0,0"},
                    AxisCase{-0.03, 0.14, -0.05, 0.15, 0.025, "-0,050"},
                    AxisCase{-1000, 2000, -1000, 2000, 500, "-1000"}, // ends on grid lines
                    AxisCase{-2.6, 11.4, -4, 12, 2, "-4"},
                    AxisCase{5, 5, 4, 6, 0.25, "4,00"}, // an empty range is widened
                    AxisCase{NAN, 1, 0, 1, 0.2, "0,0"}));

} // namespace
