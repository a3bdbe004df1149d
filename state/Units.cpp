/*
 * Looks a unit name up in one table and stores its factor in the inputs. Zero can mark an unknown
 * name because no entry has that factor.
 */
#include "state/Units.h"

#include <utility>

namespace {
// Forces, moments and stresses can share the table because no name occurs twice. 2.5 Tf.m becomes
// 2.5 · 100000 = 250000 kgf·cm.
const std::pair<const char*, double> kUnits[] = {
    {"Kgf", 1},        {"Tf", 1000},     {"N", 0.1},      {"KN", 100},        {"Kgf.mm", 0.1},
    {"Kgf.cm", 1},     {"Kgf.m", 100},   {"Tf.mm", 100},  {"Tf.cm", 1000},    {"Tf.m", 100000},
    {"N.mm", 0.01},    {"N.cm", 0.1},    {"N.m", 10},     {"KN.mm", 10},      {"KN.cm", 100},
    {"KN.m", 10000},   {"Kgf/mm2", 100}, {"Kgf/cm2", 1},  {"Kgf/m2", 0.0001}, {"Tf/mm2", 100000},
    {"Tf/cm2", 1000},  {"Tf/m2", 0.1},   {"N/mm2", 10},   {"N/cm2", 0.1},     {"N/m2", 0.00001},
    {"KN/mm2", 10000}, {"KN/cm2", 100},  {"KN/m2", 0.01}, {"MPa", 10},
};
} // namespace

double unitFactor(const std::string& name) {
    for (const auto& [n, f] : kUnits)
        if (name == n) return f;
    return 0;
}

void applyUnitFactor(DesignState& s) {
    const double f = unitFactor(s.in.UnitName);
    if (f != 0) s.in.UnitFactor = f;
}
