#include "detailing/CoverCheck.h"
#include "detailing/CoverFixes.h"
#include "detailing/HookLengths.h"
#include "detailing/NominalCover.h"

namespace {
const std::string kFixMinimum = "&1 - Utilizar cobrimento mínimo";

// The stirrup sits inside the cover; its length includes both hooks and one
// stirrup stands at each spacing along the column, plus the first.
void stirrupOutline(RunContext& r, Reporting how) {
    auto& d = r.s.det;
    const auto& in = r.s.in;
    d.StirrupWidth = in.Base - 2 * d.EffectiveCover;
    d.StirrupHeight = in.Height - 2 * d.EffectiveCover;
    hookLengths(r);
    d.StirrupLength = 2 * (d.StirrupWidth + d.StirrupHeight) + d.StirrupHookLength;
    if (d.StirrupSpacing > 0) {
        d.StirrupCount = Int(1 + in.Length / d.StirrupSpacing);
        return;
    }
    d.StirrupCount = 0;
    reportBroken(r, how, "Item 18.4.3 do Projeto de revisão da NB1 / 2001", [&] {
        return "Espaçamento dos estribos = " + num(r, d.StirrupSpacing) +
               "cm: não é possível distribuir os estribos ao longo do pilar.";
    });
}
} // namespace

void checkCover(RunContext& r, CoverFixing fixing, NominalCoverStep nominal, Reporting how) {
    auto& d = r.s.det;
    auto& run = r.s.run;
    // A repeated pass keeps the nominal cover of the pass before, fixes
    // included.
    if (nominal == NominalCoverStep::Settle && run.RerunFlag != Flag::Yes) nominalCover(r);
    run.RerunFlag = Flag::No;
    d.EffectiveCover = r.s.in.DPrime - d.StirrupDiameter - d.BarDiameter / 2;

    if (roundK(d.NominalCover, 4) > roundK(d.EffectiveCover, 4)) {
        if (fixing == CoverFixing::Apply)
            fixDPrimeForNominalCover(r);
        else
            coverDialog::ask(r,
                             "Cobrimento efetivo = " + num(r, d.EffectiveCover) +
                                 " cm menor que o combrimento nominal = " + num(r, d.NominalCover) +
                                 " cm.",
                             "Item 7.4.7 ", kFixMinimum, CoverFix::DPrimeForNominalCover);
    }
    // The bars themselves need a cover not below their diameter.
    if (roundK(d.EffectiveCover + d.StirrupDiameter, 4) < roundK(d.BarDiameter, 4)) {
        if (fixing == CoverFixing::Apply)
            fixDPrimeForBarCover(r);
        else
            coverDialog::ask(r,
                             "Cobrimento mínimo das barras longitudinais = " +
                                 num(r, d.EffectiveCover + d.StirrupDiameter) +
                                 " cm menor que o mínimo = " + num(r, d.BarDiameter) +
                                 " cm (diâmetro da barra logitudinal)",
                             "Item 7.4.7.5", kFixMinimum, CoverFix::DPrimeForBarCover);
    }
    stirrupOutline(r, how);

    // The verdicts of the cover as the fixes left it.
    const double cover_cm = d.EffectiveCover, nominal_cm = d.NominalCover;
    const double barCover_cm = cover_cm + d.StirrupDiameter;
    auto& v = r.s.verdicts;
    v.record(Rule::EffectiveCover, !(roundK(nominal_cm, 4) > roundK(cover_cm, 4)), cover_cm,
             nominal_cm);
    v.record(Rule::BarCover, !(roundK(barCover_cm, 4) < roundK(d.BarDiameter, 4)), barCover_cm,
             d.BarDiameter);
    const double aggregate_cm = r.s.in.MaxAggregate, passes_cm = 1.2 * nominal_cm;
    v.record(Rule::Aggregate, !(roundK(aggregate_cm, 4) > roundK(passes_cm, 4)), aggregate_cm,
             passes_cm);
}

namespace {
// With d' automatic the cover fixes move d' without a question.
CoverFixing fixingOf(const RunContext& r) {
    return r.s.in.choices.AutomaticDPrime ? CoverFixing::Apply : CoverFixing::Ask;
}
} // namespace

void checkCover(RunContext& r) {
    checkCover(r, fixingOf(r), NominalCoverStep::Settle, Reporting::Dialog);
}

void coverForNewBar(RunContext& r) {
    checkCover(r, fixingOf(r), NominalCoverStep::Keep, Reporting::Dialog);
}
