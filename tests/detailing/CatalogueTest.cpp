/*
 * Pins the bar catalogue, which is read by index, and the lookups that turn a label, a steel area
 * or a list limit into such an index; the label and area lookups answer 0 when nothing fits.
 */
#include "DetailingFixture.h"

#include <gtest/gtest.h>

TEST(BarCatalogue, NominalTableValuesNotDerivedFromTheDiameter) {
    Bench b;
    const auto& d = b.s.det;
    EXPECT_DOUBLE_EQ(d.CatalogDiameter[2], 0.63);
    EXPECT_DOUBLE_EQ(d.CatalogArea[4], 0.8); // not pi/4
    EXPECT_DOUBLE_EQ(d.CatalogMass[4], 0.63);
    EXPECT_DOUBLE_EQ(d.CatalogArea[8], 4);
    EXPECT_DOUBLE_EQ(d.CatalogMass[11], 10.0);
    EXPECT_EQ(d.CatalogDiameter[0], 0);
}

TEST(StirrupLabels, MapToTheFirstFourIndices) {
    EXPECT_EQ(stirrupLabelIndex("5 mm"), 1);
    EXPECT_EQ(stirrupLabelIndex("6.3 mm (1/4'')"), 2);
    EXPECT_EQ(stirrupLabelIndex("8 mm (5/16'')"), 3);
    EXPECT_EQ(stirrupLabelIndex("10 mm (3/8'')"), 4);
    // The label has to match as text: a decimal comma in place of the point finds nothing.
    EXPECT_EQ(stirrupLabelIndex("6,3 mm (1/4'')"), 0);
}

TEST(ThinnestBar, ExactCatalogueAreaChoosesThatBarAndTinyAreasTenMillimetres) {
    Bench b;
    // 12.6 is more than index 11 covers and 0.9 more than the 0.8 of index 4, the last one allowed
    // there, so both give 0.
    struct Case {
        double asPerBar;
        int maxIndex;
        int expected;
    } cases[] = {
        {2.0, 11, 6},   {2.0000001, 11, 7}, {0, 11, 4},  {0.0001, 11, 4},
        {12.5, 11, 11}, {12.6, 11, 0},      {0.9, 4, 0}, {0.8, 4, 4},
        {5, 0, 0},      {0.5, 0, 4}, // an index that never came from the list reads as 4
    };
    for (const auto& c : cases) {
        b.s.det.MaxBarIndex = c.maxIndex;
        EXPECT_EQ(thinnestBarFor(b.s.det, c.asPerBar), c.expected) << c.asPerBar;
    }
}

TEST(LargestStirrup, OutsideTheListStaysInTheCatalogue) {
    Bench b;
    b.s.det.MaxStirrupIndex = 0;
    // Held within 1 to 4, the indices the stirrup labels map to.
    EXPECT_EQ(largestStirrupIndex(b.s.det), 1);
    b.s.det.MaxStirrupIndex = 9;
    EXPECT_EQ(largestStirrupIndex(b.s.det), 4);
}
