#include "drawing/ScaleText.h"

#include "state/Numbers.h"

#include <cmath>
#include <cstdio>

std::string scaleText(double scale) {
    // An automatic scale is a quotient of frame and section sizes; a section
    // without extent would give no number, and 0 is what reads back from it.
    if (!std::isfinite(scale)) return "0.0";
    // The decimals are cut from the magnitude, so a negative scale reads back
    // as itself ("-1.500", not the "-2.500" that Int would give).
    const bool negative = scale < 0;
    const double m = std::fabs(scale);
    const double whole = Int(m);
    const double thousandths = Int((m - whole) * 1000);
    char buf[400];
    if (thousandths == 0)
        std::snprintf(buf, sizeof buf, "%s%.0f.0", negative ? "-" : "", whole);
    else
        std::snprintf(buf, sizeof buf, "%s%.0f.%03.0f", negative ? "-" : "", whole, thousandths);
    return buf;
}
