#include "detailing/CoverFixes.h"

double upToHalf(double x) {
    const double whole = Int(x);
    const double frac = x - whole;
    if (frac == 0) return x;
    return frac <= 0.5 ? whole + 0.5 : whole + 1;
}

// Item 7.4.7: the stirrup's height becomes whole centimetres inside the
// nominal cover, so the cover given is at least the nominal one.
bool fixDPrimeForNominalCover(DetailingState& d, Inputs& in) {
    const double h = in.Height;
    d.StirrupHeight = Int(h - 2 * d.NominalCover);
    d.EffectiveCover = (h - d.StirrupHeight) / 2;
    in.DPrime = d.EffectiveCover + d.BarDiameter / 2 + d.StirrupDiameter;
    return true;
}

// Item 7.4.7.5: the bar's own cover (to the stirrup's outside) not below the
// bar diameter; the cover is rounded up to half centimetres.
bool fixDPrimeForBarCover(DetailingState& d, Inputs& in) {
    d.EffectiveCover = d.BarDiameter - d.StirrupDiameter;
    d.NominalCover = d.EffectiveCover;
    d.EffectiveCover = upToHalf(d.EffectiveCover);
    const double needed_cm = d.EffectiveCover + d.BarDiameter / 2 + d.StirrupDiameter;
    if (!(in.DPrime < needed_cm)) return false;
    in.DPrime = needed_cm;
    return true;
}

// Item 7.4.7.6: a nominal cover that lets the aggregate pass. d' is moved by
// the item 7.4.7 check that follows in the same call.
void fixNominalCoverForAggregate(DetailingState& d, double maxAggregate_cm) {
    // The quotient at four decimals, as the rule compares it: 4.2 / 1.2 is
    // 3.5000000000000004 in binary and must give 3.5, not 4.0.
    d.NominalCover = upToHalf(roundK(maxAggregate_cm / 1.2, 4));
}

bool applyCoverFix(CoverFix fix, DetailingState& d, Inputs& in) {
    switch (fix) {
    case CoverFix::NominalCoverForAggregate:
        fixNominalCoverForAggregate(d, in.MaxAggregate);
        return false;
    case CoverFix::DPrimeForNominalCover:
        return fixDPrimeForNominalCover(d, in);
    case CoverFix::DPrimeForBarCover:
        return fixDPrimeForBarCover(d, in);
    }
    return false;
}

bool askCoverFix(const CoverQuestion& q, DetailingQuestions& ask, DetailingState& d, Inputs& in,
                 Telling& t) {
    if (ask.askCover(q) == CoverAnswer::Fix) return applyCoverFix(q.fix, d, in);
    t.broken = true;
    return false;
}
