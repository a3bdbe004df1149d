#include "detailing/StirrupLimits.h"

#include "detailing/Catalogue.h"
#include "detailing/StirrupChoice.h"
#include "detailing/StirrupDialog.h"
#include "state/Numbers.h"

#include <limits>

double minStirrupDiameter(double barDiameter_cm) {
    return barDiameter_cm / 4 > 0.5 ? barDiameter_cm / 4 : 0.5;
}

int normativeStirrupIndex(const DetailingState& d) {
    for (int i = 1; i <= kLastStirrupIndex; ++i)
        if (d.CatalogDiameter[i] >= d.MinStirrupDiameter) return i;
    return kLastStirrupIndex; // a 40 mm bar needs 10 mm: not reached by catalogue bars
}

// Closer stirrups for bars that buckle sooner: slender bars of mild steel
// (24 φ) and of CA-50 and CA-60 (12 φ).
double plainStirrupSpacing(const RunContext& r) {
    const auto& d = r.s.det;
    double s = d.SmallerDimension < 20 ? Int(d.SmallerDimension) : 20;
    const SteelClass* steel = r.s.in.choices.Steel;
    if (steel && steel->stirrupSpacingInBars > 0) {
        const double limit = Int(steel->stirrupSpacingInBars * d.BarDiameter);
        if (s > limit) s = limit;
    }
    return s;
}

double sameSteelSpacing(const RunContext& r, int k, double s_cm, SpacingCap cap) {
    const auto& d = r.s.det;
    const double fyk_MPa = static_cast<double>(r.s.der.Fyk) / 10;
    // A class the run did not recognise has no fyk: no closer spacing.
    if (!(fyk_MPa > 0) || !(d.BarDiameter > 0)) return s_cm;
    const double phit_mm = 10 * d.CatalogDiameter[k];
    double v = Int(9000 * phit_mm * phit_mm / (10 * d.BarDiameter) / fyk_MPa);
    if (cap == SpacingCap::AtPlainSpacing && v > s_cm) v = s_cm;
    return v;
}

int leastSteelStirrup(DetailingState& d, double s_cm) {
    const int m = d.StirrupIndex;
    // cm² of stirrup per cm of column; a spacing that is not positive would
    // be no solution at all.
    auto perLength = [](double area, double spacing) {
        return spacing > 0 ? area / spacing : std::numeric_limits<double>::infinity();
    };
    for (int k = 1; k < m; ++k)
        d.SteelPerLength[k] = perLength(d.CatalogArea[k], d.SameSteelSpacing[k]);
    d.SteelPerLength[m] = perLength(d.CatalogArea[m], s_cm);
    d.MinSteelPerLength = d.SteelPerLength[1];
    for (int k = 2; k <= m; ++k)
        if (d.SteelPerLength[k] < d.MinSteelPerLength) d.MinSteelPerLength = d.SteelPerLength[k];
    for (int k = 1; k <= m; ++k)
        if (d.SteelPerLength[k] == d.MinSteelPerLength) return k;
    return m;
}
