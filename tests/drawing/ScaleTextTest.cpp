#include "drawing/ScaleText.h"

#include <gtest/gtest.h>

#include <limits>

TEST(ScaleText, IntegerPartPointAndThreeCutDecimals) {
    struct Case {
        double scale;
        const char* text;
    } cases[] = {
        {12.05, "12.050"},
        {5, "5.0"},
        {96.25, "96.250"},
        {0.125, "0.125"},
        {3.0009, "3.0"},   // below a thousandth: no decimals
        {2.9999, "2.999"}, // cut, not rounded up to 3
        // The cut acts on the decimal value: 116.8 and 2.3 are stored just
        // below themselves, and still show their own three decimals.
        {5840.0 / 50, "116.800"},
        {2.3, "2.300"},
        {0.0005, "0.0"},
        {1e-7, "0.0"},
        {1e20, "100000000000000000000.0"},
        {156.5714285714, "156.571"},
        {1e6 + 0.5, "1000000.500"},
    };
    for (const Case& c : cases) EXPECT_EQ(scaleText(c.scale), c.text) << c.scale;
}

TEST(ScaleText, NegativeScaleReadsBackAsItself) {
    EXPECT_EQ(scaleText(-1.5), "-1.500");
    EXPECT_EQ(scaleText(-2), "-2.0");
}

TEST(ScaleText, NoNumberGivesZero) {
    EXPECT_EQ(scaleText(std::numeric_limits<double>::infinity()), "0.0");
    EXPECT_EQ(scaleText(std::numeric_limits<double>::quiet_NaN()), "0.0");
}
