#include "model/FloatChars.h"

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

namespace {
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr long long kTwoTo53 = 9007199254740992LL;

// v x 10^k, exact, as the integer below it and whether the rest is zero,
// below or above a half: for v from 1e-6 to 1e17, where a power of ten
// that a double holds exactly brings v x 10^k into [1e16, 1e17). The
// product of two doubles is hi + lo exactly (lo by a fused multiply-add).
struct ScaledExactly {
    int k = 0;
    long long below = 0; // floor(v x 10^k)
    double hi = 0, lo = 0;
    bool restIsZero() const { return lo == std::floor(lo); }
    int restAgainstHalf() const { // -1, 0, +1: the rest below, at or above 0.5
        const double half = std::floor(lo) + 0.5;
        return lo < half ? -1 : lo > half ? 1 : 0;
    }
};

bool scaleExactly(double v, ScaledExactly& x) {
    if (!(v >= 1e-6 && v < 1e17)) return false;
    int e2 = 0;
    std::frexp(v, &e2);
    int k = 16 - int(std::floor((e2 - 1) * 0.30102999566398120));
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (k < 0 || k > 22) return false;
        const double p = kExactPowersOfTen[k];
        const double hi = v * p, lo = std::fma(v, p, -hi);
        if (hi < 1e16 || (hi == 1e16 && lo < 0)) {
            ++k;
            continue;
        }
        if (hi > 1e17 || (hi == 1e17 && lo >= 0)) {
            --k;
            continue;
        }
        x.k = k;
        x.hi = hi;
        x.lo = lo;
        x.below = static_cast<long long>(hi) + static_cast<long long>(std::floor(lo));
        return true;
    }
    return false;
}

// v x 10^k / divisor rounded to nearest, halves to even (divisor 1, 10 or 100).
long long roundedQuotient(const ScaledExactly& x, long long divisor) {
    const long long q = x.below / divisor, r = x.below % divisor;
    bool up;
    if (divisor == 1) {
        const int c = x.restAgainstHalf();
        up = c > 0 || (c == 0 && (q & 1));
    } else {
        const long long half = divisor / 2;
        up = r > half || (r == half && (!x.restIsZero() || (q & 1)));
    }
    return q + (up ? 1 : 0);
}

// The figures of a rounded quotient of `figures` digits (one more on a
// carry) and the decimal exponent of the first.
void figuresOf(long long n, int figures, int firstExponent, std::string& out, int& exponent) {
    char buf[24];
    int len = 0;
    for (long long m = n; m > 0; m /= 10) buf[len++] = char('0' + m % 10);
    out.assign(std::size_t(len), '0');
    for (int i = 0; i < len; ++i) out[std::size_t(i)] = buf[len - 1 - i];
    exponent = firstExponent;
    if (len > figures) { // 10^figures: the carry of a rounding up
        out.pop_back();
        ++exponent;
    }
}

// The correctly rounded double of n x 10^m when one operation gives it: n
// and 10^|m| exact doubles.
bool exactProduct(long long n, int m, double& out) {
    if (n > kTwoTo53 || m < -22 || m > 22) return false;
    out = m >= 0 ? double(n) * kExactPowersOfTen[m] : double(n) / kExactPowersOfTen[-m];
    return true;
}
} // namespace

ShortestDigits shortestDigits(double value) {
    if (value == 0 || !std::isfinite(value)) return {"0", 1};
    const double magnitude = std::fabs(value);
    ShortestDigits s;
    int exponent = 0;
    ScaledExactly x;
    if (magnitude < std::numeric_limits<double>::min()) {
        // A subnormal holds fewer bits: every length is tried.
        for (int figures = 1; figures <= 17; ++figures) {
            roundedDigits(magnitude, figures, s.digits, exponent);
            if (figures == 17 || readBack(s.digits, exponent - (figures - 1)) == magnitude) break;
        }
    } else if (scaleExactly(magnitude, x)) {
        // The same roundings to 15, 16 and 17 figures as below, on the
        // exact product: no text to print and, mostly, none to read back.
        const int first = 16 - x.k;
        for (int figures = 15; figures <= 17; ++figures) {
            const long long n = roundedQuotient(x, figures == 15 ? 100 : figures == 16 ? 10 : 1);
            figuresOf(n, figures, first, s.digits, exponent);
            if (figures == 17) break;
            const int m = exponent - (int(s.digits.size()) - 1);
            // The figures as a number: the quotient, or its tenth after a carry.
            const long long shown = int(s.digits.size()) == figures ? n : n / 10;
            double back = 0;
            if (!exactProduct(shown, m, back)) back = readBack(s.digits, m);
            if (back == magnitude) break;
        }
    } else {
        // Up to 15 figures a normal double has at most one decimal of each
        // length that reads back as itself, so the rounded 15 figures
        // without their trailing zeros are the shortest when they read back;
        // then 16, then 17 (always).
        for (int figures = 15; figures <= 17; ++figures) {
            roundedDigits(magnitude, figures, s.digits, exponent);
            if (figures == 17 || readBack(s.digits, exponent - (figures - 1)) == magnitude) break;
        }
    }
    std::size_t kept = s.digits.size();
    while (kept > 1 && s.digits[kept - 1] == '0') --kept;
    s.digits.resize(kept);
    s.decimalExponent = exponent + 1;
    return s;
}

} // namespace float_chars
