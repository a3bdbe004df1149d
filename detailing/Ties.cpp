#include "detailing/Ties.h"

#include "detailing/BarSpacing.h"
#include "model/Flags.h"
#include "model/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {
// A run of tied positions from the middle bar: first offset, then second,
// second + step, ... It ends at the first position that is a corner or past
// it.
struct TieRun {
    int first, second;
};
struct Pattern {
    char middle; // 's', 'n', or 0 when the middle bar is left as it is
    TieRun down, up;
};

// One tied bar holds two neighbours on each side: a tie every fifth bar.
constexpr Pattern kB10[10] = {
    {'s', {4, 9}, {5, 10}}, {'s', {5, 10}, {5, 10}}, {'n', {2, 5}, {2, 6}}, {'n', {2, 6}, {2, 6}},
    {'n', {2, 6}, {2, 7}},  {'n', {2, 7}, {2, 7}},   {'n', {2, 7}, {3, 8}}, {'s', {3, 8}, {3, 8}},
    {'s', {3, 8}, {4, 9}},  {'s', {4, 9}, {4, 9}},
};
// One tied bar holds one neighbour on each side: a tie every third bar.
constexpr Pattern kB6[6] = {
    {'s', {2, 5}, {3, 6}}, {'s', {3, 6}, {3, 6}}, {'s', {3, 6}, {1, 4}},
    {0, {1, 4}, {1, 4}},   {0, {1, 4}, {2, 5}},   {'s', {2, 5}, {2, 5}},
};

// The ties hold every bar the stirrup corners leave free: a verdict always
// met, recorded with the reach of one held bar and the ties it took.
void recordTies(RuleVerdicts& v, Rule rule, double spacing_cm, double phit_cm, double ties) {
    v.record(rule, true, spacing_cm, 20 * phit_cm, {ties});
}

void apply(TieFlags& flags, int n, int m, const Pattern& p, int step) {
    if (p.middle == 's') flags[m] = Flag::Yes;
    if (p.middle == 'n') flags[m] = Flag::No;
    for (int off = p.down.first, k = 0; m - off > 1; off = p.down.second + step * k++)
        flags[m - off] = Flag::Yes;
    for (int off = p.up.first, k = 0; m + off < n; off = p.up.second + step * k++)
        flags[m + off] = Flag::Yes;
}
} // namespace

int barsOnFace(double bars) {
    if (!(bars > 0)) return 0;
    return static_cast<int>(std::min<double>(std::floor(bars), kMaxBarsPerFace));
}

double markTies(TieFlags& flags, int n, double spacing_cm, double phit_cm, int16_t& middle) {
    for (int i = 1; i <= n; ++i) flags[i] = Flag::Unset;
    const int m = static_cast<int>(Int(n / 2.0 + 0.5));
    middle = static_cast<int16_t>(m);
    // A stirrup corner protects the bars within 20 stirrup diameters of it; a
    // spacing exactly at that reach passes, so both sides are compared at four
    // decimals (a spacing of 10 cm must not come out as 10.000000000000002).
    const double reach_cm = roundK(20 * phit_cm, 4);
    if (roundK(spacing_cm, 4) > reach_cm) {
        for (int i = 2; i <= n - 1; ++i) flags[i] = Flag::Yes;
    } else if (roundK(2 * spacing_cm, 4) > reach_cm && n >= 5) {
        apply(flags, n, m, kB6[n % 6], 3);
    } else if (n >= 7) {
        apply(flags, n, m, kB10[n % 10], 5);
    }
    double count = 0;
    for (int i = 1; i <= n; ++i)
        if (flags[i] == Flag::Yes) ++count;
    return count;
}

void tieBaseFaceBars(DesignState& s) {
    auto& d = s.det;
    const auto& in = s.in;
    d.AxisSpacingBase = axisSpacing(in.Base, in.DPrime, in.BarsOnBase);
    d.ColumnTieCount = markTies(d.ColumnTieFlag, barsOnFace(in.BarsOnBase), d.AxisSpacingBase,
                                d.StirrupDiameter, d.MiddleColumn);
    recordTies(s.verdict.rules, Rule::TiesBase, d.AxisSpacingBase, d.StirrupDiameter,
               d.ColumnTieCount);
}

void tieHeightFaceBars(DesignState& s) {
    auto& d = s.det;
    const auto& in = s.in;
    d.AxisSpacingHeight = axisSpacing(in.Height, in.DPrime, in.BarsOnHeight);
    d.RowTieCount =
        static_cast<float>(markTies(d.RowTieFlag, barsOnFace(in.BarsOnHeight), d.AxisSpacingHeight,
                                    d.StirrupDiameter, d.MiddleRow));
    recordTies(s.verdict.rules, Rule::TiesHeight, d.AxisSpacingHeight, d.StirrupDiameter,
               d.RowTieCount);
}
