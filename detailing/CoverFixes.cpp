#include "detailing/CoverFixes.h"

#include "detailing/CoverCheck.h"
#include "detailing/HookLengths.h"
#include "detailing/NominalCover.h"

#include "state/Messages.h"

#include <cmath>

void writeDPrime(RunContext& r) {
    // A d' past the doubles is refused by the next pass; the box keeps the
    // last number it showed.
    if (!std::isfinite(r.s.in.DPrime)) return;
    r.form.dPrime.text = formatFixed(r.s.in.DPrime, 5, kPoint);
}

// Item 7.4.7: the stirrup's height becomes whole centimetres inside the
// nominal cover, so the cover given is at least the nominal one.
void fixDPrimeForNominalCover(RunContext& r) {
    auto& d = r.s.det;
    const double h = r.s.in.Height;
    d.StirrupHeight = Int(h - 2 * d.NominalCover);
    d.EffectiveCover = (h - d.StirrupHeight) / 2;
    r.s.in.DPrime = d.EffectiveCover + d.BarDiameter / 2 + d.StirrupDiameter;
    writeDPrime(r);
    r.s.run.RerunFlag = Flag::Yes;
}

// Item 7.4.7.5: the bar's own cover (to the stirrup's outside) not below the
// bar diameter; the cover is rounded up to half centimetres.
void fixDPrimeForBarCover(RunContext& r) {
    auto& d = r.s.det;
    d.EffectiveCover = d.BarDiameter - d.StirrupDiameter;
    d.NominalCover = d.EffectiveCover;
    d.EffectiveCover = upToHalf(d.EffectiveCover);
    const double needed_cm = d.EffectiveCover + d.BarDiameter / 2 + d.StirrupDiameter;
    if (r.s.in.DPrime < needed_cm) {
        r.s.in.DPrime = needed_cm;
        writeDPrime(r);
        r.s.run.RerunFlag = Flag::Yes;
    }
}

// Item 7.4.7.6: a nominal cover that lets the aggregate pass. d' is moved by
// the item 7.4.7 check that follows in the same call.
void fixNominalCoverForAggregate(RunContext& r) {
    // The quotient at four decimals, as the rule compares it: 4.2 / 1.2 is
    // 3.5000000000000004 in binary and must give 3.5, not 4.0.
    r.s.det.NominalCover = upToHalf(roundK(r.s.in.MaxAggregate / 1.2, 4));
}

namespace coverDialog {

void ask(RunContext& r, const std::string& message, const std::string& item,
         const std::string& fixCaption, CoverFix fix) {
    if (r.ui.askCover(CoverQuestion{message, item, fixCaption, fix}) == CoverAnswer::Fix)
        applyFix(r, fix);
    else
        ignore(r);
}

void applyFix(RunContext& r, CoverFix fix) {
    switch (fix) {
    case CoverFix::NominalCoverForAggregate:
        fixNominalCoverForAggregate(r);
        break;
    case CoverFix::DPrimeForNominalCover:
        fixDPrimeForNominalCover(r);
        break;
    case CoverFix::DPrimeForBarCover:
        fixDPrimeForBarCover(r);
        break;
    }
}

void ignore(RunContext& r) {
    r.s.run.ErrorFlag = Flag::Yes;
}

} // namespace coverDialog
