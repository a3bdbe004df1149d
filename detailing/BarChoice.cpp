#include "detailing/BarChoice.h"

#include "detailing/AdditionalLoadFactor.h"
#include "detailing/Catalogue.h"
#include "detailing/MinMaxSteel.h"

const std::string kNoBarThickEnough = "Diâmetro das barras longitudinais devem ser superiores à "
                                      "maior bitola definida pelo usuário.";

void recordBarVerdicts(RunContext& r) {
    const auto& d = r.s.det;
    auto& v = r.s.verdicts;
    const double bar_cm = d.BarDiameter;
    v.record(Rule::MinimumBarDiameter, !(roundK(bar_cm, 4) < roundK(1.0, 4)), bar_cm, 1.0);
    const double largest_cm = d.CatalogDiameter[largestBarIndex(d)];
    v.record(Rule::LargestBar, !(roundK(bar_cm, 4) > roundK(largest_cm, 4)), bar_cm, largest_cm);
    const double oneEighth_cm = d.SmallerDimension / 8;
    v.record(Rule::BarOneEighth, !(bar_cm > oneEighth_cm), bar_cm, oneEighth_cm,
             {d.SmallerDimension});
}

// A bar thicker than 1/8 of the smaller side would not let the concrete
// surround it properly in a thin section (18.4.2.1).
void checkBarAgainstSection(RunContext& r, Reporting how) {
    const auto& d = r.s.det;
    const double limit_cm = d.SmallerDimension / 8;
    if (!(d.BarDiameter > limit_cm)) return;
    reportBroken(r, how, "Item 18.4.2.1 do Projeto de revisão da NB1 / 2001", [&] {
        return "Diâmetro da barra longitudinal excede o máximo permitido = 1/8 da menor "
               "dimensão. No caso " +
               num(r, d.BarDiameter) + "cm > " + num(r, limit_cm) + "cm";
    });
}

// One diameter for all bars: the thinnest whose area covers the share of one
// bar of the theoretical area.
BarChoice chooseBar(RunContext& r, Reporting how) {
    auto& d = r.s.det;
    const int i = thinnestBarFor(d, r.s.res.AsPerBarCalc);
    if (i == 0) {
        // Also an area that is not a number: no bar is chosen from it.
        d.BarArea = 0;
        r.s.res.AsEffective = 0;
        reportBroken(r, how, "", [] { return kNoBarThickEnough; });
        return BarChoice::NoneThickEnough;
    }
    useBar(r, i);
    recordBarVerdicts(r);
    checkBarAgainstSection(r, how);
    return BarChoice::Chosen;
}

BarChoice chooseBar(RunContext& r) {
    return chooseBar(r, Reporting::Dialog);
}
