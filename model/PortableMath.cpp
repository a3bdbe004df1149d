#include "model/PortableMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// The correction below relies on each product and sum being rounded on its
// own: no fused multiply-add may be formed from them.
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif

namespace {
// Beyond these the squares could overflow, or lose bits below the normal
// range, and the operands are scaled by kScale first; below kNegligible
// times the larger one the smaller operand cannot change the root.
constexpr double kLarge = 0x1p+511;
constexpr double kTiny = 0x1p-459;
constexpr double kScale = 0x1p-600;
constexpr double kNegligible = 0x1p-54;

// ax >= ay > 0, neither extreme.
double correctedRoot(double ax, double ay) {
    double h = std::sqrt(ax * ax + ay * ay);
    double t1, t2;
    if (h <= 2 * ay) {
        const double delta = h - ay;
        t1 = ax * (2 * delta - ax);
        t2 = (delta - 2 * (ax - ay)) * delta;
    } else {
        const double delta = h - ax;
        t1 = 2 * delta * (ax - 2 * ay);
        t2 = (4 * delta - ay) * ay + delta * delta;
    }
    // t1 + t2 is h² − (ax² + ay²) to first order: one Newton step.
    h -= (t1 + t2) / (2 * h);
    return h;
}
} // namespace

double portableHypot(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        if (std::isinf(x) || std::isinf(y)) return HUGE_VAL;
        return x + y; // NaN
    }
    x = std::fabs(x);
    y = std::fabs(y);
    const double ax = std::max(x, y), ay = std::min(x, y);
    if (ax > kLarge) {
        if (ay <= ax * kNegligible) return ax + ay;
        return correctedRoot(ax * kScale, ay * kScale) / kScale;
    }
    if (ay < kTiny) {
        if (ax >= ay / kNegligible) return ax + ay;
        return correctedRoot(ax / kScale, ay / kScale) * kScale;
    }
    if (ay <= ax * kNegligible) return ax + ay;
    return correctedRoot(ax, ay);
}

namespace {
// A natural number in 32-bit limbs, least significant first: the few
// operations the comparison of a cube with a double needs.
using Natural = std::vector<std::uint32_t>;

Natural natural(std::uint64_t v) {
    return {static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32)};
}

Natural product(const Natural& a, const Natural& b) {
    Natural p(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const std::uint64_t t = std::uint64_t(a[i]) * b[j] + p[i + j] + carry;
            p[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        p[i + b.size()] = static_cast<std::uint32_t>(carry);
    }
    return p;
}

Natural shifted(const Natural& a, int bits) {
    Natural s(a.size() + std::size_t(bits / 32) + 1, 0);
    const int limbs = bits / 32, rest = bits % 32;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t v = std::uint64_t(a[i]) << rest;
        s[i + std::size_t(limbs)] |= static_cast<std::uint32_t>(v);
        s[i + std::size_t(limbs) + 1] |= static_cast<std::uint32_t>(v >> 32);
    }
    return s;
}

int compared(const Natural& a, const Natural& b) {
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = n; i-- > 0;) {
        const std::uint32_t x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

// v = significand · 2^exponent with an integer significand, exactly.
void split(double v, std::uint64_t& significand, int& exponent) {
    int e = 0;
    const double f = std::frexp(v, &e); // [0,5, 1)
    significand = static_cast<std::uint64_t>(std::ldexp(f, 53));
    exponent = e - 53;
}

// The sign of ((a + b) / 2)³ − x for positive a, b and x.
int midpointCubeAgainst(double a, double b, double x) {
    std::uint64_t ma = 0, mb = 0, mx = 0;
    int ea = 0, eb = 0, ex = 0;
    split(a, ma, ea);
    split(b, mb, eb);
    split(x, mx, ex);
    const int e = std::min(ea, eb);
    // Neighbours: their exponents differ by one at most, the sum fits.
    const std::uint64_t sum = (ma << (ea - e)) + (mb << (eb - e));
    const Natural s = natural(sum);
    const Natural cube = product(product(s, s), s); // · 2^(3(e − 1))
    const int shift = 3 * (e - 1) - ex;
    return shift >= 0 ? compared(shifted(cube, shift), natural(mx))
                      : compared(cube, shifted(natural(mx), -shift));
}
} // namespace

double portableCbrt(double x) {
    if (!std::isfinite(x) || x == 0) return x + x; // ±0, ±inf, NaN as they are
    if (x < 0) return -portableCbrt(-x);
    double y = std::cbrt(x);
    for (;;) {
        const double up = std::nextafter(y, HUGE_VAL);
        if (midpointCubeAgainst(y, up, x) < 0) {
            y = up;
            continue;
        }
        const double down = std::nextafter(y, 0.0);
        if (midpointCubeAgainst(down, y, x) > 0) {
            y = down;
            continue;
        }
        return y;
    }
}

namespace {
// A value as the unevaluated sum hi + lo, |lo| <= ulp(hi) / 2.
struct DoubleDouble {
    double hi = 0, lo = 0;
};

DoubleDouble twoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

DoubleDouble quickTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// Dekker's product, exact without a fused multiply-add.
DoubleDouble twoProduct(double a, double b) {
    constexpr double kSplit = 134217729.0; // 2^27 + 1
    const double p = a * b;
    const double ta = kSplit * a, tb = kSplit * b;
    const double ah = ta - (ta - a), al = a - ah;
    const double bh = tb - (tb - b), bl = b - bh;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

DoubleDouble add(DoubleDouble a, DoubleDouble b) {
    DoubleDouble s = twoSum(a.hi, b.hi);
    const DoubleDouble t = twoSum(a.lo, b.lo);
    s.lo += t.hi;
    s = quickTwoSum(s.hi, s.lo);
    s.lo += t.lo;
    return quickTwoSum(s.hi, s.lo);
}

DoubleDouble multiply(DoubleDouble a, DoubleDouble b) {
    DoubleDouble p = twoProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return quickTwoSum(p.hi, p.lo);
}

DoubleDouble scaled(DoubleDouble a, double k) {
    DoubleDouble p = twoProduct(a.hi, k);
    p.lo += a.lo * k;
    return quickTwoSum(p.hi, p.lo);
}

// π/2 in three parts, each the double nearest what the ones before leave.
constexpr double kHalfPi1 = 1.5707963267948966;
constexpr double kHalfPi2 = 6.123233995736766e-17;
constexpr double kHalfPi3 = -1.4973849048591698e-33;

// sin r and cos r for |r| <= π/4 by their series, in double-double: each
// term the last one times −r² / ((n − 1) n); the last terms kept are below
// 2^-110 of the sum.
void sinCosSeries(DoubleDouble r, DoubleDouble& sine, DoubleDouble& cosine) {
    const DoubleDouble r2 = multiply(r, r);
    DoubleDouble term = r;    // (−1)^k r^(2k+1) / (2k+1)!
    DoubleDouble cterm{1, 0}; // (−1)^k r^(2k) / (2k)!
    sine = term;
    cosine = cterm;
    // The quotient by a whole number is done in double-double as well:
    // term / d = q + (term − q·d) / d.
    const auto divided = [](DoubleDouble a, double d) {
        const double q = a.hi / d;
        const DoubleDouble qd = twoProduct(q, d);
        const double rest = ((a.hi - qd.hi) - qd.lo + a.lo) / d;
        return quickTwoSum(q, rest);
    };
    for (int n = 2; n <= 30; n += 2) {
        cterm = divided(multiply(cterm, r2), (n - 1.0) * n);
        cterm = {-cterm.hi, -cterm.lo};
        cosine = add(cosine, cterm);
        term = divided(multiply(term, r2), double(n) * (n + 1.0));
        term = {-term.hi, -term.lo};
        sine = add(sine, term);
    }
}

// x − k·π/2 with the nearest k, and k mod 4.
DoubleDouble reduced(double x, int& quadrant) {
    const double k = std::nearbyint(x / kHalfPi1);
    DoubleDouble r = twoSum(x, 0);
    r = add(r, scaled({-kHalfPi1, 0}, k));
    r = add(r, scaled({-kHalfPi2, 0}, k));
    r = add(r, scaled({-kHalfPi3, 0}, k));
    quadrant = static_cast<int>(std::fmod(k, 4.0));
    if (quadrant < 0) quadrant += 4;
    return r;
}

constexpr double kLargestReduced = 1e6;
} // namespace

double portableSin(double x) {
    if (!std::isfinite(x) || std::fabs(x) > kLargestReduced) return std::sin(x);
    if (x == 0) return x;
    int q = 0;
    const DoubleDouble r = reduced(x, q);
    DoubleDouble s, c;
    sinCosSeries(r, s, c);
    switch (q) {
    case 0:
        return s.hi + s.lo;
    case 1:
        return c.hi + c.lo;
    case 2:
        return -(s.hi + s.lo);
    default:
        return -(c.hi + c.lo);
    }
}

double portableCos(double x) {
    if (!std::isfinite(x) || std::fabs(x) > kLargestReduced) return std::cos(x);
    int q = 0;
    const DoubleDouble r = reduced(x, q);
    DoubleDouble s, c;
    sinCosSeries(r, s, c);
    switch (q) {
    case 0:
        return c.hi + c.lo;
    case 1:
        return -(s.hi + s.lo);
    case 2:
        return -(c.hi + c.lo);
    default:
        return s.hi + s.lo;
    }
}
