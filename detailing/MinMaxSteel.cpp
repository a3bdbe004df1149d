#include "detailing/MinMaxSteel.h"

#include "detailing/AdditionalLoadFactor.h"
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
} // namespace

// The minimum steel covers shrinkage, creep and accidental bending; the
// maximum (4 % of the section outside splices, 8 % at splices) leaves room
// for the concrete (17.3.4.3.2).
void checkMinMaxSteel(RunContext& r, Reporting how) {
    auto& d = r.s.det;
    const auto& in = r.s.in;
    const double Ac = r.s.der.Ac;
    // A steel class the run did not recognise leaves no yield strength: the
    // share of the force is then left out rather than divided by zero. The
    // force is the design force, with the additional factor of small
    // sections (13.2.3), of the most compressed combination.
    const double Fyd = r.s.der.Fyd;
    d.AsMin = Fyd > 0 ? 0.15 * (r.s.der.GammaN * largestAxialForce_kgf(in)) / Fyd : 0;
    if (d.AsMin <= 0.004 * Ac) d.AsMin = 0.004 * Ac;
    d.AsMinPerBar = d.AsMin / r.s.lay.TotalBars;
    d.AsMax = 0.08 * Ac / 2;
    // Both limits compared at four decimals, so an area exactly at a limit
    // passes: twelve 10 mm bars in 240 cm² are 9.6 cm², exactly 4 %, though
    // 12 x 0.8 is 9.600000000000001 in binary.
    if (roundK(r.s.res.AsEffective, 4) < roundK(d.AsMin, 4)) rechooseBarForMinimumSteel(r, how);
    if (roundK(r.s.res.AsEffective, 4) > roundK(d.AsMax, 4)) {
        reportBroken(r, how, "Item 17.3.4.3.2 do Projeto de revisão da NB1 / 2001", [&] {
            return "A taxa de armadura excede o máximo permitido = 8,0%Ac em reigião de emendas. "
                   "No caso temos " +
                   formatFixed(r.s.res.AsEffective, 2, r.num) + "cm2 que é maior que " +
                   formatFixed(d.AsMax, 2, r.num) +
                   "cm2 correspondente a 4%Ac fora da região de emendas";
        });
    }
}

// The bar is chosen again for the minimum area. A bar that passed the 1/8
// rule is checked again, since the new bar is thicker.
void rechooseBarForMinimumSteel(RunContext& r, Reporting how) {
    auto& d = r.s.det;
    auto& res = r.s.res;
    res.AsCalc = d.AsMin;
    res.AsPerBarCalc = res.AsCalc / r.s.lay.TotalBars;
    const int i = thinnestBarFor(d, res.AsPerBarCalc);
    if (i == 0) {
        reportBroken(r, how, "", [] {
            return std::string(
                "Taxa de armadura mínima exige barras aço com bitola maior do que o existente");
        });
        return;
    }
    const bool passedOneEighth = !(d.BarDiameter > d.SmallerDimension / 8);
    useBar(r, i);
    if (passedOneEighth) checkBarAgainstSection(r, how);
}

void checkMinMaxSteel(RunContext& r) {
    checkMinMaxSteel(r, Reporting::Dialog);
}
