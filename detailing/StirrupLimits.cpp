#include "detailing/StirrupLimits.h"

#include "detailing/Catalogue.h"
#include "model/Numbers.h"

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
double plainStirrupSpacing(const DesignState& st) {
    const auto& d = st.det;
    double s = d.SmallerDimension < 20 ? Int(d.SmallerDimension) : 20;
    const SteelClass* steel = st.in.choices.Steel;
    if (steel && steel->stirrupSpacingInBars > 0) {
        const double limit = Int(steel->stirrupSpacingInBars * d.BarDiameter);
        if (s > limit) s = limit;
    }
    return s;
}

double sameSteelSpacing(const DesignState& st, int k, double s_cm, SpacingCap cap) {
    const auto& d = st.det;
    const double fyk_MPa = static_cast<double>(st.der.Fyk) / 10;
    // A class the run did not recognise has no fyk: no closer spacing.
    if (!(fyk_MPa > 0) || !(d.BarDiameter > 0)) return s_cm;
    const double phit_mm = 10 * d.CatalogDiameter[k];
    double v = Int(9000 * phit_mm * phit_mm / (10 * d.BarDiameter) / fyk_MPa);
    if (cap == SpacingCap::AtPlainSpacing && v > s_cm) v = s_cm;
    return v;
}

namespace {
// Catalogue index of a stirrup diameter; 1 for one outside the catalogue.
int stirrupIndexOf(const DetailingState& d, double diameter_cm) {
    for (int k = 1; k <= kLastStirrupIndex; ++k)
        if (d.CatalogDiameter[k] == diameter_cm) return k;
    return 1;
}
} // namespace

void recordStirrupVerdicts(DesignState& st, double s_cm) {
    const auto& d = st.det;
    const Choices& c = st.in.choices;
    auto& v = st.verdict.rules;
    const double ruleStirrup_cm = d.CatalogDiameter[d.StirrupIndex];
    // A thinner stirrup picked in "Escolha dos estribos" is one the dialog
    // offers for stirrups of the bars' steel.
    const bool sameSteel = c.SameSteel || c.Stirrups == StirrupMode::Manual;
    const bool thinner = d.StirrupDiameter < ruleStirrup_cm;
    v.record(Rule::StirrupDiameter, !thinner || sameSteel, d.StirrupDiameter,
             minStirrupDiameter(d.BarDiameter), {ruleStirrup_cm});
    if (thinner) {
        const double closer_cm =
            sameSteelSpacing(st, stirrupIndexOf(d, d.StirrupDiameter), 1e9, SpacingCap::None);
        v.record(Rule::ThinnerStirrup, sameSteel && !(d.StirrupSpacing > closer_cm),
                 d.StirrupSpacing, closer_cm);
    } else {
        v[Rule::ThinnerStirrup] = RuleVerdict{};
    }
    const int largest = largestStirrupIndex(d);
    v.record(Rule::LargestStirrup,
             !(d.StirrupIndex > largest && d.StirrupDiameter > d.CatalogDiameter[largest]),
             ruleStirrup_cm, d.CatalogDiameter[largest]);
    const SteelClass* steel = c.Steel;
    const bool inBars = steel && steel->stirrupSpacingInBars > 0;
    const double bars = inBars ? steel->stirrupSpacingInBars : 0;
    v.record(Rule::StirrupSpacing, d.StirrupSpacing > 0 && !(d.StirrupSpacing > s_cm),
             d.StirrupSpacing, s_cm, {d.SmallerDimension, bars, Int(bars * d.BarDiameter)},
             inBars ? LimitWording::BarDiametersSpacing : LimitWording::Plain);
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
