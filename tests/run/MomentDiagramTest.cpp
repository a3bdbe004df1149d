// The Mx-My diagram: the curve at the points' axial force, the points marked
// with their combination, the governing one named with its η, and a force
// the section cannot carry shown as such.
#include "run/MomentDiagram.h"
#include "capacity/Oblique.h"
#include "run/CapacityCheck.h"
#include "run/DesignPoints.h"

#include <gtest/gtest.h>

namespace {

// 20 x 50, d' 4, 2 x 4 bars of 2 cm², CA-50A, fck 25 with γc 1.4.
capacity::CapacitySection column() {
    capacity::CapacitySection s;
    s.b_cm = 20;
    s.h_cm = 50;
    s.dPrime_cm = 4;
    s.layers = 4;
    s.barsOnBase = 2;
    s.barArea_cm2 = 2;
    s.sigmaCd_kgfcm2 = 0.85 * 250 / 1.4;
    s.fyd_kgfcm2 = 5000 / 1.15;
    s.es_kgfcm2 = 2100000;
    return s;
}

TEST(MomentDiagram, PointsOfOneForceOnTheCurveOfThatForce) {
    MomentDiagramInput in;
    in.section = column();
    in.nd_kgf = 80000; // 800 KN
    const double mrdH = capacity::mrdAtAxialForce(in.section, in.nd_kgf);
    in.points = {{"ELU 1", 0.5 * mrdH, 0}, {"Canto", 0.4 * mrdH, -0.3 * mrdH}, {"C3", 0, 1000}};
    const MomentDiagram m = momentDiagramOf(in, kComma);
    ASSERT_TRUE(m.picture.available) << m.picture.message;
    ASSERT_EQ(m.eta.size(), 3u);
    EXPECT_NEAR(m.eta[0], 0.5, 1e-9);
    EXPECT_EQ(m.eta[1],
              capacity::biaxialUtilization(in.section, in.nd_kgf, 0.4 * mrdH, -0.3 * mrdH).eta);
    EXPECT_EQ(m.governing, 1) << "the corner point uses the section most";
    EXPECT_EQ(m.picture.title, "Diagrama de interação Mx–My em γn·Nd = 800,00 KN");
    EXPECT_EQ(m.picture.verdict, "η = " + utilizationText(m.eta[1], kComma) +
                                     " (Canto) — a seção " +
                                     (heldWithinPrecision(m.eta[1]) ? "resiste" : "não resiste"));

    // The curve is closed, in the Md unit, Mb across and Mh up.
    ASSERT_EQ(m.picture.curves.size(), 1u);
    const auto& curve = m.picture.curves[0].points;
    EXPECT_EQ(curve.front().m, curve.back().m);
    EXPECT_NEAR(curve[(curve.size() - 1) / 4].n, mrdH / 100, 1e-9 * mrdH);
    ASSERT_EQ(m.picture.markers.size(), 3u);
    EXPECT_EQ(m.picture.markers[1].label, "Canto");
    EXPECT_NEAR(m.picture.markers[1].at.m, -0.3 * mrdH / 100, 1e-9);
    EXPECT_EQ(m.picture.markers[1].legend,
              "Governa: Canto (η = " + utilizationText(m.eta[1], kComma) + ")");
    EXPECT_EQ(m.picture.m.min, m.picture.n.min) << "one scale on both axes";
    EXPECT_EQ(m.picture.m.title, "Mb (KN.cm), na direção da Base");
}

TEST(MomentDiagram, AForceBeyondTheSectionsReachHasNoCurve) {
    MomentDiagramInput in;
    in.section = column();
    in.nd_kgf = 1.2 * capacity::axialLimits(in.section).nrdMax_kgf;
    in.points = {{"ELU 1", 1000, 1000}};
    const MomentDiagram m = momentDiagramOf(in, kComma);
    EXPECT_FALSE(m.picture.available);
    EXPECT_NE(m.picture.message.find("não resiste à força normal"), std::string::npos);
    ASSERT_EQ(m.eta.size(), 1u);
    EXPECT_NEAR(m.eta[0], 1.2, 1e-12);
    EXPECT_EQ(m.governing, 0);
}

} // namespace
