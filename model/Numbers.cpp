#include "model/Numbers.h"

#include "model/FloatChars.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>

double readNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string buf;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) buf += text[i++];
    bool point = false, digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            buf += c;
            digits = true;
        } else if (c == '.' && !point) {
            buf += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    // Read with "." whatever the C library's locale (a window in a Brazilian
    // locale sets it to ","); an overflow is infinity, as strtod gives.
    double v = 0;
    const char* first = buf.c_str() + (buf[0] == '+' ? 1 : 0);
    const auto [ptr, ec] = float_chars::parseDouble(first, buf.c_str() + buf.size(), v);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Too large, or too small for even a subnormal.
        const bool tiny = buf.find_first_of("123456789") == std::string::npos ||
                          buf.find('.') < buf.find_first_of("123456789");
        const bool negative = buf[0] == '-';
        v = tiny ? 0.0 : (negative ? -HUGE_VAL : HUGE_VAL);
    }
    return v == 0.0 ? 0.0 : v; // no negative zero
}

std::optional<double> readExactNumber(std::string_view text) {
    std::size_t first = 0, last = text.size();
    while (first < last && (text[first] == ' ' || text[first] == '\t')) ++first;
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t')) --last;
    std::size_t i = first;
    if (i < last && (text[i] == '+' || text[i] == '-')) ++i;
    bool point = false, digits = false;
    for (; i < last; ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits) return std::nullopt;
    return readNumber(text.substr(first, last - first));
}

static std::string withSeparator(std::string s, NumberStyle style) {
    if (style.decimal != '.')
        for (auto& c : s)
            if (c == '.') c = style.decimal;
    return s;
}

std::string formatGeneral(double value, NumberStyle style) {
    if (value == 0.0) return "0";
    std::string s = float_chars::toGeneral(value, 15);
    // The exponent form reads as the engineer writes it: 1E+20, 1E-07.
    const auto e = s.find('e');
    if (e != std::string::npos) s[e] = 'E';
    return withSeparator(s, style);
}

DecimalDigits decimalDigits15(double value) {
    const std::string s = float_chars::toScientific(std::fabs(value), 14);
    // s: d.dddddddddddddde±XX, with "." whatever the C library's locale
    DecimalDigits d;
    d.digits += s[0];
    d.digits.append(s, 2, 14);
    d.exponent = std::atoi(s.c_str() + 17);
    return d;
}

char DecimalDigits::at(int weight) const {
    const int k = exponent - weight;
    return k >= 0 && k < static_cast<int>(digits.size()) ? digits[k] : '0';
}

std::string formatFixed(double value, int decimals, NumberStyle style) {
    if (!std::isfinite(value)) return withSeparator(std::to_string(value), style);
    // Decimal digits of the value to 15 significant figures, then half away
    // from zero on those digits: no binary artefact decides a last digit.
    const DecimalDigits dd = decimalDigits15(value);
    const std::string& mant = dd.digits;
    const int exp10 = dd.exponent;
    // Digit k of mant has weight 10^(exp10 - k). Keep weights down to 10^-decimals.
    const int keep = exp10 + decimals + 1; // number of mantissa digits kept
    std::string digits;                    // integer of value * 10^decimals
    if (keep <= 0) {
        digits = (keep == 0 && mant[0] >= '5') ? "1" : "0";
    } else {
        if (keep <= static_cast<int>(mant.size())) {
            digits = mant.substr(0, keep);
            const bool up = keep < static_cast<int>(mant.size()) && mant[keep] >= '5';
            if (up) {
                int j = static_cast<int>(digits.size()) - 1;
                while (j >= 0 && digits[j] == '9') digits[j--] = '0';
                if (j < 0)
                    digits.insert(digits.begin(), '1');
                else
                    ++digits[j];
            }
        } else {
            digits = mant + std::string(keep - mant.size(), '0');
        }
    }
    while (static_cast<int>(digits.size()) < decimals + 1) digits.insert(digits.begin(), '0');
    std::string intPart = digits.substr(0, digits.size() - decimals);
    std::string frac = digits.substr(digits.size() - decimals);
    std::size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
    const bool zero = intPart == "0" && frac.find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !zero) ? "-" : "";
    out += intPart;
    if (decimals > 0) {
        out += style.decimal;
        out += frac;
    }
    return out;
}

double Int(double x) {
    return std::floor(x);
}

double roundK(double x, int k) {
    // The rules round at a few decimals many times per candidate of a search:
    // the powers of ten that a double holds exactly (up to 10^22) come from a
    // table, the same values std::pow gives.
    static constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double p =
        k >= 0 && k < int(std::size(kExactPowers)) ? kExactPowers[k] : std::pow(10.0, k);
    return std::floor(p * x + 0.5) / p;
}

double roundHalfEven(double x) {
    return std::nearbyint(x);
}

int16_t toInt16HalfEven(double x) {
    if (std::isnan(x)) return 0;
    const double r = std::nearbyint(x);
    if (r > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (r < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(r);
}
