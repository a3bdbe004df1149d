/*
 * Copies the form's alternatives table into the run's JSON object, with the count and current
 * solution taken from the search state.
 */
#include "app/batch/Report.h"

namespace {
const std::string& q(const std::string& s) {
    return s;
}
} // namespace

// The alternatives table as the engineer sees it: the filled rows only.
void reportSearch(JsonObject& o, const RunContext& r) {
    const auto& table = r.form.alternatives;
    JsonArray rows;
    for (const auto& row : table.rows) {
        if (!row.radioVisible) continue;
        JsonObject e;
        e["weight"] = q(row.weight);
        e["nx"] = q(row.nX);
        e["ny"] = q(row.nY);
        e["stirrup_mm"] = q(row.stirrup);
        e["bar_mm"] = q(row.bar);
        rows.append(e);
    }
    o["solutions"] = rows;
    // Taken from the search, not from the rows above, so it need not equal their number.
    o["solution_count"] = r.s.srch.SolutionCount;
    o["current_solution"] = r.s.srch.CurrentSolution;
}
