/*
 * Empties the shown results and the state behind them, and writes them again after a run.
 * clearResults is clearPassResults plus what belongs to the whole run, the second-order result and
 * the verdict, so a pass that repeats must use the narrower one. BrowseRecalc decides whether the
 * table of alternatives survives the clearing.
 */
#include "run/ResultsDisplay.h"

#include "model/Flags.h"

void clearPassResults(RunContext& r) {
    auto& f = r.form;
    for (TextBox* b : {&f.resultSteelMinimum, &f.resultSteelTheoretical, &f.resultSteelEffective,
                       &f.resultSteelMinimumPerBar, &f.resultSteelTheoreticalPerBar,
                       &f.resultSteelEffectivePerBar, &f.resultSteelWeight, &f.resultNominalCover,
                       &f.resultEffectiveCover, &f.resultZone, &f.resultBetaX,
                       &f.resultNeutralAxisDepth, &f.status})
        b->text.clear();
    f.statusBackColour = kWhite;
    f.diameterHighlighted.fill(false);
    for (auto& l : r.s.drw.sketch.labels) l.visible = false;
    r.s.run.InputErrorFlag = Flag::No;
    // Unset means that no alternative is being recalculated. The search sets the flag around its
    // run of the lightest arrangement; without it that run would wipe the table just filled.
    if (r.s.srch.BrowseRecalc == Flag::Unset) {
        f.alternatives.clear();
        f.nextSolutionVisible = f.previousSolutionVisible = f.otherSolutionsVisible = false;
        f.currentSolution.visible = false;
    }
    r.s.det.SteelWeight = 0;
    // The capacity check belongs to the arrangement these results showed.
    r.s.check = CheckState{};
    r.s.run.ArrangementShown = false;
}

void clearResults(RunContext& r) {
    clearPassResults(r);
    r.s.secondOrder = SecondOrderState{};
    clearVerdict(r.s.verdict);
}

void clearVerdict(VerdictState& v) {
    // Emptied in place: a search worker keeps the room of its lists.
    auto points = std::move(v.points);
    auto notices = std::move(v.notices);
    points.clear();
    notices.clear();
    // The assignment replaces the whole state, so the lists have to be moved out before it and put
    // back after it, or their storage would be lost.
    v = VerdictState{};
    v.points = std::move(points);
    v.notices = std::move(notices);
}

void showResults(RunContext& r) {
    auto& f = r.form;
    const auto& d = r.s.det;
    const auto& res = r.s.res;
    auto two = [&](double v) { return formatFixed(v, 2, r.num); };
    f.resultSteelMinimum.text = two(d.AsMin);
    f.resultSteelTheoretical.text = two(res.AsRequired);
    f.resultSteelEffective.text = two(res.AsEffective);
    f.resultSteelMinimumPerBar.text = two(d.AsMinPerBar);
    f.resultSteelTheoreticalPerBar.text = two(res.AsPerBar);
    f.resultSteelEffectivePerBar.text = two(d.BarArea);
    f.resultSteelWeight.text = two(d.SteelWeight);
    f.resultNominalCover.text = two(d.NominalCover);
    f.resultEffectiveCover.text = two(d.EffectiveCover);
    f.resultZone.text = res.Zone;
    f.resultBetaX.text = formatFixed(r.s.an.BetaX, 3, r.num);
    // BetaX is the neutral axis depth as a fraction of the height: 0.25 with a height of 40 shows
    // 10.0.
    f.resultNeutralAxisDepth.text = formatFixed(r.s.in.Height * r.s.an.BetaX, 1, r.num);
    f.currentSolution.text = formatGeneral(r.s.srch.CurrentSolution, r.num);
    // Catalogue 4..11 is 10 mm .. 40 mm; exact comparison, as both come from
    // the same catalogue entry.
    for (int i = 4; i <= 11; ++i) f.diameterHighlighted[i - 4] = d.CatalogArea[i] == d.BarArea;
}
