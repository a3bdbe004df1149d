#include "drawing/ScaleText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string scaleText(double scale) {
    // An automatic scale is a quotient of frame and section sizes; a section
    // without extent would give no number, and 0 is what reads back from it.
    if (!std::isfinite(scale)) return "0.0";
    // The decimals are cut from the magnitude, so a negative scale reads back
    // as itself ("-1.500", not the "-2.500" that Int would give).
    const bool negative = scale < 0;
    // Cut on the value's 15-digit decimal form, as every shown number is
    // formed: 5840 / 50 is stored just below 116.8 and must show 116.800,
    // not a 116.799 that no engineer computed.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(scale));
    // buf: d.dddddddddddddde±XX; digit k of the mantissa weighs 10^(e - k).
    std::string mant;
    mant += buf[0];
    mant.append(buf + 2, buf + 16);
    const int e = std::atoi(buf + 17);
    auto digit = [&](int weight) { // digit of 10^weight, '0' beyond the 15
        const int k = e - weight;
        return k >= 0 && k < static_cast<int>(mant.size()) ? mant[k] : '0';
    };
    std::string whole;
    for (int w = e; w >= 0; --w) whole += digit(w);
    if (whole.empty()) whole = "0";
    const std::string thousandths{digit(-1), digit(-2), digit(-3)};

    std::string out = negative ? "-" : "";
    out += whole;
    out += '.';
    out += thousandths == "000" ? "0" : thousandths;
    return out;
}
