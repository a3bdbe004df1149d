#include "model/DPrimeEstimate.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr double kStirrupMm[4] = {5, 6.3, 8, 10};
constexpr double kBarMm[8] = {10, 12.5, 16, 20, 22.5, 25, 32, 40};
} // namespace

double dPrimeStirrupMm(const std::string& label) {
    for (int i = 0; i < 4; ++i)
        if (label == kDPrimeStirrupLabels[i]) return kStirrupMm[i];
    return 0;
}

double dPrimeBarMm(const std::string& label) {
    for (int i = 0; i < 8; ++i)
        if (label == kDPrimeBarLabels[i]) return kBarMm[i];
    return 0;
}

void estimateDPrime(DesignState& s, DPrimeForm& f, NumberStyle num) {
    const double cover_mm = readNumber(f.cover);
    s.DPrimeEstimate = cover_mm + dPrimeStirrupMm(f.stirrup) + dPrimeBarMm(f.bar) / 2;
    f.estimate = formatGeneral(s.DPrimeEstimate, num);
}

std::string dPrimeText(double cm) {
    // Int rounds down, so a negative value (a negative cover typed in the
    // dialog) would pair -1 with the fraction of -0.3 and read back as -1.7:
    // the sign goes in front of the magnitude.
    if (cm < 0) return "-" + dPrimeText(-cm);
    double whole = Int(cm);
    double fraction = Int(((cm - whole) * 1000000 * 10000 + 0.5) / 10000);
    // Within half a unit of the tenth decimal below the next whole number the
    // fraction rounds to 1000000; it belongs to the integer part, or the box
    // would read back a tenth of the value.
    if (fraction >= 1000000) {
        whole += 1;
        fraction = 0;
    }
    char buf[64];
    if (fraction == 0)
        std::snprintf(buf, sizeof buf, "%.0f.0", whole);
    else
        std::snprintf(buf, sizeof buf, "%.0f.%06.0f", whole, fraction);
    return buf;
}

void acceptDPrimeEstimate(DesignState& s, FormState& main) {
    s.DPrimeEstimate = s.DPrimeEstimate / 10;
    main.dPrime.text = dPrimeText(s.DPrimeEstimate);
}
