#include "detailing/Catalogue.h"
#include "detailing/Cover.h"
#include "detailing/Detailing.h"
#include "detailing/LongitudinalRules.h"
#include "detailing/SilentTwins.h"
#include "detailing/Spacing.h"
#include "detailing/Stirrups.h"
#include "detailing/Ties.h"

namespace {
bool failed(const Run& r) {
    return r.s.run.ErrorFlag == flag::yes;
}
bool rerun(const Run& r) {
    return r.s.run.RerunFlag == flag::yes;
}
} // namespace

PassOutcome DetailNormalPass(Run& r) {
    auto& d = r.s.det;
    Bitolas22(r);
    AsReal23(r);
    if (r.s.run.ErrorMessage == kNoBarThickEnough) {
        for (auto& l : r.s.drw.sketch.labels) l.visible = false;
        return PassOutcome::StopErro;
    }
    Estribo28(r);
    Cobrimento27(r);
    if (rerun(r)) return PassOutcome::Rerun;

    // The minimum steel may call for a thicker bar: its stirrup and its cover
    // are settled again, a cover fix costing one more pass as usual.
    const double bar_cm = d.BarDiameter;
    AsMinMax24(r);
    if (d.BarDiameter != bar_cm) {
        stirrupsForNewBar(r);
        coverForNewBar(r);
        if (rerun(r)) return PassOutcome::Rerun;
    }
    Espaçamento26(r);
    EstriboSuplementarH29(r);
    EstriboSuplementarV30(r);
    Peso29(r);
    return PassOutcome::Continue;
}

PassOutcome DetailSearchPass(Run& r) {
    auto& d = r.s.det;
    silent::AsReal23(r);
    if (failed(r)) return PassOutcome::Stop;
    silent::Estribo28(r);
    if (failed(r)) return PassOutcome::Stop;
    silent::Cobrimento27(r);
    if (rerun(r)) return PassOutcome::Rerun;

    const double bar_cm = d.BarDiameter;
    silent::AsMinMax24(r);
    if (failed(r)) return PassOutcome::Stop;
    if (d.BarDiameter != bar_cm) {
        silent::Estribo28(r);
        if (failed(r)) return PassOutcome::Stop;
        silent::coverForNewBar(r);
        if (rerun(r)) return PassOutcome::Rerun;
        if (failed(r)) return PassOutcome::Stop;
    }
    silent::Espaçamento26(r);
    if (failed(r)) return PassOutcome::Stop;
    EstriboSuplementarH29(r);
    EstriboSuplementarV30(r);
    Peso29(r);
    return PassOutcome::Continue;
}
