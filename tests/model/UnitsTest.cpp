/*
 * Checks that applyUnitFactor turns the unit name in a state's inputs into the factor stored
 * beside it.
 */
#include "model/Units.h"

#include <gtest/gtest.h>

TEST(Units, FactorsToInternalUnits) {
    const std::pair<const char*, double> cases[] = {
        {"KN", 100},       {"KN.cm", 100},     {"MPa", 10},      {"KN/cm2", 100},
        {"N/m2", 0.00001}, {"Kgf/m2", 0.0001}, {"Tf.m", 100000}, {"N.mm", 0.01},
        {"Kgf/mm2", 100},  {"N/mm2", 10},      {"Tf", 1000},     {"Kgf.cm", 1},
    };
    for (const auto& [name, f] : cases) {
        DesignState s;
        s.in.UnitName = name;
        applyUnitFactor(s);
        EXPECT_EQ(s.in.UnitFactor, f) << name;
    }
}

TEST(Units, UnknownNameKeepsPreviousFactor) {
    DesignState s;
    // Sets 100 first, so finding 100 after each bad name shows it was kept; case and trailing
    // spaces count.
    s.in.UnitName = "KN";
    applyUnitFactor(s);
    for (const char* name : {"kn", "", "KN ", "MPA"}) {
        s.in.UnitName = name;
        applyUnitFactor(s);
        EXPECT_EQ(s.in.UnitFactor, 100) << name;
    }
}
