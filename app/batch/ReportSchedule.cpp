#include "app/batch/Report.h"

#include "report/BarSchedule.h"

#include <QJsonArray>

// The bar schedule of the arrangement, unrounded; empty with null totals
// when the run ended before an arrangement.
void reportSchedule(QJsonObject& o, const RunContext& r) {
    QJsonArray rows;
    if (!hasArrangement(r.s)) {
        o["schedule"] = rows;
        o["schedule_total_kg"] = QJsonValue::Null;
        o["concrete_volume_m3"] = QJsonValue::Null;
        o["steel_rate_kgm3"] = QJsonValue::Null;
        return;
    }
    const BarSchedule b = barSchedule(r.s);
    for (const ScheduleRow& row : b.rows) {
        QJsonObject e;
        e["mark"] = QString::fromStdString(row.mark);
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
