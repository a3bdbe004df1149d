/*
 * Copies the inputs, main results, dialogs and form texts of a finished run into the report
 * object. Numbers come from the calculation state, while the status, the steel class and the boxes
 * come from the form as text. The dialog log becomes a list in its recorded order. Nothing is
 * recalculated except the neutral axis depth, and the run itself is only read.
 */
#include "app/batch/Report.h"

#include "model/ControlNames.h"

namespace {
// Hands back its argument unchanged; the copy is made when the JsonValue is built from it.
const std::string& q(const std::string& s) {
    return s;
}
} // namespace

void reportRun(JsonObject& o, const RunContext& r, const ScriptedDialogs& d) {
    const auto& s = r.s;
    const auto& f = r.form;
    o["status"] = q(f.status.text);
    JsonArray messages;
    for (const auto& m : d.log) {
        JsonObject e;
        e["dialog"] = q(m.dialog);
        e["text"] = q(m.text);
        e["item"] = q(m.item);
        // Error messages carry only dialog, text and item. For the others captions is written even
        // when empty, but enabled is left out when nothing was recorded, so a reader must expect
        // the key to be absent.
        if (m.dialog != "Mensagem de erro") {
            JsonArray caps, en;
            for (const auto& c : m.captions) caps.append(q(c));
            for (bool b : m.enabled) en.append(b);
            e["captions"] = caps;
            if (!m.enabled.empty()) e["enabled"] = en;
            e["answer"] = q(m.answer);
        }
        messages.append(e);
    }
    o["messages"] = messages;
    // Doubles go in unrounded and unchecked; the writer prints an infinity or NaN among them as
    // null.
    o["base_cm"] = s.in.Base;
    o["height_cm"] = s.in.Height;
    o["length_cm"] = s.in.Length;
    o["nd_kgf"] = s.in.Nd;
    o["md_kgfcm"] = s.in.Md;
    o["fck_kgfcm2"] = s.in.Fck;
    o["es_kgfcm2"] = s.in.Es;
    o["gamma_c"] = s.in.GammaC;
    o["gamma_s"] = s.in.GammaS;
    o["precision"] = s.in.Precision;
    o["steel"] = q(f.steelClass);
    o["zone"] = q(s.res.Zone);
    o["zone_code"] = static_cast<int>(s.res.ZoneCode);
    o["beta_x"] = s.an.BetaX;
    // A height of 40 cm with BetaX 0.5 gives 20 cm.
    o["neutral_axis_cm"] = s.in.Height * s.an.BetaX;
    o["nu"] = s.der.Nu;
    o["mu"] = s.der.Mu;
    o["gamma_n"] = s.der.GammaN;
    o["rho"] = s.res.Rho;
    o["d_prime_cm"] = s.in.DPrime;
    o["as_theoretical_cm2"] = s.res.AsTheoretical;
    o["as_required_cm2"] = s.res.AsRequired;
    const VerdictState& v = s.verdict;
    JsonObject minimum;
    minimum["applied"] = s.in.choices.MinimumMoment;
    minimum["m1d_min_kgfcm"] = v.m1dMin_kgfcm;
    minimum["m1d_min_base_kgfcm"] = v.m1dMinBase_kgfcm;
    minimum["governs"] = v.minimumGoverns;
    o["minimum_moment"] = minimum;
    // Without notices the key still appears, holding an empty array.
    JsonArray notices;
    for (const VerdictNotice& n : v.notices) {
        JsonObject e;
        e["source"] = q(n.source);
        e["item"] = q(n.item);
        e["text"] = q(n.text);
        notices.append(e);
    }
    o["notices"] = notices;
    o["as_per_bar_cm2"] = s.res.AsPerBar;
    o["total_bars"] = s.lay.TotalBars;
    o["bars_on_base"] = s.in.BarsOnBase;
    o["bars_on_height"] = s.in.BarsOnHeight;
    o["passes"] = s.run.passes;
    JsonObject boxes;
    // Keyed by the control names, as the recorded outputs are.
    TextBox FormState::*const shown[] = {
        &FormState::resultSteelMinimum,
        &FormState::resultSteelTheoretical,
        &FormState::resultSteelEffective,
        &FormState::resultSteelMinimumPerBar,
        &FormState::resultSteelTheoreticalPerBar,
        &FormState::resultSteelEffectivePerBar,
        &FormState::resultSteelWeight,
        &FormState::resultNominalCover,
        &FormState::resultEffectiveCover,
        &FormState::resultZone,
        &FormState::resultBetaX,
        &FormState::resultNeutralAxisDepth,
        &FormState::status,
        &FormState::dPrime,
        &FormState::barsAlongBase,
        &FormState::barsAlongHeight,
        &FormState::scale,
    };
    // Each entry is a pointer to a member of FormState: controlName turns it into the key, and
    // f.*box reads that box of this run's form. The order of the table does not show in the output
    // because JsonObject sorts its keys, but two boxes with one name would leave only the later
    // text.
    for (TextBox FormState::*box : shown) boxes[controlName(box)] = q((f.*box).text);
    o["boxes"] = boxes;
}
