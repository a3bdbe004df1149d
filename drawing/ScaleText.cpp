#include "drawing/ScaleText.h"

#include "model/Numbers.h"

#include <cmath>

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
    const DecimalDigits d = decimalDigits15(scale);
    auto digit = [&](int weight) { return d.at(weight); };
    std::string whole;
    for (int w = d.exponent; w >= 0; --w) whole += digit(w);
    if (whole.empty()) whole.push_back('0');
    const std::string thousandths{digit(-1), digit(-2), digit(-3)};

    std::string out = negative ? "-" : "";
    out += whole;
    out += '.';
    out += thousandths == "000" ? "0" : thousandths;
    return out;
}
