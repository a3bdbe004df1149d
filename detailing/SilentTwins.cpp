#include "detailing/SilentTwins.h"

#include "detailing/AdditionalLoadFactor.h"
#include "detailing/BarChoice.h"
#include "detailing/BarSpacing.h"
#include "detailing/CoverCheck.h"
#include "detailing/CoverFixes.h"
#include "detailing/HookLengths.h"
#include "detailing/MinMaxSteel.h"
#include "detailing/NominalCover.h"
#include "detailing/StirrupChoice.h"
#include "detailing/StirrupDialog.h"
#include "detailing/StirrupLimits.h"

namespace silent {

void chooseBar(RunContext& r) {
    chooseBar(r, Reporting::Silent);
}

void chooseStirrups(RunContext& r) {
    auto& d = r.s.det;
    d.MinStirrupDiameter = minStirrupDiameter(d.BarDiameter);
    d.StirrupIndex = static_cast<int16_t>(normativeStirrupIndex(d));
    const double s = plainStirrupSpacing(r);
    d.StirrupSpacing = s;
    if (r.s.in.choices.SameSteel) {
        for (int k = 1; k <= 3; ++k)
            d.SameSteelSpacing[k] = sameSteelSpacing(r, k, s, SpacingCap::None);
        const int k = static_cast<int>(r.s.srch.SearchStirrupIndex);
        if (k >= 1 && k <= 3) {
            if (d.SameSteelSpacing[k] > s) d.SameSteelSpacing[k] = s;
            // Only a stirrup thinner than the normative one is spaced closer,
            // as in the calculation; the others keep s.
            if (k < d.StirrupIndex) d.StirrupSpacing = d.SameSteelSpacing[k];
        }
    } else if (d.StirrupDiameter < d.MinStirrupDiameter) {
        r.s.run.ErrorFlag = Flag::Yes;
    }
    recordStirrupVerdicts(r, r.s.verdicts, s);
}

void checkCover(RunContext& r) {
    checkCover(r, CoverFixing::Apply, NominalCoverStep::Settle, Reporting::Silent);
}

void coverForNewBar(RunContext& r) {
    checkCover(r, CoverFixing::Apply, NominalCoverStep::Keep, Reporting::Silent);
}

void checkMinMaxSteel(RunContext& r) {
    checkMinMaxSteel(r, Reporting::Silent);
}

void checkBarSpacing(RunContext& r) {
    checkBarSpacing(r, Reporting::Silent);
}

} // namespace silent
