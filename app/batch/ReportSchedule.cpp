/*
 * Fills the schedule keys of the run's JSON object from the bar schedule built out of the run's
 * state and form options. Rows are gathered first, then the totals, then the lap, and both early
 * returns still write the remaining keys as null, so a reader finds the same keys after any run.
 */
#include "app/batch/Report.h"

#include "report/BarSchedule.h"

// The bar schedule of the arrangement with the options of "Lista de
// ferros", unrounded; empty with null totals and lap when the run ended
// before an arrangement.
void reportSchedule(JsonObject& o, const RunContext& r) {
    JsonArray rows;
    if (!hasArrangement(r.s)) {
        o["schedule"] = rows;
        o["schedule_total_kg"] = JsonValue::Null;
        o["concrete_volume_m3"] = JsonValue::Null;
        o["steel_rate_kgm3"] = JsonValue::Null;
        o["schedule_lap"] = JsonValue::Null;
        return;
    }
    const BarSchedule b = barSchedule(r.s, scheduleOptionsOf(r.form.barList));
    for (const ScheduleRow& row : b.rows) {
        JsonObject e;
        e["mark"] = row.mark;
        e["diameter_mm"] = row.diameter_mm;
        e["count"] = row.count;
        e["unit_length_cm"] = row.unitLength_cm;
        e["total_length_m"] = row.totalLength_m;
        e["steel"] = row.steel;
        e["mass_per_metre_kgm"] = row.massPerMetre_kgm;
        e["mass_kg"] = row.mass_kg;
        rows.append(e);
    }
    o["schedule"] = rows;
    o["schedule_total_kg"] = b.total_kg;
    o["concrete_volume_m3"] = b.concreteVolume_m3;
    o["steel_rate_kgm3"] = b.steelRate_kgm3;
    // Without a lap, the rows and totals above stay in the report and only this key is null.
    if (!b.lapIncluded) {
        o["schedule_lap"] = JsonValue::Null;
        return;
    }
    // Indexed by the integer value of the lap's kind, so the order must follow the enumerators:
    // value 2 gives "mechanical".
    const char* kinds[] = {"tension", "compression", "mechanical", "not_computed"};
    JsonObject lap;
    lap["kind"] = kinds[static_cast<int>(b.lap.kind)];
    lap["item"] = b.lap.item;
    lap["lb_cm"] = b.lap.lb_cm;
    lap["lb_nec_cm"] = b.lap.lbNec_cm;
    lap["l0_cm"] = b.lap.l0Exact_cm;
    lap["length_cm"] = b.lap.length_cm;
    o["schedule_lap"] = lap;
}
