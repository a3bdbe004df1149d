#include "detailing/DetailPasses.h"

#include "detailing/AdditionalLoadFactor.h"
#include "detailing/BarChoice.h"
#include "detailing/BarSpacing.h"
#include "detailing/Catalogue.h"
#include "detailing/CoverCheck.h"
#include "detailing/CoverFixes.h"
#include "detailing/HookLengths.h"
#include "detailing/MinMaxSteel.h"
#include "detailing/NominalCover.h"
#include "detailing/SilentTwins.h"
#include "detailing/SteelWeight.h"
#include "detailing/StirrupChoice.h"
#include "detailing/StirrupDialog.h"
#include "detailing/StirrupLimits.h"
#include "detailing/Ties.h"

namespace {
bool failed(const RunContext& r) {
    return r.s.run.ErrorFlag == Flag::Yes;
}
bool rerun(const RunContext& r) {
    return r.s.run.RerunFlag == Flag::Yes;
}
} // namespace

PassOutcome detailNormalPass(RunContext& r) {
    auto& d = r.s.det;
    loadBarCatalogue(r);
    if (chooseBar(r) == BarChoice::NoneThickEnough) {
        for (auto& l : r.s.drw.sketch.labels) l.visible = false;
        return PassOutcome::StopErro;
    }
    chooseStirrups(r);
    checkCover(r);
    if (rerun(r)) return PassOutcome::Rerun;

    // The minimum steel may call for a thicker bar: its stirrup and its cover
    // are settled again, a cover fix costing one more pass as usual.
    const double bar_cm = d.BarDiameter;
    checkMinMaxSteel(r);
    if (d.BarDiameter != bar_cm) {
        stirrupsForNewBar(r);
        coverForNewBar(r);
        if (rerun(r)) return PassOutcome::Rerun;
    }
    checkBarSpacing(r);
    tieBaseFaceBars(r);
    tieHeightFaceBars(r);
    steelWeight(r);
    return PassOutcome::Continue;
}

PassOutcome detailSearchPass(RunContext& r) {
    auto& d = r.s.det;
    silent::chooseBar(r);
    if (failed(r)) return PassOutcome::Stop;
    silent::chooseStirrups(r);
    if (failed(r)) return PassOutcome::Stop;
    silent::checkCover(r);
    if (rerun(r)) return PassOutcome::Rerun;

    const double bar_cm = d.BarDiameter;
    silent::checkMinMaxSteel(r);
    if (failed(r)) return PassOutcome::Stop;
    if (d.BarDiameter != bar_cm) {
        silent::chooseStirrups(r);
        if (failed(r)) return PassOutcome::Stop;
        silent::coverForNewBar(r);
        if (rerun(r)) return PassOutcome::Rerun;
        if (failed(r)) return PassOutcome::Stop;
    }
    silent::checkBarSpacing(r);
    if (failed(r)) return PassOutcome::Stop;
    tieBaseFaceBars(r);
    tieHeightFaceBars(r);
    steelWeight(r);
    return PassOutcome::Continue;
}
