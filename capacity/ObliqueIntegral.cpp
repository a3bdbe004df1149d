// Resultants of a strain field with an inclined neutral axis: the concrete of
// the rotated rectangle slice by slice, the bars one by one.
#include "capacity/ObliqueIntegral.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace capacity::detail {

ObliqueIntegral::ObliqueIntegral(const CapacitySection& s)
    : halfB_(s.b_cm / 2), halfH_(s.h_cm / 2), barX_(s.b_cm / 2 - s.dPrime_cm),
      barY_(s.h_cm / 2 - s.dPrime_cm), layers_(s.layers), barsOnBase_(int(s.barsOnBase)),
      sigmaCd_(s.sigmaCd_kgfcm2), barArea_(s.barArea_cm2),
      steel_(s.law, s.fyd_kgfcm2, s.es_kgfcm2) {}

DirectionDepths ObliqueIntegral::depths(CompressionDirection d) const {
    const double c = std::fabs(d.cos), s = std::fabs(d.sin);
    const double reach = halfB_ * c + halfH_ * s;
    return {2 * reach, reach + std::fabs(barX_) * c + std::fabs(barY_) * s};
}

BiaxialResultant ObliqueIntegral::operator()(CompressionDirection d, double top,
                                             double slope) const {
    BiaxialResultant r;
    addConcrete(d, top, slope, r);
    addBars(d, top, slope, r);
    return r;
}

namespace {

// The chord of the rectangle |x| <= hb, |y| <= hh on the line t = x c + y s,
// as the interval of q = -x s + y c it covers (empty when lo >= hi).
struct Chord {
    double lo, hi;
};

Chord chordAt(double t, double c, double s, double hb, double hh) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    Chord k{-kInf, kInf};
    // x = t c - q s within [-hb, hb]; with s = 0 the line is x = t c, inside.
    if (s != 0) {
        const double a = (t * c - hb) / s, b = (t * c + hb) / s;
        k.lo = std::max(k.lo, std::min(a, b));
        k.hi = std::min(k.hi, std::max(a, b));
    }
    // y = t s + q c within [-hh, hh].
    if (c != 0) {
        const double a = (-hh - t * s) / c, b = (hh - t * s) / c;
        k.lo = std::max(k.lo, std::min(a, b));
        k.hi = std::min(k.hi, std::max(a, b));
    }
    return k;
}

} // namespace

void ObliqueIntegral::addConcrete(CompressionDirection d, double top, double slope,
                                  BiaxialResultant& r) const {
    const double c = d.cos, s = d.sin;
    const double reach = halfB_ * std::fabs(c) + halfH_ * std::fabs(s);
    const double depth = 2 * reach;

    // Cuts across the depth: the two inner corners (the chord width changes
    // its slope there) and the strains 0 and 2 per mille (the concrete law
    // changes there). Between two cuts the width, the chord's centre and the
    // stress are polynomials of degree 1, 1 and 2 in the depth: the moments
    // are of degree 4, which three Gauss points integrate exactly.
    double cuts[6];
    int nCuts = 0;
    cuts[nCuts++] = 0;
    const auto cutAt = [&](double z) {
        if (z > 0 && z < depth) cuts[nCuts++] = z;
    };
    cutAt(2 * halfB_ * std::fabs(c));
    cutAt(2 * halfH_ * std::fabs(s));
    if (slope != 0) {
        cutAt(top / slope);
        cutAt((top - 2) / slope);
    }
    // At most four inner cuts: in order by insertion.
    for (int i = 2; i < nCuts; ++i)
        for (int j = i; j > 1 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);
    cuts[nCuts++] = depth;

    constexpr double kPoint = 0.77459666924148337704; // sqrt(3/5)
    constexpr double kNode[3] = {-kPoint, 0, kPoint};
    constexpr double kWeight[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
    double n = 0, mh = 0, mb = 0;
    for (int k = 0; k + 1 < nCuts; ++k) {
        const double z0 = cuts[k], z1 = cuts[k + 1];
        if (!(z1 > z0)) continue;
        const double mid = (z0 + z1) / 2, halfLength = (z1 - z0) / 2;
        const double strainMid = top - slope * mid;
        if (strainMid <= 0) continue;
        for (int g = 0; g < 3; ++g) {
            const double z = mid + kNode[g] * halfLength;
            const double t = reach - z;
            const Chord chord = chordAt(t, c, s, halfB_, halfH_);
            const double width = chord.hi - chord.lo;
            if (!(width > 0)) continue;
            const double q = (chord.lo + chord.hi) / 2;
            const double stress =
                strainMid >= 2 ? sigmaCd_ : concreteStress(sigmaCd_, top - slope * z);
            const double f = stress * width * kWeight[g] * halfLength;
            n += f;
            mh += f * (t * s + q * c);
            mb += f * (t * c - q * s);
        }
    }
    r.n_kgf += n;
    r.mh_kgfcm += mh;
    r.mb_kgfcm += mb;
}

void ObliqueIntegral::addBars(CompressionDirection d, double top, double slope,
                              BiaxialResultant& r) const {
    const double c = d.cos, s = d.sin;
    const double reach = halfB_ * std::fabs(c) + halfH_ * std::fabs(s);
    double n = 0, mh = 0, mb = 0;
    const auto bar = [&](double x, double y) {
        const double f = steel_.stress(top - slope * (reach - (x * c + y * s)));
        n += f;
        mh += f * y;
        mb += f * x;
    };
    // Positions written as whole-number fractions of the half spreads, so
    // that the bars of each pair sit exactly opposite each other.
    const int lastLayer = layers_ - 1, lastOnBase = barsOnBase_ - 1;
    for (int i = 0; i < layers_; ++i) {
        const double y = barY_ * double(2 * i - lastLayer) / lastLayer;
        if (i == 0 || i == lastLayer) {
            for (int j = 0; j < barsOnBase_; ++j)
                bar(barX_ * double(2 * j - lastOnBase) / lastOnBase, y);
        } else {
            bar(-barX_, y);
            bar(barX_, y);
        }
    }
    r.n_kgf += barArea_ * n;
    r.mh_kgfcm += barArea_ * mh;
    r.mb_kgfcm += barArea_ * mb;
}

} // namespace capacity::detail
