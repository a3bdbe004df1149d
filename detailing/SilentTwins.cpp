#include "detailing/SilentTwins.h"

#include "detailing/Cover.h"
#include "detailing/LongitudinalRules.h"
#include "detailing/Spacing.h"
#include "detailing/Stirrups.h"

namespace silent {

void AsReal23(Run& r) {
    chooseBar(r, Reporting::Silent);
}

void Estribo28(Run& r) {
    auto& d = r.s.det;
    d.MinStirrupDiameter = minStirrupDiameter(d.BarDiameter);
    d.StirrupIndex = static_cast<int16_t>(normativeStirrupIndex(d));
    const double s = plainStirrupSpacing(r);
    d.StirrupSpacing = s;
    if (r.form.Check5.value == 1) {
        for (int k = 1; k <= 3; ++k) d.SameSteelSpacing[k] = sameSteelSpacing(r, k, s, false);
        const int k = static_cast<int>(r.s.srch.SearchStirrupIndex);
        if (k >= 1 && k <= 3) {
            if (d.SameSteelSpacing[k] > s) d.SameSteelSpacing[k] = s;
            // Only a stirrup thinner than the normative one is spaced closer,
            // as in the calculation; the others keep s.
            if (k < d.StirrupIndex) d.StirrupSpacing = d.SameSteelSpacing[k];
        }
    } else if (d.StirrupDiameter < d.MinStirrupDiameter) {
        r.s.run.ErrorFlag = flag::yes;
    }
}

void Cobrimento27(Run& r) {
    coverChecks(r, true, false, Reporting::Silent);
}

void coverForNewBar(Run& r) {
    coverChecks(r, true, true, Reporting::Silent);
}

void AsMinMax24(Run& r) {
    minMaxSteel(r, Reporting::Silent);
}

void Espaçamento26(Run& r) {
    barSpacing(r, Reporting::Silent);
}

} // namespace silent
