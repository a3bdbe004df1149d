// The number conversions of the WebAssembly build (state/FloatChars) agree
// with the standard library's <charconv> of this build: the same accepted
// texts, the same end of the number, the same range errors, the same bits;
// the same texts written. Run over edge cases, over every line of the fuzz
// seeds and of the recorded corpus, and over random doubles.
#include "model/FloatChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// One text read both ways from its first character: the result, where it
// stopped and the bits of the value (a sentinel shows an untouched value).
void expectSameParse(const std::string& text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    constexpr double kSentinel = -12345.678;
    double expected = kSentinel, actual = kSentinel;
    const auto e = std::from_chars(first, last, expected);
    const auto a = float_chars::parseDouble(first, last, actual);
    ASSERT_EQ(int(a.ec), int(e.ec)) << '"' << text << '"';
    ASSERT_EQ(a.ptr - first, e.ptr - first) << '"' << text << '"';
    if (std::isnan(expected)) {
        ASSERT_TRUE(std::isnan(actual)) << '"' << text << '"';
        ASSERT_EQ(std::signbit(actual), std::signbit(expected)) << '"' << text << '"';
    } else {
        ASSERT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
            << '"' << text << '"';
    }
}

std::string standardText(double v, std::chars_format f, int precision) {
    char buf[512];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, f, precision);
    return std::string(buf, r.ptr);
}

void expectSameTexts(double v) {
    ASSERT_EQ(float_chars::toGeneral(v, 15), standardText(v, std::chars_format::general, 15)) << v;
    ASSERT_EQ(float_chars::toScientific(v, 14), standardText(v, std::chars_format::scientific, 14))
        << v;
    ASSERT_EQ(float_chars::toFixed(v, 6), standardText(v, std::chars_format::fixed, 6)) << v;
    // The shortest digits, as the shortest scientific form of to_chars holds them.
    char buf[64];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    const std::string s(buf, r.ptr);
    const std::size_t e = s.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') digits += s[i];
    const float_chars::ShortestDigits d = float_chars::shortestDigits(v);
    ASSERT_EQ(d.digits, digits) << s;
    ASSERT_EQ(d.decimalExponent, std::stoi(s.substr(e + 1)) + 1) << s;
}

std::vector<std::string> linesOfFolder(const fs::path& folder, const std::string& extension) {
    std::vector<std::string> lines;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != extension) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string line;
        while (std::getline(in, line)) lines.push_back(line);
    }
    return lines;
}
} // namespace

TEST(FloatChars, ReadsEdgeTextsAsFromChars) {
    const std::string nines(800, '9');
    const std::string tinyFraction = "0." + std::string(330, '0') + "1";
    const char* const texts[] = {
        "",
        "-",
        ".",
        "-.",
        "5.",
        ".5",
        "-.5",
        "-0",
        "0",
        "00012.500",
        "1e5",
        "1e",
        "1e+",
        "1e-",
        "1E-3x",
        "2.e3",
        "1.5e+07",
        "7e0007",
        "inf",
        "-Infinity",
        "INFINITE",
        "nan",
        "-nan",
        "nan(abc_1)",
        "nan(",
        "nan(a b)",
        "+1",
        " 1",
        "0x1p3",
        "1e-310",
        "4.9e-324",
        "2e-324",
        "3e-324",
        "1e-400",
        "1e309",
        "-1e309",
        "1.7976931348623157e308",
        "1.7976931348623158e308",
        "1.797693134862315807e308",
        "1.797693134862315808e308",
        "2.2250738585072011e-308",
        "123456789012345678901234567890",
        "0.1",
        "0.30000000000000004",
        "1e99999999999999999999",
        "1e-99999999999999999999",
        "0e99999999999999999999",
        "9007199254740993",
        "1..2",
        "1.2.3",
        "e5",
        "-e5",
        "12a",
    };
    for (const char* t : texts) expectSameParse(t);
    expectSameParse(nines);
    expectSameParse("0." + nines);
    expectSameParse(tinyFraction);
    expectSameParse("1" + std::string(309, '0'));
    expectSameParse("1" + std::string(308, '0'));
}

// Every line of the fuzz seeds and of the recorded corpus, read from each of
// its characters, as the readers of the input boxes meet them.
TEST(FloatChars, ReadsEveryCorpusLineAsFromChars) {
    const fs::path data(ZUREVA_TEST_DATA);
    std::vector<std::string> lines = linesOfFolder(data / "corpus", ".txt");
    const std::vector<std::string> fuzz =
        linesOfFolder(data / ".." / ".." / "fuzz" / "corpus", ".txt");
    lines.insert(lines.end(), fuzz.begin(), fuzz.end());
    ASSERT_GT(lines.size(), 1000u);
    for (const std::string& line : lines)
        for (std::size_t i = 0; i < line.size(); ++i) expectSameParse(line.substr(i));
}

// The numbers of the recorded answers, read and written again.
TEST(FloatChars, ReadsAndWritesTheRecordedNumbersAsCharconv) {
    const fs::path data(ZUREVA_TEST_DATA);
    int numbers = 0;
    for (const std::string& line : linesOfFolder(data / "corpus", ".out")) {
        std::istringstream words(line);
        std::string w;
        while (words >> w) {
            while (!w.empty() && (w.back() == ',' || w.back() == '"')) w.pop_back();
            if (w.empty() || !(std::isdigit(static_cast<unsigned char>(w[0])) || w[0] == '-'))
                continue;
            expectSameParse(w);
            double v = 0;
            if (std::from_chars(w.data(), w.data() + w.size(), v).ec == std::errc()) {
                expectSameTexts(v);
                ++numbers;
            }
        }
    }
    EXPECT_GT(numbers, 10000);
}

TEST(FloatChars, WritesRandomDoublesAsToChars) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> plain(-1e6, 1e6);
    const double edges[] = {0.0,     -0.0,   0.5,    2.5,     0.125,  1e-7,  5e-324,
                            1e300,   1e22,   1e23,   9.5,     0.05,   1e15,  123456.0005,
                            2.675,   1.0005, 99.995, 5e-7,    4.9e-7, -5e-7, 0.0000005,
                            1e-5,    1e16,   1.5e19, 2100000, 100000, 1e-4,  0.30000000000000004,
                            1.0 / 3, 2.0 / 3};
    for (double v : edges) expectSameTexts(v);
    // The range written from an exact product by a power of ten, its ends
    // and its halves.
    const double products[] = {1e-6,
                               1e17,
                               9.999999999999999e16,
                               1e16,
                               9007199254740993.0,
                               1e-6 * 1.0000000000000002,
                               0.000125,
                               12345678901234567.0,
                               4503599627370496.5,
                               99999999999999.5,
                               0.1 * 3,
                               123456.789e-3};
    for (double v : products) expectSameTexts(v);
    std::uniform_real_distribution<double> decades(-6.5, 17.5);
    for (int i = 0; i < 50000; ++i) {
        const double v = std::pow(10.0, decades(random));
        expectSameTexts(v);
        expectSameTexts(std::nextafter(v, 0.0));
        expectSameTexts(std::round(v * 8) / 8);
    }
    for (int i = 0; i < 20000; ++i) {
        const double bits = std::bit_cast<double>(random());
        if (std::isfinite(bits)) expectSameTexts(bits);
        const double v = plain(random);
        expectSameTexts(v);
        // Values with few decimals, as typed and computed in the run.
        expectSameTexts(std::round(v * 1000) / 1000);
        expectSameParse(standardText(v, std::chars_format::general, 17));
    }
}

// Under a locale whose decimal point is a comma, as the window runs in
// Brazil, the texts still use and read ".".
TEST(FloatChars, KeepsThePointUnderACommaLocale) {
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::string general = float_chars::toGeneral(1234.5, 15);
    const std::string scientific = float_chars::toScientific(0.25, 3);
    const std::string fixed = float_chars::toFixed(-2.5, 2);
    double v = 0;
    const std::string text = "12.75";
    const auto r = float_chars::parseDouble(text.data(), text.data() + text.size(), v);
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(general, "1234.5");
    EXPECT_EQ(scientific, "2.500e-01");
    EXPECT_EQ(fixed, "-2.50");
    EXPECT_EQ(r.ptr, text.data() + text.size());
    EXPECT_EQ(v, 12.75);
}
