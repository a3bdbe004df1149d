/*
 * Empties and fills the result controls around a calculation. clearPassResults resets what one
 * pass shows; clearResults also drops the second-order state and the verdict, which a pass-only
 * clearing leaves alone. showResults formats values already in the state, so it has to come after
 * the analysis and detailing.
 */
#include "state/ResultsDisplay.h"

#include "state/Flags.h"

void clearPassResults(RunContext& r) {
    auto& f = r.form;
    for (TextBox* b : {&f.Text9, &f.Text10, &f.Text11, &f.Text12, &f.Text13, &f.Text14, &f.Text19,
                       &f.Text25, &f.Text26, &f.Text27, &f.Text28, &f.Text29, &f.Text30})
        b->text.clear();
    f.Text30BackColour = kWhite;
    f.Text7Highlighted.fill(false);
    for (auto& l : r.s.drw.sketch.labels) l.visible = false;
    r.s.run.InputErrorFlag = Flag::No;
    if (r.s.srch.BrowseRecalc == Flag::Unset) {
        f.alternatives.clear();
        f.Command9Visible = f.Command10Visible = f.Command11Visible = false;
        f.Text8.visible = false;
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
    // The moves take the buffers out before the assignment resets the whole struct. clear() keeps
    // their capacity, and moving them back lets the next run append without allocating until it
    // needs more room.
    auto notices = std::move(v.notices);
    points.clear();
    notices.clear();
    v = VerdictState{};
    v.points = std::move(points);
    v.notices = std::move(notices);
}

void showResults(RunContext& r) {
    auto& f = r.form;
    const auto& d = r.s.det;
    const auto& res = r.s.res;
    auto two = [&](double v) { return formatFixed(v, 2, r.num); };
    f.Text9.text = two(d.AsMin);
    f.Text10.text = two(res.AsRequired);
    f.Text11.text = two(res.AsEffective);
    f.Text12.text = two(d.AsMinPerBar);
    f.Text13.text = two(res.AsPerBar);
    f.Text14.text = two(d.BarArea);
    f.Text19.text = two(d.SteelWeight);
    f.Text25.text = two(d.NominalCover);
    f.Text26.text = two(d.EffectiveCover);
    f.Text27.text = res.Zone;
    f.Text28.text = formatFixed(r.s.an.BetaX, 3, r.num);
    // BetaX is a fraction of the height: Height 50 and BetaX 0.4 show 20 with one decimal.
    f.Text29.text = formatFixed(r.s.in.Height * r.s.an.BetaX, 1, r.num);
    f.Text8.text = formatGeneral(r.s.srch.CurrentSolution, r.num);
    // Catalogue 4..11 is 10 mm .. 40 mm; exact comparison, as both come from
    // the same catalogue entry.
    for (int i = 4; i <= 11; ++i) f.Text7Highlighted[i - 4] = d.CatalogArea[i] == d.BarArea;
}
