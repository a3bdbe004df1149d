/*
 * Copies the detailing results of a finished run into the report object, with lengths left in
 * centimetres and bar and stirrup diameters turned into millimetres. The tie flags become lists of
 * bar positions and the rule verdicts a list of rows, both built by the helpers.
 */
#include "app/batch/Report.h"

#include "detailing/Ties.h"
#include "model/Flags.h"
#include "report/RuleRows.h"

namespace {
// Positions count from 1, and flags must be readable up to the number of bars on the face. Flags
// set at 2 and 4 of five bars give [2, 4]; a face without bars gives an empty array.
JsonArray tiedPositions(const TieFlags& flags, double bars) {
    JsonArray a;
    const int n = barsOnFace(bars);
    for (int i = 1; i <= n; ++i)
        if (flags[i] == Flag::Yes) a.append(i);
    return a;
}

// The verdicts of the rules the run applied, as the memorial lists them.
JsonArray rules(const RunContext& r) {
    JsonArray a;
    for (const RuleRow& row : ruleRows(r.s.verdict.rules, r.num)) {
        JsonObject o;
        o["check"] = row.check;
        o["item"] = row.item;
        o["limit"] = row.limit;
        o["value"] = row.value;
        o["met"] = row.met;
        a.append(o);
    }
    return a;
}
} // namespace

void reportDetailing(JsonObject& o, const RunContext& r) {
    const auto& d = r.s.det;
    const auto& in = r.s.in;
    o["as_min_cm2"] = d.AsMin;
    o["as_min_per_bar_cm2"] = d.AsMinPerBar;
    o["as_max_cm2"] = d.AsMax;
    o["as_effective_cm2"] = r.s.res.AsEffective;
    o["bar_area_cm2"] = d.BarArea;
    // The state holds centimetres, so 1.25 is reported as 12.5.
    o["bar_diameter_mm"] = 10 * d.BarDiameter;
    o["stirrup_diameter_mm"] = 10 * d.StirrupDiameter;
    o["stirrup_spacing_cm"] = d.StirrupSpacing;
    o["stirrup_count"] = d.StirrupCount;
    o["stirrup_length_cm"] = d.StirrupLength;
    o["stirrup_width_cm"] = d.StirrupWidth;
    o["stirrup_height_cm"] = d.StirrupHeight;
    o["stirrup_hook_length_cm"] = d.StirrupHookLength;
    o["nominal_cover_cm"] = d.NominalCover;
    o["effective_cover_cm"] = d.EffectiveCover;
    o["column_ties"] = d.ColumnTieCount;
    // As a double a whole count still prints without a decimal point.
    o["row_ties"] = static_cast<double>(d.RowTieCount);
    o["column_tie_length_cm"] = d.ColumnTieLength;
    o["row_tie_length_cm"] = d.RowTieLength;
    o["tie_flags_base"] = tiedPositions(d.ColumnTieFlag, in.BarsOnBase);
    o["tie_flags_height"] = tiedPositions(d.RowTieFlag, in.BarsOnHeight);
    o["steel_weight_kg"] = d.SteelWeight;
    JsonValue box = JsonValue::Null;
    // Boxes count from 0 and the last highlighted one wins; with none the value stays null, which
    // keeps it apart from box 0.
    for (int i = 0; i < 8; ++i)
        if (r.form.diameterHighlighted[i]) box = i;
    o["highlighted_diameter_box"] = box;
    // reportRun writes the same key from the same field, so the order of the two calls does not
    // matter.
    o["passes"] = r.s.run.passes;
    o["rules"] = rules(r);
}
