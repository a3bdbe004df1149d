/*
 * Checks the bar layers that prepare builds, without running the analysis: the total, the bars in
 * each layer and the layer depths. The state numbers layers from 1 while the expected vectors
 * start at 0, hence the i + 1.
 */
#include "AnalysisRun.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct LayerCase {
    double barsOnBase;
    int16_t barsOnHeight;
    double height, dPrime;
    int totalBars;
    std::vector<double> counts;
    std::vector<double> depths; // cm from the most compressed face, layer 1 first
};

class BarLayers : public testing::TestWithParam<LayerCase> {};

TEST_P(BarLayers, CountsAndDepths) {
    const auto& c = GetParam();
    AnalysisRun a;
    SectionInputs in;
    in.BarsOnBase = c.barsOnBase;
    in.BarsOnHeight = c.barsOnHeight;
    in.Height = c.height;
    in.DPrime = c.dPrime;
    a.prepare(in);
    const auto& lay = a.s.lay;
    EXPECT_EQ(lay.TotalBars, c.totalBars);
    for (size_t i = 0; i < c.counts.size(); ++i)
        EXPECT_EQ(lay.LayerBarCount[i + 1], c.counts[i]) << "layer " << i + 1;
    for (size_t i = 0; i < c.depths.size(); ++i) {
        // Depths get a tolerance because the spacing is a division: height 50 and d' 3 leave 44 cm
        // for three gaps of 14.67 cm.
        EXPECT_NEAR(lay.LayerDepth[i + 1], c.depths[i], 1e-12) << "layer " << i + 1;
        EXPECT_NEAR(lay.LayerDepthRatio[i + 1], c.depths[i] / c.height, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arrangements, BarLayers,
    testing::Values(LayerCase{2, 4, 50, 3, 8, {2, 2, 2, 2}, {47, 32 + 1.0 / 3, 17 + 2.0 / 3, 3}},
                    LayerCase{3, 2, 50, 4, 6, {3, 3}, {46, 4}},
                    LayerCase{5, 3, 40, 5, 12, {5, 2, 5}, {35, 20, 5}},
                    // Half a bar rounds to even, as a whole count does.
                    LayerCase{2.25, 2, 50, 4, 4, {2.25, 2.25}, {46, 4}},
                    LayerCase{2.75, 2, 50, 4, 6, {2.75, 2.75}, {46, 4}}));

TEST(BarLayers, FiveHundredLayersFitTheArrays) {
    AnalysisRun a;
    SectionInputs in;
    in.Height = 1000;
    in.DPrime = 5;
    in.BarsOnHeight = 500;
    a.prepare(in);
    EXPECT_EQ(a.s.lay.TotalBars, 2 * (2 + 500) - 4);
    EXPECT_DOUBLE_EQ(a.s.lay.LayerDepth[500], 5);
    // The default base count is 2, so outer and inner layers hold the same number.
    EXPECT_DOUBLE_EQ(a.s.lay.LayerBarCount[500], 2);
    EXPECT_DOUBLE_EQ(a.s.lay.LayerBarCount[250], 2);
}
} // namespace
