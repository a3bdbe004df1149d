#include "detailing/SilentTwins.h"

#include "detailing/StirrupLimits.h"

namespace silent {

void chooseStirrups(DesignState& st, Telling& t) {
    auto& d = st.det;
    d.MinStirrupDiameter = minStirrupDiameter(d.BarDiameter);
    d.StirrupIndex = static_cast<int16_t>(normativeStirrupIndex(d));
    const double s = plainStirrupSpacing(st);
    d.StirrupSpacing = s;
    if (st.in.choices.SameSteel) {
        for (int k = 1; k <= 3; ++k)
            d.SameSteelSpacing[k] = sameSteelSpacing(st, k, s, SpacingCap::None);
        const int k = static_cast<int>(st.srch.SearchStirrupIndex);
        if (k >= 1 && k <= 3) {
            if (d.SameSteelSpacing[k] > s) d.SameSteelSpacing[k] = s;
            // Only a stirrup thinner than the normative one is spaced closer,
            // as in the calculation; the others keep s.
            if (k < d.StirrupIndex) d.StirrupSpacing = d.SameSteelSpacing[k];
        }
    } else if (d.StirrupDiameter < d.MinStirrupDiameter) {
        t.broken = true;
    }
    recordStirrupVerdicts(st, s);
}

} // namespace silent
