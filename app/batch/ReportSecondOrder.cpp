#include "app/batch/Report.h"

#include <optional>

namespace {
JsonValue number(const std::optional<double>& v) {
    return v ? JsonValue(*v) : JsonValue(JsonValue::Null);
}
} // namespace

// Null while "Verificar efeitos de 2ª ordem" is off; otherwise the values of
// the last normal run's check (null where one does not apply, all null when
// the run did not get through the analysis) and its notices.
void reportSecondOrder(JsonObject& o, const RunContext& r) {
    if (r.form.secondOrder.verify.value != 1) {
        o["second_order"] = JsonValue::Null;
        return;
    }
    const SlendernessResult& res = r.s.secondOrder.result;
    JsonObject e;
    e["enabled"] = true;
    e["le_cm"] = number(res.le_cm);
    e["lambda"] = number(res.lambda);
    e["lambda_1"] = number(res.lambda_1);
    e["alpha_b"] = number(res.alpha_b);
    e["e1_cm"] = number(res.e1_cm);
    e["m1d_min_kgfcm"] = number(res.m1d_min_kgfcm);
    e["md_tot_curvature_kgfcm"] = number(res.md_tot_curvature_kgfcm);
    e["md_tot_kappa_kgfcm"] = number(res.md_tot_kappa_kgfcm);
    e["md_required_kgfcm"] = number(res.md_required_kgfcm);
    e["needs_second_order"] = res.needs_second_order;
    e["method_applies"] = res.method_applies;
    JsonObject other;
    other["lambda"] = number(res.other_direction.lambda);
    other["lambda_1"] = number(res.other_direction.lambda_1);
    other["needs_second_order"] = res.other_direction.needs_second_order;
    other["method_applies"] = res.other_direction.method_applies;
    other["m1d_min_kgfcm"] = number(res.other_direction.m1d_min_kgfcm);
    other["md_tot_kgfcm"] = number(res.other_direction.md_tot_kgfcm);
    e["other_direction"] = other;
    JsonArray notices;
    for (const SlendernessNotice& n : res.notices) {
        JsonObject m;
        m["text"] = n.text;
        m["item"] = n.item;
        notices.append(m);
    }
    e["notices"] = notices;
    o["second_order"] = e;
}
