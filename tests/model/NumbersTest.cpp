/*
 * Pins down how numbers are read from text, written as text and rounded. Reading has two forms:
 * readNumber takes the leading number and falls back to 0, while readExactNumber wants the whole
 * text and otherwise gives no value. Writing takes the decimal separator as an argument, so
 * neither direction may depend on the process's locale.
 */
#include "model/Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

struct ReadCase {
    const char* text;
    double value;
};

TEST(ReadNumber, LeadingNumberWithPointOnly) {
    // Reading stops at the first character that does not fit: "22,5" gives 22 because the comma is
    // no separator, and "12e3" gives 12 because exponents are not read.
    const ReadCase cases[] = {
        {"", 0},       {"22,5", 22},   {"1.15", 1.15}, {"-3.5x", -3.5}, {"  7", 7}, {"abc", 0},
        {"0,0001", 0}, {"1.2.3", 1.2}, {"+4", 4},      {".5", 0.5},     {"-", 0},   {"12e3", 12},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(readNumber(c.text), c.value) << c.text;
}

TEST(ReadNumber, HugeDigitStringIsInfinite) {
    EXPECT_TRUE(std::isinf(readNumber(std::string(400, '9'))));
}

struct FixedCase {
    double value;
    int decimals;
    const char* point;
    const char* comma;
};

TEST(FormatFixed, PatternsAndBothSeparators) {
    // 2.675 and 1.005 are stored slightly below the half, yet must round up as their decimal text
    // suggests. -0.001 rounds to zero and loses its sign.
    const FixedCase cases[] = {
        {6.5678, 2, "6.57", "6,57"},   {10, 2, "10.00", "10,00"},
        {0.4594, 3, "0.459", "0,459"}, {25, 1, "25.0", "25,0"},
        {7.1, 2, "7.10", "7,10"},      {2.675, 2, "2.68", "2,68"},
        {1.005, 2, "1.01", "1,01"},    {0.0, 2, "0.00", "0,00"},
        {-0.001, 2, "0.00", "0,00"},   {9.995, 2, "10.00", "10,00"},
        {123.4, 0, "123", "123"},      {0.5, 0, "1", "1"},
        {-2.5, 1, "-2.5", "-2,5"},     {1234567.891, 2, "1234567.89", "1234567,89"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatFixed(c.value, c.decimals, kPoint), c.point) << c.value;
        EXPECT_EQ(formatFixed(c.value, c.decimals, kComma), c.comma) << c.value;
    }
}

TEST(FormatGeneral, ShortestText) {
    EXPECT_EQ(formatGeneral(15, kComma), "15");
    EXPECT_EQ(formatGeneral(18.5, kComma), "18,5");
    EXPECT_EQ(formatGeneral(19.9, kPoint), "19.9");
    // The sum is stored as 0.30000000000000004; the text must not show that tail.
    EXPECT_EQ(formatGeneral(0.1 + 0.2, kPoint), "0.3");
    EXPECT_EQ(formatGeneral(-0.0, kPoint), "0");
    EXPECT_EQ(formatGeneral(1e20, kPoint), "1E+20");
}

TEST(Rounding, HalvesToEvenAndInt) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(3.8), 4);
    // Int rounds down, not toward zero.
    EXPECT_EQ(Int(-0.5), -1);
    // 3.59999999 × 10^4 + 0.5 = 36000.4999, whose floor 36000 gives 3.6.
    EXPECT_DOUBLE_EQ(roundK(3.59999999, 4), 3.6);
    // Values outside 16 bits stop at the nearest end instead of wrapping round.
    EXPECT_EQ(toInt16HalfEven(1e9), 32767);
    EXPECT_EQ(toInt16HalfEven(-1e9), -32768);
}

// The window runs in the user's locale, and Qt hands it to the C library: a
// Brazilian LC_NUMERIC must not change how boxes are read or numbers written.
TEST(Numbers, IndependentOfTheCLibraryLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string it returned.
    const std::string saved = previous ? previous : "C";
    bool found = false;
    // A name that is not installed returns null and changes nothing, so the loop ends with the
    // first usable locale in force.
    for (const char* name : {"pt_BR.UTF-8", "pt_BR.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            found = true;
            break;
        }
    if (!found) GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_DOUBLE_EQ(readNumber("1.15"), 1.15);
    EXPECT_EQ(formatGeneral(18.5, kPoint), "18.5");
    EXPECT_EQ(formatGeneral(18.5, kComma), "18,5");
    EXPECT_EQ(formatFixed(6.5699, 2, kComma), "6,57");
    EXPECT_EQ(formatFixed(4.125, 5, kPoint), "4.12500");
    // The locale belongs to the whole process, so later tests would inherit it if it were not put
    // back.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ReadNumber, OutOfRangeEnds) {
    EXPECT_EQ(readNumber("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_TRUE(std::isinf(readNumber("-" + std::string(400, '9'))));
    // isinf accepts both signs, so the sign needs its own check.
    EXPECT_LT(readNumber("-" + std::string(400, '9')), 0);
    EXPECT_EQ(readNumber("+2.5"), 2.5);
    EXPECT_EQ(readNumber("-.5"), -0.5);
}

TEST(ReadExactNumber, TheWholeTextOrNothing) {
    struct Case {
        const char* text;
        // Keeps a text that is no number apart from a typed 0.
        std::optional<double> value;
    };
    const Case cases[] = {
        {"290", 290},
        {" 290.5 ", 290.5},
        {"-500", -500},
        {"+4", 4},
        {".5", 0.5},
        {"7.", 7},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"22,5", std::nullopt},
        {"12a", std::nullopt},
        {"1.2.3", std::nullopt},
        {"12e3", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(readExactNumber(c.text), c.value) << '"' << c.text << '"';
}

// Rounding at k decimals is floor(10^k x + 0.5) / 10^k for every k a rule may
// ask, with 10^k as the C library's power gives it.
TEST(Numbers, RoundingAtKDecimalsForEveryK) {
    const double values[] = {3.59999999,        0.05, 2.675, -1.23456789, 123456.789, 1e-7,
                             10.000000000000002};
    // Negative k rounds left of the point: at -2, 123456.789 becomes 123500. Above 22 a double no
    // longer holds 10^k exactly, so the power itself must match too.
    for (int k = -3; k <= 25; ++k)
        for (double x : values) {
            const double p = std::pow(10.0, k);
            EXPECT_EQ(roundK(x, k), std::floor(p * x + 0.5) / p) << x << " at " << k;
        }
}
