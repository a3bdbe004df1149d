#include "app/batch/Report.h"

#include "report/BarSchedule.h"

// The bar schedule of the arrangement, unrounded; empty with null totals
// when the run ended before an arrangement.
void reportSchedule(JsonObject& o, const RunContext& r) {
    JsonArray rows;
    if (!hasArrangement(r.s)) {
        o["schedule"] = rows;
        o["schedule_total_kg"] = JsonValue::Null;
        o["concrete_volume_m3"] = JsonValue::Null;
        o["steel_rate_kgm3"] = JsonValue::Null;
        return;
    }
    const BarSchedule b = barSchedule(r.s);
    for (const ScheduleRow& row : b.rows) {
        JsonObject e;
        e["mark"] = row.mark;
        e["diameter_mm"] = row.diameter_mm;
        e["count"] = row.count;
        e["unit_length_cm"] = row.unitLength_cm;
        e["total_length_m"] = row.totalLength_m;
        e["mass_kg"] = row.mass_kg;
        rows.append(e);
    }
    o["schedule"] = rows;
    o["schedule_total_kg"] = b.total_kg;
    o["concrete_volume_m3"] = b.concreteVolume_m3;
    o["steel_rate_kgm3"] = b.steelRate_kgm3;
}
