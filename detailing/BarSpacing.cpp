/*
 * Measures the axis and clear spacing along both faces, then judges each against a limit that
 * depends on the bar, the aggregate or the smaller side. Each limit is stored together with the
 * wording that names what governs it, so that verdict and message agree. Messages are made from
 * the recorded verdicts, hence every record comes before its tell. The bar diameter and the
 * smaller side must already be in the state.
 */
#include "detailing/BarSpacing.h"

#include <algorithm>

double axisSpacing(double faceLength_cm, double dPrime_cm, double bars) {
    // A 40 cm face with d' = 4 cm and 3 bars gives (40 - 8) / 2 = 16 cm. The floor of one gap
    // avoids dividing by zero for a single bar.
    return (faceLength_cm - 2 * dPrime_cm) / std::max(bars - 1, 1.0);
}

namespace {
// The limits as the messages name them.
const char* clearLimitText(LimitWording w) {
    return w == LimitWording::AggregateGap
               ? " 2,4 vezes o diâmetro máximo do agragado, fora das emendas"
               : " 4 vezes o diâmetro da barra longitudinal";
}
const char* axisLimitText(LimitWording w) {
    return w == LimitWording::TwiceSmallerSide ? " 2 vezes a menor dimensão do trecho considerado"
                                               : "máximo permitido";
}

void tell(const RuleVerdict& v, Telling& t, const char* spacing, const char* bars,
          const char* comparison, const char* limitText) {
    if (v.met) return;
    t.brokenRule(itemLine(draftItem(Rule::ClearSpacingBase)), [&] {
        return std::string(spacing) + bars + " = " + t.number(roundK(v.value, 1)) + "cm " +
               comparison + limitText + " = " + t.number(roundK(v.limit, 2)) + "cm";
    });
}
} // namespace

void checkBarSpacing(DesignState& s, Telling& t) {
    auto& d = s.det;
    const auto& in = s.in;
    auto& v = s.verdict.rules;
    d.AxisSpacingBase = axisSpacing(in.Base, in.DPrime, in.BarsOnBase);
    d.AxisSpacingHeight = axisSpacing(in.Height, in.DPrime, in.BarsOnHeight);
    // Half a bar lies on each side of the gap, so one whole diameter comes off the axis spacing.
    d.FreeSpacingBase = d.AxisSpacingBase - d.BarDiameter;
    d.FreeSpacingHeight = d.AxisSpacingHeight - d.BarDiameter;

    // Clear gap: four bar diameters, or 2.4 aggregates outside splices.
    // Exactly at the limit passes: compared at four decimals, as the cover
    // checks are, so no binary artefact reports a sound column.
    const double aggregateGap_cm = 2 * (1.2 * in.MaxAggregate);
    // With a 1.9 cm aggregate the gap is 4.56 cm: a 1.0 cm bar asks only 4.0, so the aggregate
    // governs, while a 1.25 cm bar asks 5.0 and governs itself. A tie goes to the bar.
    const bool aggregateGoverns = 4 * d.BarDiameter < aggregateGap_cm;
    d.MinFreeSpacing = aggregateGoverns ? aggregateGap_cm : 4 * d.BarDiameter;
    const LimitWording clear = aggregateGoverns ? LimitWording::AggregateGap : LimitWording::Plain;
    // The item itself asks less: 20 mm, the bar and 1.2 aggregates.
    const double itemGap_cm = std::max({2.0, d.BarDiameter, 1.2 * in.MaxAggregate});
    // Rounding serves the comparison only; the verdict keeps the gap and the limit unrounded.
    auto recordClear = [&](Rule rule, double gap_cm) {
        v.record(rule, !(roundK(gap_cm, 4) < roundK(d.MinFreeSpacing, 4)), gap_cm, d.MinFreeSpacing,
                 {itemGap_cm}, clear);
    };
    recordClear(Rule::ClearSpacingBase, d.FreeSpacingBase);
    recordClear(Rule::ClearSpacingHeight, d.FreeSpacingHeight);
    const char* const clearSpacing = "Espaçamento livre entre barras ";
    tell(v[Rule::ClearSpacingBase], t, clearSpacing, "horizontais", "menor que ",
         clearLimitText(clear));
    tell(v[Rule::ClearSpacingHeight], t, clearSpacing, "verticais", "menor que ",
         clearLimitText(clear));

    // Axis spacing: twice the smaller side, at most 40 cm.
    const bool sideGoverns = 2 * d.SmallerDimension < 40;
    // A 19 cm side gives 38 cm. From 20 cm up the fixed 40 cm governs, and the message then names
    // no side.
    d.MaxAxisSpacing = sideGoverns ? 2 * d.SmallerDimension : 40;
    const LimitWording axis = sideGoverns ? LimitWording::TwiceSmallerSide : LimitWording::Plain;
    auto recordAxis = [&](Rule rule, double spacing_cm) {
        v.record(rule, !(roundK(spacing_cm, 4) > roundK(d.MaxAxisSpacing, 4)), spacing_cm,
                 d.MaxAxisSpacing, {}, axis);
    };
    recordAxis(Rule::AxisSpacingBase, d.AxisSpacingBase);
    recordAxis(Rule::AxisSpacingHeight, d.AxisSpacingHeight);
    const char* const axisSpacingText = "Espaçamento entre eixos das barras ";
    tell(v[Rule::AxisSpacingBase], t, axisSpacingText, "horizontais", "maior que ",
         axisLimitText(axis));
    tell(v[Rule::AxisSpacingHeight], t, axisSpacingText, "verticais", "maior que ",
         axisLimitText(axis));
}
