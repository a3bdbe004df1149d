/*
 * Stores the conversion factor that belongs to the chosen unit name.
 */
#include "model/Units.h"

void applyUnitFactor(DesignState& s) {
    const double f = unitFactor(s.in.UnitName);
    if (f != 0) s.in.UnitFactor = f;
}
