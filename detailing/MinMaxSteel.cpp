#include "detailing/MinMaxSteel.h"

#include "detailing/BarChoice.h"
#include "detailing/Catalogue.h"

namespace {
// The largest axial force of the load combinations (kgf, before γn): the
// minimum steel holds the most compressed of them.
double largestAxialForce_kgf(const Inputs& in) {
    double nd = in.Nd;
    for (const LoadCombination& c : in.MoreCombinations)
        if (c.Nd > nd) nd = c.Nd;
    return nd;
}

// The bar is chosen again for the minimum area. A bar that passed the 1/8
// rule is checked again, since the new bar is thicker.
void rechooseBarForMinimumSteel(DesignState& s, Telling& t) {
    auto& d = s.det;
    auto& res = s.res;
    res.AsCalc = d.AsMin;
    res.AsPerBarCalc = res.AsCalc / s.lay.TotalBars;
    const int i = thinnestBarFor(d, res.AsPerBarCalc);
    if (i == 0) {
        t.brokenRule("", [] {
            return std::string(
                "Taxa de armadura mínima exige barras aço com bitola maior do que o existente");
        });
        return;
    }
    const bool passedOneEighth = !(d.BarDiameter > d.SmallerDimension / 8);
    useBar(s, i);
    recordBarVerdicts(d, s.verdict.rules);
    if (passedOneEighth) tellBarAgainstSection(s.verdict.rules[Rule::BarOneEighth], t);
}
} // namespace

// The minimum steel covers shrinkage, creep and accidental bending; the
// maximum (4 % of the section outside splices, 8 % at splices) leaves room
// for the concrete (17.3.4.3.2).
void checkMinMaxSteel(DesignState& s, Telling& t) {
    auto& d = s.det;
    const double Ac = s.der.Ac;
    // A steel class the run did not recognise leaves no yield strength: the
    // share of the force is then left out rather than divided by zero. The
    // force is the design force, with the additional factor of small
    // sections (13.2.3).
    const double Fyd = s.der.Fyd;
    d.AsMin = Fyd > 0 ? 0.15 * (s.der.GammaN * largestAxialForce_kgf(s.in)) / Fyd : 0;
    if (d.AsMin <= 0.004 * Ac) d.AsMin = 0.004 * Ac;
    d.AsMinPerBar = d.AsMin / s.lay.TotalBars;
    d.AsMax = 0.08 * Ac / 2;
    // Both limits compared at four decimals, so an area exactly at a limit
    // passes: twelve 10 mm bars in 240 cm² are 9.6 cm², exactly 4 %, though
    // 12 x 0.8 is 9.600000000000001 in binary.
    const double min4 = roundK(d.AsMin, 4);
    double as4 = roundK(s.res.AsEffective, 4);
    if (as4 < min4) {
        rechooseBarForMinimumSteel(s, t);
        as4 = roundK(s.res.AsEffective, 4);
    }
    const double as_cm2 = s.res.AsEffective;
    s.verdict.rules.record(Rule::MinimumSteel, !(as4 < min4), as_cm2, d.AsMin);
    s.verdict.rules.record(Rule::MaximumSteel, !(as4 > roundK(d.AsMax, 4)), as_cm2, d.AsMax);
    const RuleVerdict& max = s.verdict.rules[Rule::MaximumSteel];
    if (max.met) return;
    t.brokenRule(itemLine(draftItem(Rule::MaximumSteel)), [&] {
        return "A taxa de armadura excede o máximo permitido = 8,0%Ac em reigião de emendas. "
               "No caso temos " +
               formatFixed(max.value, 2, t.num) + "cm2 que é maior que " +
               formatFixed(max.limit, 2, t.num) +
               "cm2 correspondente a 4%Ac fora da região de emendas";
    });
}
