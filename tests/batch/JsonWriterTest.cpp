// The report's JSON writer (app/batch/Json.h, no Qt) writes the bytes that
// QJsonDocument writes for the same values: numbers, texts, key order,
// nesting and indentation. The recorded corpus proves it on the real
// reports; these cases reach the corners the reports seldom meet.
#include "app/batch/Json.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {
// QJsonDocument holds an array or an object at its top, not a bare number, so the value travels in
// an array of one and the text includes the brackets.
std::string qtCompact(double v) {
    return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString();
}

// Compares two texts, the number within JSON and the number alone, because they can differ: an
// infinity is null in JSON and inf by itself. An ASSERT leaves only this helper, so the caller's
// loop goes on to the next value.
void expectSameNumber(double v) {
    ASSERT_EQ(jsonCompact(JsonArray{v}), qtCompact(v)) << v;
    ASSERT_EQ(shortestNumberText(v),
              QByteArray::number(v, 'g', QLocale::FloatingPointShortest).toStdString())
        << v;
}
} // namespace

TEST(JsonWriter, WritesNumbersAsQt) {
    // Up to 2^53 a double holds each whole number exactly; above it the next one is 2^53 + 2,
    // hence the steps of 2 in the list. The list also has both zeros, values around the change to
    // exponent form, 2^63, which is one past the largest 64-bit integer, the smallest subnormal
    // 5e-324, and sums that need 17 digits.
    const double big = 9007199254740992.0; // 2^53
    const double edges[] = {0.0,
                            -0.0,
                            1e-4,
                            0.001,
                            2.5e-5,
                            0.00025,
                            100000,
                            1e15,
                            1e16,
                            big,
                            -big,
                            big + 2,
                            -big - 2,
                            1.5e19,
                            9223372036854775808.0,
                            -9223372036854775808.0,
                            1e20,
                            1e300,
                            5e-324,
                            0.1 + 0.2,
                            52.800000000000004,
                            12345678.9,
                            2100000,
                            -2100000.5,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::nan("")};
    for (double v : edges) expectSameNumber(v);
    // The fixed seed makes the generator give the same sequence on each run, so a failing value
    // comes back.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> plain(-1e6, 1e6);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        // Random bits taken as a double reach the whole range of exponents, which an even spread
        // between two limits would hardly touch.
        const double bits = std::bit_cast<double>(random());
        expectSameNumber(bits);
        const double v = plain(random);
        expectSameNumber(v);
        // Two decimals, as in 1234.56, then whole numbers scaled by 10^-30 to 10^30, which cross
        // between plain and exponent notation.
        expectSameNumber(std::round(v * 100) / 100);
        expectSameNumber(std::round(v) * std::pow(10.0, exponent(random)));
    }
}

TEST(JsonWriter, WritesIntegersTextsAndNullsAsQt) {
    // Holds the same values as the Qt list below, in the same order. The texts cover quotes,
    // backslash and slash, control characters with and without a short escape, and characters
    // beyond ASCII, ending with the line separator U+2028.
    JsonArray mine{0,
                   -5,
                   std::numeric_limits<int>::max(),
                   std::numeric_limits<long long>::min(),
                   true,
                   false,
                   JsonValue(),
                   "",
                   "a\"b\\c/d",
                   "\b\f\n\r\t\x01\x1f\x7f",
                   "Aço CA-50A — ½ ç ã € \xe2\x80\xa8"};
    QJsonArray qt{0,
                  -5,
                  std::numeric_limits<int>::max(),
                  qint64(std::numeric_limits<long long>::min()),
                  true,
                  false,
                  QJsonValue(),
                  "",
                  "a\"b\\c/d",
                  "\b\f\n\r\t\x01\x1f\x7f",
                  QString::fromUtf8("Aço CA-50A — ½ ç ã € \xe2\x80\xa8")};
    EXPECT_EQ(jsonCompact(mine), QJsonDocument(qt).toJson(QJsonDocument::Compact).toStdString());
}

// Keys sorted whatever the order they were set in, a key set twice keeps
// its place with the last value, empty containers and nesting indented.
TEST(JsonWriter, WritesTheIndentedDocumentAsQt) {
    JsonObject mine;
    QJsonObject qt;
    // "passes" comes twice, at positions 0 and 6, so 3.0 must replace 0.0. The sorting is by
    // character: Text10 goes before Text3, Zone before zone.
    const char* const keys[] = {"passes", "Text9",  "Text10", "boxes", "a_b",
                                "a",      "passes", "zone",   "Text3", "Zone"};
    int n = 0;
    for (const char* k : keys) {
        mine[k] = n * 0.5;
        qt[k] = n * 0.5;
        ++n;
    }
    // Puts an empty array inside an array, an empty object and a null one level down, where
    // indentation and line breaks are easiest to get wrong.
    JsonObject inner;
    QJsonObject qtInner;
    inner["curve"] = JsonArray{JsonArray{1.5, -2}, JsonArray{}};
    qtInner["curve"] = QJsonArray{QJsonArray{1.5, -2}, QJsonArray{}};
    inner["empty"] = JsonObject();
    qtInner["empty"] = QJsonObject();
    inner["notice"] = JsonValue(JsonValue::Null);
    qtInner["notice"] = QJsonValue(QJsonValue::Null);
    mine["check"] = inner;
    qt["check"] = qtInner;
    mine["messages"] = JsonArray{};
    qt["messages"] = QJsonArray{};
    EXPECT_EQ(jsonIndented(mine), QJsonDocument(qt).toJson(QJsonDocument::Indented).toStdString());
    // An empty document is a case of its own, with no member to indent.
    EXPECT_EQ(jsonIndented(JsonObject()),
              QJsonDocument(QJsonObject()).toJson(QJsonDocument::Indented).toStdString());
}
