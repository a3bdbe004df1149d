#include "detailing/CoverCheck.h"

#include "detailing/CoverFixes.h"
#include "detailing/HookLengths.h"
#include "detailing/NominalCover.h"

namespace {
const std::string kFixMinimum = "&1 - Utilizar cobrimento mínimo";

// The stirrup sits inside the cover; its length includes both hooks and one
// stirrup stands at each spacing along the column, plus the first.
void stirrupOutline(DesignState& s, Telling& t) {
    auto& d = s.det;
    const auto& in = s.in;
    d.StirrupWidth = in.Base - 2 * d.EffectiveCover;
    d.StirrupHeight = in.Height - 2 * d.EffectiveCover;
    hookLengths(d, in.choices.Hooks);
    d.StirrupLength = 2 * (d.StirrupWidth + d.StirrupHeight) + d.StirrupHookLength;
    if (d.StirrupSpacing > 0) {
        d.StirrupCount = Int(1 + in.Length / d.StirrupSpacing);
        return;
    }
    d.StirrupCount = 0;
    t.brokenRule(itemLine(draftItem(Rule::StirrupSpacing)), [&] {
        return "Espaçamento dos estribos = " + t.number(d.StirrupSpacing) +
               "cm: não é possível distribuir os estribos ao longo do pilar.";
    });
}

// The two checks of the cover, each at four decimals, as they stand.
struct CoverShort {
    bool nominal; // the effective cover under the nominal one
    bool bars;    // the bars' cover under their diameter
};
CoverShort coverShort(const DetailingState& d) {
    return {roundK(d.NominalCover, 4) > roundK(d.EffectiveCover, 4),
            roundK(d.EffectiveCover + d.StirrupDiameter, 4) < roundK(d.BarDiameter, 4)};
}

// The verdicts of the cover as the fixes left it.
void recordCoverVerdicts(const DesignState& s, CoverShort found, RuleVerdicts& v) {
    const auto& d = s.det;
    const double cover_cm = d.EffectiveCover, nominal_cm = d.NominalCover;
    const double barCover_cm = cover_cm + d.StirrupDiameter;
    v.record(Rule::EffectiveCover, !found.nominal, cover_cm, nominal_cm);
    v.record(Rule::BarCover, !found.bars, barCover_cm, d.BarDiameter);
    const double aggregate_cm = s.in.MaxAggregate, passes_cm = 1.2 * nominal_cm;
    v.record(Rule::Aggregate, !(roundK(aggregate_cm, 4) > roundK(passes_cm, 4)), aggregate_cm,
             passes_cm);
}
} // namespace

bool checkCover(DesignState& s, CoverFixing fixing, NominalCoverStep nominal, PassKind pass,
                DetailingQuestions& ask, Telling& t) {
    auto& d = s.det;
    auto& in = s.in;
    // A repeated pass keeps the nominal cover of the pass before, fixes
    // included.
    if (nominal == NominalCoverStep::Settle && pass == PassKind::First) nominalCover(d, in, ask, t);
    bool moved = false;
    d.EffectiveCover = in.DPrime - d.StirrupDiameter - d.BarDiameter / 2;

    auto fixed = [&](bool dPrimeMoved) {
        if (dPrimeMoved) ask.dPrimeMoved(in.DPrime);
        moved |= dPrimeMoved;
    };
    const double cover_cm = d.EffectiveCover, nominal_cm = d.NominalCover;
    CoverShort found{roundK(nominal_cm, 4) > roundK(cover_cm, 4), false};
    if (found.nominal) {
        if (fixing == CoverFixing::Apply)
            fixed(fixDPrimeForNominalCover(d, in));
        else
            fixed(askCoverFix(
                {"Cobrimento efetivo = " + t.number(d.EffectiveCover) +
                     " cm menor que o combrimento nominal = " + t.number(d.NominalCover) + " cm.",
                 // The item line of this question ends in a blank.
                 "Item 7.4.7 ", kFixMinimum, CoverFix::DPrimeForNominalCover},
                ask, d, in, t));
    }
    // The bars themselves need a cover not below their diameter.
    found.bars = roundK(d.EffectiveCover + d.StirrupDiameter, 4) < roundK(d.BarDiameter, 4);
    if (found.bars) {
        if (fixing == CoverFixing::Apply)
            fixed(fixDPrimeForBarCover(d, in));
        else
            fixed(askCoverFix({"Cobrimento mínimo das barras longitudinais = " +
                                   t.number(d.EffectiveCover + d.StirrupDiameter) +
                                   " cm menor que o mínimo = " + t.number(d.BarDiameter) +
                                   " cm (diâmetro da barra logitudinal)",
                               "Item 7.4.7.5", kFixMinimum, CoverFix::DPrimeForBarCover},
                              ask, d, in, t));
    }
    stirrupOutline(s, t);
    // A fix changes the covers: the checks then stand again on what it left.
    if (!(d.EffectiveCover == cover_cm && d.NominalCover == nominal_cm)) found = coverShort(d);
    recordCoverVerdicts(s, found, s.verdict.rules);
    return moved;
}
