/*
 * Runs the detailing rules in the order their results depend on each other: the bar, its stirrups,
 * the cover that needs both diameters, then steel limits, spacing, ties and weight. A cover fix
 * that moves d' ends the pass at once, since what follows would rest on the old bar position.
 * Normal mode carries on past most broken rules, whereas the search drops the candidate when it
 * finds the broken flag set.
 */
#include "detailing/DetailPasses.h"

#include "detailing/BarChoice.h"
#include "detailing/BarSpacing.h"
#include "detailing/Catalogue.h"
#include "detailing/CoverCheck.h"
#include "detailing/MinMaxSteel.h"
#include "detailing/SilentTwins.h"
#include "detailing/SteelWeight.h"
#include "detailing/StirrupChoice.h"
#include "detailing/Ties.h"

PassOutcome detailNormalPass(DesignState& s, PassKind pass, DetailingQuestions& ask, Telling& t) {
    auto& d = s.det;
    loadBarCatalogue(d);
    if (chooseBar(s, t) == BarChoice::NoneThickEnough) return PassOutcome::StopErro;
    chooseStirrups(s, pass, ask, t);
    // With d' automatic the cover fixes move d' without a question.
    const CoverFixing fixing = s.in.choices.AutomaticDPrime ? CoverFixing::Apply : CoverFixing::Ask;
    if (checkCover(s, fixing, NominalCoverStep::Settle, pass, ask, t)) return PassOutcome::Rerun;

    // The minimum steel may call for a thicker bar: its stirrup and its cover
    // are settled again, a cover fix costing one more pass as usual.
    const double bar_cm = d.BarDiameter;
    // May replace the bar in use, which is why the diameter is noted beforehand and compared
    // afterwards.
    checkMinMaxSteel(s, t);
    if (d.BarDiameter != bar_cm) {
        stirrupsForNewBar(s, ask, t);
        // Keep stops the nominal cover from being settled a second time, which could undo a fix
        // already made in this pass.
        if (checkCover(s, fixing, NominalCoverStep::Keep, pass, ask, t)) return PassOutcome::Rerun;
    }
    checkBarSpacing(s, t);
    tieBaseFaceBars(s);
    tieHeightFaceBars(s);
    steelWeight(s);
    return PassOutcome::Continue;
}

PassOutcome detailSearchPass(DesignState& s, PassKind pass, DetailingQuestions& ask, Telling& t) {
    auto& d = s.det;
    chooseBar(s, t);
    // The flag is tested instead of the return value, because chooseBar answers Chosen even when
    // the 1/8 rule is broken.
    if (t.broken) return PassOutcome::Stop;
    silent::chooseStirrups(s, t);
    if (t.broken) return PassOutcome::Stop;
    if (checkCover(s, CoverFixing::Apply, NominalCoverStep::Settle, pass, ask, t))
        return PassOutcome::Rerun;

    const double bar_cm = d.BarDiameter;
    checkMinMaxSteel(s, t);
    if (t.broken) return PassOutcome::Stop;
    if (d.BarDiameter != bar_cm) {
        silent::chooseStirrups(s, t);
        if (t.broken) return PassOutcome::Stop;
        if (checkCover(s, CoverFixing::Apply, NominalCoverStep::Keep, pass, ask, t))
            return PassOutcome::Rerun;
        if (t.broken) return PassOutcome::Stop;
    }
    checkBarSpacing(s, t);
    if (t.broken) return PassOutcome::Stop;
    tieBaseFaceBars(s);
    tieHeightFaceBars(s);
    steelWeight(s);
    return PassOutcome::Continue;
}
