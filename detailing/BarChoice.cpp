#include "detailing/BarChoice.h"

#include "detailing/Catalogue.h"

const std::string kNoBarThickEnough = "Diâmetro das barras longitudinais devem ser superiores à "
                                      "maior bitola definida pelo usuário.";

void recordBarVerdicts(const DetailingState& d, RuleVerdicts& v) {
    // The bar, 10 mm and the largest bar allowed are diameters of the
    // catalogue, at least a millimetre apart: compared as they are, they
    // compare as they would at four decimals.
    const double bar_cm = d.BarDiameter;
    v.record(Rule::MinimumBarDiameter, !(bar_cm < 1.0), bar_cm, 1.0);
    const double largest_cm = d.CatalogDiameter[largestBarIndex(d)];
    v.record(Rule::LargestBar, !(bar_cm > largest_cm), bar_cm, largest_cm);
    // A bar thicker than 1/8 of the smaller side would not let the concrete
    // surround it properly in a thin section.
    const double oneEighth_cm = d.SmallerDimension / 8;
    v.record(Rule::BarOneEighth, !(bar_cm > oneEighth_cm), bar_cm, oneEighth_cm,
             {d.SmallerDimension});
}

void tellBarAgainstSection(const RuleVerdict& v, Telling& t) {
    if (v.met) return;
    t.brokenRule(itemLine(draftItem(Rule::BarOneEighth)), [&] {
        return "Diâmetro da barra longitudinal excede o máximo permitido = 1/8 da menor "
               "dimensão. No caso " +
               t.number(v.value) + "cm > " + t.number(v.limit) + "cm";
    });
}

BarChoice chooseBar(DesignState& s, Telling& t) {
    auto& d = s.det;
    const int i = thinnestBarFor(d, s.res.AsPerBarCalc);
    if (i == 0) {
        // Also an area that is not a number: no bar is chosen from it.
        d.BarArea = 0;
        s.res.AsEffective = 0;
        t.brokenRule("", [] { return kNoBarThickEnough; });
        return BarChoice::NoneThickEnough;
    }
    useBar(s, i);
    recordBarVerdicts(d, s.verdict.rules);
    tellBarAgainstSection(s.verdict.rules[Rule::BarOneEighth], t);
    return BarChoice::Chosen;
}
