#include "model/DPrimeEstimate.h"

#include <gtest/gtest.h>

namespace {
struct Case {
    const char* cover;
    const char* stirrup;
    const char* bar;
    const char* shownPoint; // the estimate box with "."
    const char* shownComma; // the estimate box with ","
    const char* dPrimeBox;  // the main window's d' box after "Calcula e &aceita"
};

const Case kCases[] = {
    {"20", "5 mm", "10 mm (3/8'')", "30", "30", "3.0"},
    {"20", "6,3 mm (1/4'')", "12,5 mm (1/2'')", "32.55", "32,55", "3.255000"},
    {"19", "6,3 mm (1/4'')", "10 mm (3/8'')", "30.3", "30,3", "3.030000"},
    {"", "5 mm", "10 mm (3/8'')", "10", "10", "1.0"},          // empty cover counts as 0
    {"22,5", "5 mm", "10 mm (3/8'')", "32", "32", "3.200000"}, // '.'-only reader: 22
    {"20", "6.3 mm (1/4'')", "40 mm", "40", "40", "4.0"},      // point label is no entry
    {"25", "10 mm (3/8'')", "22,5 mm (7/8'')", "46.25", "46,25", "4.625000"},
};
} // namespace

TEST(DPrimeEstimate, EstimateAndAcceptExamples) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.cover) + " / " + c.stirrup + " / " + c.bar);
        DesignState s;
        FormState main;
        DPrimeForm f{c.stirrup, c.bar, c.cover, ""};
        estimateDPrime(s, f, kPoint);
        EXPECT_EQ(f.estimate, c.shownPoint);
        estimateDPrime(s, f, kComma);
        EXPECT_EQ(f.estimate, c.shownComma);
        acceptDPrimeEstimate(s, main);
        EXPECT_EQ(main.dPrime.text, c.dPrimeBox);
        EXPECT_DOUBLE_EQ(readNumber(main.dPrime.text), s.DPrimeEstimate);
    }
}

TEST(DPrimeEstimate, TextKeepsSixDecimalsWithLeadingZeros) {
    EXPECT_EQ(dPrimeText(3.0), "3.0");
    EXPECT_EQ(dPrimeText(3.000001), "3.000001");
    EXPECT_EQ(dPrimeText(12.1), "12.100000");
    EXPECT_EQ(dPrimeText(3.2549999999999), "3.255000"); // binary error absorbed
    EXPECT_EQ(dPrimeText(2.9999999999), "2.999999");    // six decimals are cut, not rounded
    // A fraction that rounds to a whole unit carries into the integer part
    // instead of reading back as 2.1.
    EXPECT_EQ(dPrimeText(2.99999999999), "3.0");
    // A negative estimate reads back as itself.
    EXPECT_EQ(dPrimeText(-0.3), "-0.300000");
    EXPECT_EQ(dPrimeText(-2.0), "-2.0");
    EXPECT_DOUBLE_EQ(readNumber(dPrimeText(-1.255)), -1.255);
}

TEST(DPrimeEstimate, LabelsOutsideTheListsReadAsZero) {
    EXPECT_EQ(dPrimeStirrupMm("7 mm"), 0);
    EXPECT_EQ(dPrimeBarMm(""), 0);
    EXPECT_EQ(dPrimeStirrupMm("6,3 mm (1/4'')"), 6.3);
    EXPECT_EQ(dPrimeBarMm("32 mm (1 1/4'')"), 32);
}
