#include "state/FloatChars.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace float_chars {
namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// True when [p, last) starts with the lower-case word, in any case.
bool startsWith(const char* p, const char* last, const char* word) {
    for (; *word; ++word, ++p)
        if (p == last || lower(*p) != *word) return false;
    return true;
}

// Beyond these decimal exponents of the leading digit every double is
// infinite or zero; closer in, strtod decides.
constexpr long long kOverflowExponent = 400;
constexpr long long kUnderflowExponent = -400;
// An exponent this large is only counted up to here: any larger reads the same.
constexpr long long kExponentClamp = 100000000;

// "inf", "infinity", "nan", "nan(n-char-sequence)" after the sign.
bool parseSpecial(const char* p, const char* last, bool negative, double& value, const char*& end) {
    if (startsWith(p, last, "inf")) {
        end = startsWith(p, last, "infinity") ? p + 8 : p + 3;
        value = negative ? -HUGE_VAL : HUGE_VAL;
        return true;
    }
    if (startsWith(p, last, "nan")) {
        end = p + 3;
        if (end != last && *end == '(') {
            const char* q = end + 1;
            while (q != last &&
                   (isDigit(*q) || (lower(*q) >= 'a' && lower(*q) <= 'z') || *q == '_'))
                ++q;
            if (q != last && *q == ')') end = q + 1;
        }
        value = negative ? -std::nan("") : std::nan("");
        return true;
    }
    return false;
}

// The C library's text of the value with "." as the decimal point whatever
// its locale: after the sign and the leading digits, any other run of
// characters before the next digit or the exponent is the locale's point.
std::string printed(const char* format, int precision, double value) {
    const int n = std::snprintf(nullptr, 0, format, precision, value);
    if (n <= 0) return {};
    std::string raw(std::size_t(n) + 1, '\0');
    std::snprintf(raw.data(), raw.size(), format, precision, value);
    raw.resize(std::size_t(n));
    std::string out;
    out.reserve(raw.size());
    std::size_t i = 0;
    if (i < raw.size() && raw[i] == '-') out += raw[i++];
    const std::size_t digitsStart = i;
    while (i < raw.size() && isDigit(raw[i])) out += raw[i++];
    if (i > digitsStart && i < raw.size() && raw[i] != 'e' && raw[i] != 'E') {
        while (i < raw.size() && !isDigit(raw[i]) && raw[i] != 'e' && raw[i] != 'E') ++i;
        out += '.';
    }
    out.append(raw, i, std::string::npos);
    return out;
}

// The significant digits of |value| rounded to `digits` figures and the
// decimal exponent of the first one (value ~ d.ddd x 10^exponent).
void roundedDigits(double value, int digits, std::string& out, int& exponent) {
    const std::string s = printed("%.*e", digits - 1, std::fabs(value));
    out.clear();
    std::size_t i = 0;
    for (; i < s.size() && s[i] != 'e'; ++i)
        if (isDigit(s[i])) out += s[i];
    exponent = i < s.size() ? std::atoi(s.c_str() + i + 1) : 0;
}

// strtod of "digits e exponent", a text with no decimal point, so no locale
// can read it differently.
double readBack(const std::string& digits, long long exponent) {
    const std::string text = digits + "e" + std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}
} // namespace

ParseResult parseDouble(const char* first, const char* last, double& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    const char* end = nullptr;
    double special = 0;
    if (parseSpecial(p, last, negative, special, end)) {
        value = special;
        return {end, std::errc()};
    }
    // The significant digits without leading zeros; the number is
    // significant x 10^exponent.
    std::string significant;
    long long exponent = 0;
    bool anyDigit = false;
    for (; p != last && isDigit(*p); ++p) {
        anyDigit = true;
        if (significant.empty() && *p == '0') continue;
        significant += *p;
    }
    if (p != last && *p == '.') {
        const char* q = p + 1;
        const bool fraction = q != last && isDigit(*q);
        if (anyDigit || fraction) {
            for (; q != last && isDigit(*q); ++q) {
                anyDigit = true;
                --exponent;
                if (significant.empty() && *q == '0') continue;
                significant += *q;
            }
            p = q;
        }
    }
    if (!anyDigit) return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool minus = false;
        if (q != last && (*q == '+' || *q == '-')) minus = *q++ == '-';
        if (q != last && isDigit(*q)) {
            long long e = 0;
            for (; q != last && isDigit(*q); ++q)
                if (e < kExponentClamp) e = e * 10 + (*q - '0');
            exponent += minus ? -e : e;
            p = q;
        }
    }
    std::size_t kept = significant.size();
    while (kept > 0 && significant[kept - 1] == '0') --kept;
    exponent += static_cast<long long>(significant.size() - kept);
    significant.resize(kept);
    if (significant.empty()) {
        value = negative ? -0.0 : 0.0;
        return {p, std::errc()};
    }
    const long long leading = exponent + static_cast<long long>(significant.size()) - 1;
    if (leading > kOverflowExponent || leading < kUnderflowExponent)
        return {p, std::errc::result_out_of_range};
    const double magnitude = readBack(significant, exponent);
    if (std::isinf(magnitude) || magnitude == 0) return {p, std::errc::result_out_of_range};
    value = negative ? -magnitude : magnitude;
    return {p, std::errc()};
}

std::string toGeneral(double value, int precision) {
    return printed("%.*g", precision, value);
}

std::string toScientific(double value, int precision) {
    return printed("%.*e", precision, value);
}

std::string toFixed(double value, int precision) {
    return printed("%.*f", precision, value);
}

ShortestDigits shortestDigits(double value) {
    if (value == 0 || !std::isfinite(value)) return {"0", 1};
    const double magnitude = std::fabs(value);
    ShortestDigits s;
    int exponent = 0;
    // Up to 15 figures a normal double has at most one decimal of each length
    // that reads back as itself, so the rounded 15 figures without their
    // trailing zeros are the shortest when they read back; then 16, then 17
    // (always). A subnormal holds fewer bits: every length is tried.
    const int fewest = magnitude < std::numeric_limits<double>::min() ? 1 : 15;
    for (int figures = fewest; figures <= 17; ++figures) {
        roundedDigits(magnitude, figures, s.digits, exponent);
        if (figures == 17 || readBack(s.digits, exponent - (figures - 1)) == magnitude) break;
    }
    std::size_t kept = s.digits.size();
    while (kept > 1 && s.digits[kept - 1] == '0') --kept;
    s.digits.resize(kept);
    s.decimalExponent = exponent + 1;
    return s;
}

} // namespace float_chars
